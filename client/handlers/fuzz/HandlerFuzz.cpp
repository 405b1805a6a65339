// Game-server messages through the client's dispatcher (its handler table
// and its own switch): bytes 0-1 of the input give the message number
// (little-endian, any value), the rest is the payload, of any length up to
// a frame's limit. The client has entered the world with its own character
// first, so that the handlers of the player's records run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "platform/FileSystem.h"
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
    wc.name = u"HandlerFuzz";
    wc.procedure = &FuzzProcedure;
    platform::RegisterWindowClass(wc);
    platform::WindowHandle window =
        platform::CreateAppWindow(u"HandlerFuzz", u"fuzz", 0, 0x00CA0000u, 0, 0, 800, 600);
    auto made = std::make_unique<cltClient>(u"HandlerFuzz", window, nullptr, 2, 2);
    made->Init();
    made->SetResetPauseMs(0);
    made->SetCharLoginPauseMs(0);
    made->SetFrameStamps(100000, 16);
    made->SetHeroIdentity(777, 1, u"Hero", 0);
    made->SetShaderProfileSource([] { return std::make_pair(std::string("vs_3_0"), std::string("ps_3_0")); });
    made->SetPositionDumpPath(platform::TempDirectory() + "/vm_handler_fuzz_pd.dat");
    pclClient = made.get();
    // World settings, then the own character (person id 777).
    std::vector<std::uint8_t> settings(5 + 68, 0);
    settings[0] = static_cast<std::uint8_t>(settings.size());
    settings[3] = 343 & 0xFF;
    settings[4] = 343 >> 8;
    settings[5] = 2;
    made->DoMsg(settings.data(), 1);
    std::vector<std::uint8_t> own(5 + 148, 0);
    own[0] = static_cast<std::uint8_t>(own.size());
    own[3] = 401 & 0xFF;
    own[4] = 401 >> 8;
    own[5] = 1;
    own[5 + 3] = 5;
    own[5 + 12] = 777 & 0xFF;
    own[5 + 13] = 777 >> 8;
    own[5 + 30] = 1;
    made->DoMsg(own.data(), 1);
    return made;
  }();
  return client.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  cltClient* client = Client();
  std::size_t payload = size - 2;
  if (payload > 64995) payload = 64995;
  std::vector<std::uint8_t> message(payload + 5);
  const std::size_t length = message.size();
  message[0] = static_cast<std::uint8_t>(length);
  message[1] = static_cast<std::uint8_t>(length >> 8);
  message[3] = data[0];
  message[4] = data[1];
  std::copy(data + 2, data + 2 + payload, message.begin() + 5);
  client->SetFrameStamps(client->GetFrameTime() + 37, 37);
  client->DoMsg(message.data(), 1);
  client->SetCharReservedChar(0);
  g_dwQuitRequestTime = 0;
  platform::ClearMessageBoxLog();
  return 0;
}
