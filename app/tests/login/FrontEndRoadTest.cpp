// The login road through the real front-end windows against the scripted
// login and game servers on loopback: the login window's OK, the login
// request, the second password, the world list, the waiting queue and the
// game-server connection.
#include <gtest/gtest.h>

#include <memory>

#include "app/login/ClientFrontEndLinks.h"
#include "client/tests/LoginClientFixture.h"
#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/CFNewSelectWorldListDlg.h"
#include "dialogs/frontend/CFSecondPassConfirmDlg.h"
#include "dialogs/frontend/CFSecurityCardDlg.h"
#include "dialogs/frontend/CFSoftKeyboardDlg.h"
#include "dialogs/frontend/CFWaitPersonDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltURLInfo.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "ui/manager/cltDUIManager.h"

namespace logintest {
namespace {

std::u16string Field(const std::vector<std::uint8_t>& p, std::size_t at, std::size_t units) {
  std::u16string out;
  for (std::size_t i = 0; i < units && at + 2 * i + 1 < p.size(); ++i) {
    const char16_t c = static_cast<char16_t>(platform::le::ReadU16(p.data() + at + 2 * i));
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

class FrontEndRoadTest : public LoginClientFixture {
 protected:
  void SetUp() override {
    LoginClientFixture::SetUp();
    folder = platform::TempDirectory() + "/vm_road_" + std::to_string(platform::CurrentProcessId());
    platform::MakeDirectories(folder + "/Config");
    links = std::make_unique<ClientFrontEndLinks>(*client, platform::Utf8ToUtf16(folder), u"eng");
    links->Connect();
    CFNewSelectWorldListDlg::SetLastChosenWorldId(0);
  }
  void TearDown() override {
    links->Disconnect();
    links.reset();
    LoginClientFixture::TearDown();
    for (const char* name : {"/Config/CheckLog.dat", "/Config/Log.Dat"}) platform::RemoveFile(folder + name);
    platform::RemoveEmptyDirectory(folder + "/Config");
    platform::RemoveEmptyDirectory(folder);
  }
  void Pass(std::uint32_t advanceMs = 16) {
    Frame(advanceMs);
    client->UpdateGameLogic();
  }
  bool PassUntil(const std::function<bool()>& condition, std::uint32_t advanceMs = 16) {
    return RunUntil(
        [&] {
          client->UpdateGameLogic();
          return condition();
        },
        advanceMs);
  }
  template <class T>
  T* Window(int id) {
    return dynamic_cast<T*>(client->GetDuiManager()->GetDialogById(id));
  }

  std::string folder;
  std::unique_ptr<ClientFrontEndLinks> links;
};

TEST_F(FrontEndRoadTest, LoginSecondPasswordWorldListQueueAndTheGameServer) {
  client->SetGameState(2);
  Pass();
  ASSERT_EQ(client->GetGameState(), 3);
  auto* window = dynamic_cast<CFLoginDlg*>(client->GetDialog(33));
  ASSERT_NE(window, nullptr);
  window->SetAccountText(u"player");
  window->SetPasswordText(u"abc");
  window->OnEvent(CFLoginDlg::kLoginButton, 0x0101);

  // The login request over the fresh connection.
  ASSERT_TRUE(PassUntil([&] { return LoginState() == cltLoginProcedure::kLoginConnected; }, 1001));
  ASSERT_TRUE(login.Accept(3000));
  ASSERT_TRUE(PassUntil([&] { return client->GetLoginSession()->GetState() == ITZSession::kEstablished; }));
  ASSERT_TRUE(login.SendLoginSeeds(0x31, 0x42));
  ASSERT_TRUE(PassUntil([&] { return Mgr().IsLoginRequestSent(); }));
  nettest::DecodedMessage request;
  ASSERT_TRUE(login.ReceiveNumber(1, request, 3000));
  EXPECT_EQ(request.plain.size(), 4875u);
  EXPECT_EQ(Field(request.payload, 0, 64), u"player");
  EXPECT_EQ(Field(request.payload, 128, 40), u"900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(window->GetMessageLine(), u"N203");

  // The account has a second password: the number pad with the hint.
  LoginResult r;
  r.result = 3;
  r.account = 31;
  r.hint = u"first pet";
  ASSERT_TRUE(login.SendResult(r));
  CFSecondPassConfirmDlg* confirm = nullptr;
  ASSERT_TRUE(PassUntil([&] {
    confirm = Window<CFSecondPassConfirmDlg>(142);
    return confirm != nullptr && confirm->IsVisible();
  }));
  EXPECT_EQ(confirm->GetHint(), u"first pet");
  EXPECT_FALSE(window->IsVisible());
  for (int d : {4, 0, 4, 2}) confirm->OnEvent(CFSecondPassConfirmDlg::kFirstDigitKey + d, 0x0101);
  confirm->OnEvent(CFSecondPassConfirmDlg::kConfirmButton, 0x0101);
  nettest::DecodedMessage second;
  ASSERT_TRUE(login.ReceiveNumber(20000, second, 3000));
  EXPECT_EQ(second.plain.size(), 46u);
  EXPECT_EQ(Field(second.payload, 1, 20), u"4042");
  Payload accepted(64);
  accepted.I32(40, 1).Text(44, u"KEY0123456");
  ASSERT_TRUE(login.SendMessage(20003, accepted.Bytes()));

  // Accepted: the world list request, the notice, the list.
  ASSERT_TRUE(PassUntil([&] { return Mgr().IsWorldListRequestSent(); }));
  nettest::DecodedMessage worldRequest;
  ASSERT_TRUE(login.ReceiveNumber(2, worldRequest, 3000));
  EXPECT_EQ(client->GetLoginKey(), u"KEY0123456");
  ASSERT_TRUE(login.SendNotice(u"Welcome"));
  World w;
  w.id = 7;
  w.key = u"Alpha";
  w.address = u"127.0.0.1";
  w.port = game.Port();
  ASSERT_TRUE(login.SendWorldList({w}));
  CFNewSelectWorldListDlg* worlds = nullptr;
  ASSERT_TRUE(PassUntil([&] {
    worlds = Window<CFNewSelectWorldListDlg>(31);
    return client->GetGameState() == 5 && worlds != nullptr && worlds->IsVisible();
  }));
  ASSERT_EQ(worlds->GetRows().size(), 1u);
  EXPECT_EQ(worlds->GetRows()[0].name, u"Alpha");

  // The world is full: the queue window asks for the place.
  ASSERT_TRUE(login.SendMessage(1009, Payload(6).I32(0, 1).Bytes()));
  CFWaitPersonDlg* queue = nullptr;
  ASSERT_TRUE(PassUntil([&] {
    queue = Window<CFWaitPersonDlg>(484);
    return queue != nullptr && queue->IsVisible();
  }));
  EXPECT_TRUE(Mgr().GetQueueFlag());
  EXPECT_EQ(queue->GetQueuePlace(), 1);
  queue->OnAction();
  nettest::DecodedMessage ask;
  ASSERT_TRUE(login.ReceiveNumber(11, ask, 3000));
  EXPECT_EQ(ask.payload.size(), 2u);

  // The player enters the world: the queue window goes, the game server
  // is connected and the login server hears which world was entered.
  worlds->SelectRow(0);
  worlds->OnEvent(CFNewSelectWorldListDlg::kEnterButton, 0x0101);
  EXPECT_TRUE(queue->IsQuestionSent());
  ASSERT_TRUE(PassUntil([&] { return LoginState() == cltLoginProcedure::kGameConnected; }));
  EXPECT_EQ(Mgr().GetSelectedWorldId(), 7);
  ASSERT_TRUE(game.Accept(3000));
  nettest::DecodedMessage entered;
  ASSERT_TRUE(RunUntil([&] { return client->GetGameSessionState() == ITZSession::kEstablished; }));
  ASSERT_TRUE(login.ReceiveNumber(12, entered, 3000));
  EXPECT_EQ(platform::le::ReadU16(entered.payload.data()), 7);
  ASSERT_TRUE(game.SendGameHello(4242, 3, 4));
  ASSERT_TRUE(PassUntil([&] { return client->GetGameState() == 8; }));
  nettest::DecodedMessage gameLogin;
  ASSERT_TRUE(game.ReceiveNumber(409, gameLogin, 3000));
  EXPECT_EQ(Field(gameLogin.payload, 262, 10), u"KEY0123456");
}

TEST_F(FrontEndRoadTest, TheSecurityCardAsksCellsAndGoesBackToTheLogin) {
  ConnectAndSeed();
  ASSERT_TRUE(login.SendMessage(20007, Payload(36).I32(0, -1).I32(24, 17).I32(28, 0).I32(32, 9).Bytes()));
  CFSecurityCardDlg* card = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    card = Window<CFSecurityCardDlg>(481);
    return card != nullptr && card->GetCell(0) == 17;
  }));
  EXPECT_TRUE(card->IsVisible());
  EXPECT_EQ(card->GetCell(2), 9);
  card->SetInput(0, u"11");
  card->SetInput(1, u"22");
  card->SetInput(2, u"33");
  card->OnEvent(CFSecurityCardDlg::kOkButton, 0x0101);
  nettest::DecodedMessage answer;
  ASSERT_TRUE(login.ReceiveNumber(20006, answer, 3000));
  EXPECT_EQ(answer.plain.size(), 17u);
  EXPECT_EQ(platform::le::ReadI32(answer.payload.data() + 8), 33);
  // Refused: back at the login window with its default message.
  client->SetGameState(3);
  ASSERT_TRUE(login.SendMessage(20007, Payload(36).I32(0, -2).Bytes()));
  ASSERT_TRUE(RunUntil([&] {
    auto* shown = Window<CFSecurityCardDlg>(481);
    return shown == nullptr || !shown->IsVisible();
  }));
  auto* loginWindow = Window<CFLoginDlg>(33);
  ASSERT_NE(loginWindow, nullptr);
  EXPECT_TRUE(loginWindow->IsVisible());
  EXPECT_EQ(loginWindow->GetMessageLine(), u"N200");
}

TEST(FrontEndSampleTables, TheSampleInstallationsTablesLoad) {
  cltURLInfo urls;
  urls.LoadTextFile(u".", u"ENG");
  EXPECT_EQ(std::u16string(urls.GetURL(1)), u"https://www.verimonde.example/join");
  EXPECT_EQ(std::u16string(urls.GetURL(4)), u"NULL");
  EXPECT_EQ(urls.OpenAddress(urls.GetURL(4), 1), 0);
  CFSoftKeyboardDlg keyboard(u".", u"ENG");
  keyboard.Create();
  ASSERT_TRUE(keyboard.IsUsable());
  EXPECT_EQ(keyboard.GetLayoutCount(), 2);
  EXPECT_EQ(keyboard.GetKey(42).caption, u']');
  CFLoginDlg login(u".");
  ASSERT_EQ(login.GetSites().size(), 2u);
  EXPECT_EQ(login.GetSites()[0].code, 10);
  EXPECT_EQ(login.GetSites()[1].listing, 0);
}

}  // namespace
}  // namespace logintest
