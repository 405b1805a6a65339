// Feeds login-server and game-server messages to the client's handlers.
// Input: byte 0 picks the handler (bit 0: 0 login server, 1 game server)
// and the login state the message meets (bits 1-4, taken modulo 9); bit 5
// hands login messages to the client's own windows instead of a front end
// with a world list of three rows; the
// rest is one received message, whose length field is set to the bytes
// given as the receive ring would guarantee it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/cltClient.h"
#include "client/login/cltLoginFrontEnd.h"
#include "client/login/cltLoginProcedure.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {

// A front end with a world list of three rows, so the status updates run.
class FuzzFrontEnd : public cltLoginFrontEnd {
 public:
  void SetLoginStatus(const std::u16string&) override {}
  void HideLoginWindow() override {}
  void ClearLoginPending() override {}
  void ShowServerNotice(const std::u16string&) override {}
  void ShowNotifyMsg(const std::u16string&, const std::u16string&) override {}
  void ShowMsgBox(const std::u16string&, const std::u16string&, std::int32_t) override {}
  void AddNoticeLine(const std::u16string&, std::int32_t) override {}
  void PlaySound(std::int32_t) override {}
  void OpenServiceWebPage(std::int32_t) override {}
  bool HasWorldList() override { return true; }
  std::size_t WorldRowCount() override { return 3; }
  std::u16string WorldRowName(std::size_t row) override { return row == 0 ? u"Alpha" : u"beta"; }
  std::int32_t WorldRowStatus(std::size_t row) override { return status_[row % 3]; }
  void SetWorldRowStatus(std::size_t row, std::int32_t status) override { status_[row % 3] = status; }
  void MarkWorldListChanged() override {}
  std::int32_t ChosenWorldNumber() override { return 1; }
  void EnterChosenWorldNow() override {}
  bool OpenWorldList() override { return true; }
  void HideWorldList() override {}
  void ShowQueuePosition(std::int32_t, std::uint32_t) override {}
  void CloseQueueWindow() override {}
  void OpenSecondPassRegist() override {}
  void OpenSecondPassConfirm(const std::u16string&) override {}
  void CloseSecondPassWindows() override {}
  void CloseSecurityCard() override {}
  void ShowSecurityCardCells(std::int32_t, std::int32_t, std::int32_t) override {}
  void SecurityCardBackToLogin() override {}
  bool OpenCharacterSelect() override { return true; }
  void ResetForLoginScreen() override {}

 private:
  std::int32_t status_[3] = {-1, -1, -1};
};

std::intptr_t FuzzProcedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

FuzzFrontEnd& Rows() {
  static FuzzFrontEnd frontEnd;
  return frontEnd;
}

cltClient* Client() {
  static std::unique_ptr<cltClient> client = [] {
    platform::WindowClass wc;
    wc.name = u"ClientMsgFuzz";
    wc.procedure = &FuzzProcedure;
    platform::RegisterWindowClass(wc);
    platform::WindowHandle window =
        platform::CreateAppWindow(u"ClientMsgFuzz", u"fuzz", 0, 0x00CA0000u, 0, 0, 800, 600);
    auto made = std::make_unique<cltClient>(u"ClientMsgFuzz", window, nullptr, 2, 2);
    made->Init();
    made->SetResetPauseMs(0);
    made->SetLoginFrontEnd(&Rows());
    made->SetFrameStamps(100000, 16);
    return made;
  }();
  return client.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  cltClient* client = Client();
  const bool game = (data[0] & 1) != 0;
  client->GetLoginMgr()->SetLoginState((data[0] >> 1) % 9);
  client->SetLoginFrontEnd((data[0] & 0x20) != 0 ? nullptr : &Rows());
  std::size_t length = size - 1;
  if (length > 64992) length = 64992;
  std::vector<std::uint8_t> message(data + 1, data + 1 + length);
  message[0] = static_cast<std::uint8_t>(length);
  message[1] = static_cast<std::uint8_t>(length >> 8);
  if (game) {
    client->DoMsg(message.data(), 1);
  } else {
    client->DoFrontMsg(message.data());
  }
  platform::ClearMessageBoxLog();
  return 0;
}
