// Feeds login-server messages to the client with the front-end windows
// connected, so the answers reach the real login window, world list,
// second-password windows, security card and waiting queue. Byte 0: the
// login state the message meets (taken modulo 9) and, in bit 7, a world
// list pick and a queue check after the message; the rest is one received
// message, whose length field is set to the bytes given.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/login/ClientFrontEndLinks.h"
#include "client/cltClient.h"
#include "client/login/cltLoginProcedure.h"
#include "dialogs/frontend/CFNewSelectWorldListDlg.h"
#include "dialogs/frontend/CFWaitPersonDlg.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "ui/manager/cltDUIManager.h"

namespace {

std::intptr_t FuzzProcedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

struct Road {
  std::unique_ptr<cltClient> client;
  std::unique_ptr<ClientFrontEndLinks> links;
};

Road& TheRoad() {
  static Road road = [] {
    platform::WindowClass wc;
    wc.name = u"LoginRoadFuzz";
    wc.procedure = &FuzzProcedure;
    platform::RegisterWindowClass(wc);
    platform::WindowHandle window =
        platform::CreateAppWindow(u"LoginRoadFuzz", u"fuzz", 0, 0x00CA0000u, 0, 0, 800, 600);
    Road made;
    made.client = std::make_unique<cltClient>(u"LoginRoadFuzz", window, nullptr, 2, 2);
    made.client->Init();
    made.client->SetResetPauseMs(0);
    made.client->SetFrameStamps(100000, 16);
    if (made.client->GetDuiManager() != nullptr && made.client->GetLoginMgr() != nullptr) {
      made.links = std::make_unique<ClientFrontEndLinks>(*made.client, u"/nonexistent-folder", u"eng");
      made.links->Connect();
    }
    return made;
  }();
  return road;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  Road& road = TheRoad();
  cltClient* client = road.client.get();
  if (road.links == nullptr) return 0;
  client->GetLoginMgr()->SetLoginState(data[0] % 9);
  std::size_t length = size - 1;
  if (length > 64992) length = 64992;
  std::vector<std::uint8_t> message(data + 1, data + 1 + length);
  message[0] = static_cast<std::uint8_t>(length);
  message[1] = static_cast<std::uint8_t>(length >> 8);
  client->DoFrontMsg(message.data());
  if ((data[0] & 0x80) != 0) {
    cltDUIManager* dialogs = client->GetDuiManager();
    if (auto* worlds = dynamic_cast<CFNewSelectWorldListDlg*>(dialogs->GetDialogById(31))) {
      worlds->Open();
      worlds->SelectRow(0);
      worlds->OnEvent(CFNewSelectWorldListDlg::kEnterButton, 0x0101);
    }
    if (auto* queue = dynamic_cast<CFWaitPersonDlg*>(dialogs->GetDialogById(484))) queue->OnAction();
  }
  platform::ClearMessageBoxLog();
  return 0;
}
