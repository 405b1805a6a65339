// The game-session pump: 10,000 small messages in the game session's
// receive ring, taken by the game connection step through DoMsg and the
// handler table into an empty handler, against peeking and popping the same
// ring alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "client/cltClient.h"
#include "client/login/cltLoginProcedure.h"
#include "net/ITZRecvRing.h"
#include "net/ITZSession.h"

namespace {

constexpr int kMessages = 10000;
constexpr std::uint16_t kNumber = 500;

// A client with only what the pump uses: the login procedure in login
// state 7, the session pool and an established game session (no socket,
// no worker), and one bound handler that does nothing.
class PumpClient : public cltClient {
 public:
  PumpClient() : cltClient(u"bench", nullptr, nullptr, 2, 2) {
    pclLoginMgr = std::make_unique<cltLoginProcedure>();
    pclLoginMgr->SetLoginState(cltLoginProcedure::kGameConnected);
    InitNetwork();
    m_pGameSession = m_SessionTable.GetSession(kGameSessionIndex);
    m_pGameSession->SetState(ITZSession::kEstablished);
    m_MsgTable.Bind(kNumber, static_cast<cltMsgDispatchTable<cltClient>::Handler>(&PumpClient::Empty));
  }
  void Empty(const std::uint8_t* message) { benchmark::DoNotOptimize(message); }
  ITZRecvRing* Ring() { return m_pGameSession->RecvRing(); }
};

// Fills the ring with kMessages header-only messages of kNumber.
void Fill(ITZRecvRing& ring) {
  int left = kMessages;
  while (left > 0) {
    std::uint8_t* at = nullptr;
    std::int32_t room = 0;
    ring.GetWritable(at, room);
    const int n = std::min(left, static_cast<int>(room / 5));
    if (n <= 0) break;
    for (int i = 0; i < n; ++i) {
      std::uint8_t* m = at + 5 * i;
      m[0] = 5;
      m[1] = 0;
      m[2] = 0;
      m[3] = static_cast<std::uint8_t>(kNumber);
      m[4] = static_cast<std::uint8_t>(kNumber >> 8);
    }
    ring.Append(5 * n);
    left -= n;
  }
}

void BM_GameConnectPump(benchmark::State& state) {
  PumpClient client;
  ITZRecvRing& ring = *client.Ring();
  for (auto _ : state) {
    state.PauseTiming();
    Fill(ring);
    state.ResumeTiming();
    client.GameConnect();
  }
  if (ring.Count() != 0) state.SkipWithError("messages left in the ring");
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_GameConnectPump)->Unit(benchmark::kMicrosecond);

void BM_RingPeekPopOnly(benchmark::State& state) {
  PumpClient client;
  ITZRecvRing& ring = *client.Ring();
  for (auto _ : state) {
    state.PauseTiming();
    Fill(ring);
    state.ResumeTiming();
    const std::int32_t count = ring.Count();
    for (std::int32_t i = 0; i < count; ++i) {
      std::uint8_t* message = ring.Peek();
      if (message == nullptr) break;
      benchmark::DoNotOptimize(message);
      ring.Pop();
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_RingPeekPopOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
