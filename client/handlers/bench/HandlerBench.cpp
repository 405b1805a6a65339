// Recorded bursts of game-server messages against copying the same bytes:
// a mix through the client's handler table (village structure data of 9608
// bytes, a character list of 20 entries, a chat line and two return codes),
// and the world entry through the dispatcher (the person record of 9328
// bytes, the mercenaries of 12564, the community block of 10296, a notice
// and an item change), with and without the position dump that the
// mercenaries' message writes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "game/char/cltCharClient.h"
#include "game/char/cltCharManager.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"

namespace {

std::vector<std::uint8_t> Message(std::uint16_t number, const std::vector<std::uint8_t>& payload) {
  std::vector<std::uint8_t> m(payload.size() + 5, 0);
  platform::le::WriteU16(m.data(), static_cast<std::uint16_t>(m.size()));
  platform::le::WriteU16(m.data() + 3, number);
  std::memcpy(m.data() + 5, payload.data(), payload.size());
  return m;
}

std::vector<std::vector<std::uint8_t>> Mix() {
  std::vector<std::vector<std::uint8_t>> mix;
  std::vector<std::uint8_t> structData(9608, 0x11);
  platform::le::WriteI32(structData.data(), 1);
  mix.push_back(Message(1224, structData));
  std::vector<std::uint8_t> list(20 * 148, 0);
  for (int i = 0; i < 20; ++i) {
    platform::le::WriteU16(list.data() + i * 148, 1);
    platform::le::WriteI32(list.data() + i * 148 + 12, 4000 + i);
    platform::le::WriteI16(list.data() + i * 148 + 30, 1);
  }
  mix.push_back(Message(402, list));
  std::vector<std::uint8_t> chat(534, 0);
  platform::le::WriteI16(chat.data() + 4, 4);
  const char16_t text[] = u"Bobohello there";
  for (std::size_t i = 0; i + 1 < sizeof(text) / 2; ++i)
    platform::le::WriteU16(chat.data() + 22 + 2 * i, text[i]);
  mix.push_back(Message(274, chat));
  std::vector<std::uint8_t> code(8, 0);
  platform::le::WriteI32(code.data(), 108);
  platform::le::WriteI32(code.data() + 4, 9);
  mix.push_back(Message(270, code));
  platform::le::WriteI32(code.data() + 4, 700);
  mix.push_back(Message(270, code));
  return mix;
}

class BenchClient : public cltClient {
 public:
  BenchClient() : cltClient(u"bench", nullptr, nullptr, 2, 2) { CreateManagers(); }
  ~BenchClient() override = default;
};

std::vector<std::vector<std::uint8_t>> WorldEntry() {
  std::vector<std::vector<std::uint8_t>> burst;
  burst.push_back(Message(28, std::vector<std::uint8_t>(9328, 0)));
  std::vector<std::uint8_t> sols(12564, 0);
  for (int slot = 0; slot < 9; ++slot) platform::le::WriteI32(sols.data() + 104 + 1384 * slot + 8, 10 + slot);
  burst.push_back(Message(29, sols));
  burst.push_back(Message(30, std::vector<std::uint8_t>(10296, 0)));
  std::vector<std::uint8_t> notice(28, 0);
  platform::le::WriteI32(notice.data(), 1001);
  burst.push_back(Message(270, notice));
  std::vector<std::uint8_t> change(60, 0);
  platform::le::WriteI16(change.data() + 4, 20);
  platform::le::WriteI16(change.data() + 6, 1);
  platform::le::WriteI16(change.data() + 8, 1);
  platform::le::WriteI16(change.data() + 16, 901);
  platform::le::WriteI16(change.data() + 18, 1);
  burst.push_back(Message(427, change));
  return burst;
}

// Range 0: without the position dump; 1: with it (to a temporary file).
void BM_WorldEntryBurst(benchmark::State& state) {
  BenchClient client;
  pclClient = &client;
  cltCharClient hero(client.pclCM);
  client.pclCM->LinkChar(cltCharManager::kHeroID, &hero);
  client.SetPositionDumpPath(state.range(0) != 0 ? platform::TempDirectory() + "/vm_bench_pd.dat" : "");
  const auto burst = WorldEntry();
  for (auto _ : state) {
    for (const auto& m : burst) benchmark::DoNotOptimize(client.DoMsg(m.data(), 1));
  }
  client.pclCM->LinkChar(cltCharManager::kHeroID, nullptr);
  pclClient = nullptr;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(burst.size()));
}
BENCHMARK(BM_WorldEntryBurst)->Arg(0)->Arg(1);

void BM_CopyWorldEntryBurst(benchmark::State& state) {
  const auto burst = WorldEntry();
  std::vector<std::uint8_t> out(65536);
  for (auto _ : state) {
    for (const auto& m : burst) {
      std::memcpy(out.data(), m.data(), m.size());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(burst.size()));
}
BENCHMARK(BM_CopyWorldEntryBurst);

void BM_DispatchMix(benchmark::State& state) {
  BenchClient client;
  pclClient = &client;
  const auto mix = Mix();
  for (auto _ : state) {
    for (const auto& m : mix) client.DispatchMsg(m.data(), 1);
    client.ClearCharBuffer();
  }
  pclClient = nullptr;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
}
BENCHMARK(BM_DispatchMix);

void BM_CopyMix(benchmark::State& state) {
  const auto mix = Mix();
  std::vector<std::uint8_t> out(65536);
  for (auto _ : state) {
    for (const auto& m : mix) {
      std::memcpy(out.data(), m.data(), m.size());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
}
BENCHMARK(BM_CopyMix);

}  // namespace

BENCHMARK_MAIN();
