// Feeds the client's record readers: byte 0 picks the reader (0 the
// "config/ShortKey.dat" bytes, 1 a battle-start record, 2 a turn-over
// record); the rest is the record. Battle records are given as they are and
// once more padded with zeros to their layout's size, so that short inputs
// reach the record's handling too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/cltClient.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {

std::intptr_t FuzzProcedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

cltClient* Client() {
  static std::unique_ptr<cltClient> client = [] {
    platform::WindowClass wc;
    wc.name = u"ClientRecordFuzz";
    wc.procedure = &FuzzProcedure;
    platform::RegisterWindowClass(wc);
    platform::WindowHandle window =
        platform::CreateAppWindow(u"ClientRecordFuzz", u"fuzz", 0, 0x00CA0000u, 0, 0, 800, 600);
    auto made = std::make_unique<cltClient>(u"ClientRecordFuzz", window, nullptr, 2, 2);
    made->Init();
    made->SetFrameStamps(100000, 16);
    return made;
  }();
  return client.get();
}

void Feed(cltClient& client, std::uint8_t which, const std::uint8_t* record, std::size_t size) {
  if (which == 1) {
    client.StartBattle(record, size);
  } else {
    client.OnTurnOver(record, size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t which = data[0] % 3;
  const std::uint8_t* record = data + 1;
  const std::size_t length = size - 1;
  if (which == 0) {
    cltClient::ShortKeys keys{};
    keys.fill(7);
    const bool read = cltClient::ReadShortKeys(record, length, keys);
    // A refused file leaves every key as it was.
    if (!read) {
      for (std::int32_t k : keys)
        if (k != 7) __builtin_trap();
    }
    return 0;
  }
  cltClient& client = *Client();
  Feed(client, which, record, length);
  const std::size_t full = which == 1 ? cltClient::kBattleStartSize : cltClient::kTurnOverSize;
  if (length < full) {
    std::vector<std::uint8_t> padded(record, record + length);
    padded.resize(full, 0);
    Feed(client, which, padded.data(), padded.size());
  }
  platform::ClearMessageBoxLog();
  return 0;
}
