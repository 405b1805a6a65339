// The login procedure on its own: a host that records what is sent and a
// front end whose login window the tests press.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/login/cltLoginHost.h"
#include "client/login/cltLoginProcedure.h"
#include "client/tests/LoginTestSupport.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "presentation/login/PasswordDigest.h"

namespace logintest {
namespace {

std::u16string Field(const std::vector<std::uint8_t>& m, std::size_t at, std::size_t chars) {
  std::u16string out;
  for (std::size_t i = 0; i < chars && at + 2 * i + 1 < m.size(); ++i) {
    const char16_t c = static_cast<char16_t>(platform::le::ReadU16(m.data() + at + 2 * i));
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

class FakeHost : public cltLoginHost {
 public:
  explicit FakeHost(cltLoginFrontEnd& front) : front_(front) {}
  int SendLoginMsg(const cltMsg& message) override {
    if (!ready) return 0;
    sent.emplace_back(message.Data(), message.Data() + message.Length());
    return 1;
  }
  bool IsLoginReady() override { return ready; }
  void CloseLoginConnection() override { ++closes; }
  std::u16string LoginAdapterText() override { return adapter; }
  std::int32_t GameVersion() override { return 812; }
  std::uint32_t FrameTime() override { return frameTime; }
  std::uint32_t TickCount() override { return tick; }
  bool GetReloginMark(std::uint32_t& t) override {
    t = markTick;
    return marked;
  }
  void SetReloginMark(std::uint32_t t) override {
    marked = true;
    markTick = t;
  }
  bool IsWebLaunch() override { return webLaunch; }
  std::u16string LaunchText() override { return launchText; }
  void Pause(std::uint32_t ms) override { paused += ms; }
  void RequestLeaveServer(std::int32_t mode) override { leaves.push_back(mode); }
  void SetFrontEndStep(std::int32_t step) override { frontEndStep = step; }
  cltLoginFrontEnd* FrontEnd() override { return &front_; }

  // The numbers of the messages sent, in order.
  std::vector<std::uint16_t> Numbers() const {
    std::vector<std::uint16_t> out;
    for (const auto& m : sent) out.push_back(platform::le::ReadU16(m.data() + 3));
    return out;
  }

  bool ready = true;
  int closes = 0;
  std::u16string adapter = u"001A2B3CD4E5";
  std::uint32_t frameTime = 5000;
  std::uint32_t tick = 100000;
  bool marked = false;
  std::uint32_t markTick = 0;
  bool webLaunch = false;
  std::u16string launchText = u"client.exe";
  std::uint32_t paused = 0;
  std::vector<std::int32_t> leaves;
  std::int32_t frontEndStep = -1;
  std::vector<std::vector<std::uint8_t>> sent;

 private:
  cltLoginFrontEnd& front_;
};

class LoginProcedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLoginTexts();
    mgr.SetHost(&host);
  }

  // OK pressed, then the connection made: the login request goes out.
  void LogInAndConnect(const std::u16string& account, const std::u16string& password, std::uint8_t code) {
    front.PressLogin(account, password, code);
    EXPECT_EQ(mgr.Action(), 0);
    EXPECT_EQ(mgr.GetLoginState(), cltLoginProcedure::kConnectWanted);
    mgr.SetLoginState(cltLoginProcedure::kLoginConnected);
    EXPECT_EQ(mgr.Action(), 0);
  }

  RecordingFrontEnd front;
  FakeHost host{front};
  cltLoginProcedure mgr;
};

TEST_F(LoginProcedureTest, TheLoginRequestIsFortyEightHundredSeventyFiveBytesFieldByField) {
  LogInAndConnect(u"player", u"abc", 0);
  ASSERT_EQ(host.sent.size(), 1u);
  const auto& m = host.sent[0];
  ASSERT_EQ(m.size(), 4875u);
  EXPECT_EQ(platform::le::ReadU16(m.data() + 3), 1);
  EXPECT_EQ(Field(m, 5, 64), u"player");
  EXPECT_EQ(Field(m, 133, 40), u"900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Field(m, 213, 20), u"001A2B3CD4E5");
  EXPECT_EQ(Field(m, 253, 260), u"client.exe");
  EXPECT_EQ(platform::le::ReadU32(m.data() + 773), 812u);
  EXPECT_EQ(m[777], 0);
  EXPECT_EQ(m[778], 0);
  // No login component: the component text is empty, every byte zero.
  for (std::size_t i = 779; i < 4875; ++i) ASSERT_EQ(m[i], 0) << i;
  EXPECT_TRUE(front.Has("login:N203"));
  EXPECT_EQ(mgr.GetAdapterText(), u"001A2B3CD4E5");
  // Sent once.
  EXPECT_EQ(mgr.Action(), 0);
  EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(LoginProcedureTest, ThePasswordFieldByProviderCode) {
  const std::u16string digest = u"900150983cd24fb0d6963f7d28e17f72";
  struct Case {
    std::uint8_t code;
    std::u16string password;
    std::u16string sent;
  };
  const std::u16string longPassword = u"abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
  const Case cases[] = {
      {0, u"abc", digest},
      {10, u"abc", digest},
      {100, u"abc", digest},
      {1, u"abc", u"abc"},
      {20, u"abc", u"abc"},
      {30, u"abc", u"abc"},
      {40, u"abc", u"abc"},
      {70, u"abc", u"abc"},
      {0, u"", u""},
      {10, u"", u""},
      {1, longPassword, longPassword.substr(0, 23)},
      {0, longPassword, MakePasswordDigest(longPassword, longPassword.size())},
  };
  for (const Case& c : cases) {
    cltLoginProcedure procedure;
    procedure.SetHost(&host);
    front.PressLogin(u"acc", c.password, c.code);
    host.marked = false;
    EXPECT_EQ(procedure.Action(), 0);
    EXPECT_EQ(procedure.GetPasswordField(), c.sent) << int(c.code);
    EXPECT_EQ(procedure.GetProviderCode(), c.code);
  }
}

TEST_F(LoginProcedureTest, ASecondOkWithinTenSecondsOnlySaysHowLongAgo) {
  LogInAndConnect(u"player", u"abc", 0);
  ASSERT_EQ(host.sent.size(), 1u);
  front.Take();
  host.tick += 3500;
  front.PressLogin(u"other", u"xyz", 0);
  EXPECT_EQ(mgr.Action(), 0);
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"login:wait 3 s|float"}));
  EXPECT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(mgr.GetAccount(), u"player");
  EXPECT_EQ(host.closes, 0);
  // 9999 ms after the attempt: still refused; 10000 ms: a new attempt.
  host.tick += 6499;
  front.PressLogin(u"other", u"xyz", 0);
  mgr.Action();
  EXPECT_TRUE(front.Has("login:wait 9 s|float"));
  host.tick += 1;
  front.PressLogin(u"other", u"xyz", 0);
  mgr.Action();
  EXPECT_EQ(mgr.GetAccount(), u"other");
  // The old connection (state 2) is closed first; the attempt is marked.
  EXPECT_EQ(host.closes, 1);
  EXPECT_EQ(host.markTick, host.tick);
  EXPECT_FALSE(mgr.IsLoginRequestSent());
  EXPECT_EQ(mgr.GetLoginState(), cltLoginProcedure::kConnectWanted);
}

TEST_F(LoginProcedureTest, ProviderTwentySendsNoLoginRequestAndShowsNothing) {
  LogInAndConnect(u"player", u"abc", 20);
  EXPECT_TRUE(host.sent.empty());
  EXPECT_FALSE(front.Has("login:N203"));
  EXPECT_TRUE(mgr.IsRequestStarted());
  EXPECT_TRUE(mgr.IsLoginRequestSent());
}

TEST_F(LoginProcedureTest, AWebLaunchSendsProviderTwelve) {
  host.webLaunch = true;
  host.launchText = u"launch-123";
  LogInAndConnect(u"player", u"abc", 1);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0][778], 12);
  EXPECT_EQ(mgr.GetProviderCode(), 12);
  EXPECT_EQ(Field(host.sent[0], 253, 260), u"launch-123");
}

TEST_F(LoginProcedureTest, NothingGoesOutBeforeTheKeyMessage) {
  host.ready = false;
  LogInAndConnect(u"player", u"abc", 0);
  EXPECT_TRUE(host.sent.empty());
  EXPECT_FALSE(mgr.IsLoginRequestSent());
  host.ready = true;
  mgr.Action();
  EXPECT_EQ(host.Numbers(), (std::vector<std::uint16_t>{1}));
}

TEST_F(LoginProcedureTest, FollowUpRequestsAndTheEndOfTheLoginStep) {
  LogInAndConnect(u"player", u"abc", 0);
  mgr.SetLoginState(cltLoginProcedure::kAccepted);
  EXPECT_EQ(mgr.Action(), 0);
  EXPECT_TRUE(front.Has("login:N204"));
  EXPECT_EQ(mgr.Action(), 0);
  EXPECT_EQ(host.Numbers(), (std::vector<std::uint16_t>{1, 2}));
  for (std::int32_t state : {cltLoginProcedure::kNoticeReceived, cltLoginProcedure::kWorldListReceived}) {
    mgr.SetLoginState(cltLoginProcedure::kAccepted);
    front.PressLogin(u"player", u"abc", 0);
    host.marked = false;
    mgr.Action();  // a new request
    mgr.SetLoginState(state);
    front.Take();
    EXPECT_EQ(mgr.Action(), 1) << state;
    EXPECT_TRUE(front.Has("hide-login"));
    EXPECT_EQ(host.Numbers().back(), 8);
    EXPECT_EQ(mgr.Action(), 0);
  }
  EXPECT_EQ(mgr.GetCurrentStep(), 1);
  EXPECT_EQ(mgr.GetStepStartTime(), host.frameTime);
}

TEST_F(LoginProcedureTest, CancelRegisterAndIdleWindowStates) {
  EXPECT_EQ(mgr.Action(), 0);
  EXPECT_FALSE(mgr.IsRequestStarted());
  front.loginDialogState = 3;
  front.loginShown = false;
  EXPECT_EQ(mgr.Action(), 0);
  EXPECT_TRUE(front.Has("login:N202"));
  front.Take();
  front.loginShown = true;
  mgr.Action();
  EXPECT_FALSE(front.Has("login:N202"));
  front.loginDialogState = 2;
  EXPECT_EQ(mgr.Action(), -1);
  EXPECT_TRUE(host.sent.empty());
}

TEST_F(LoginProcedureTest, AnAutomaticReturnLogsInWithTheStoredAccount) {
  LogInAndConnect(u"player", u"abc", 0);
  host.sent.clear();
  mgr.SetReturnStep(1);
  EXPECT_EQ(mgr.GetReturnStep(), 1);
  EXPECT_FALSE(mgr.IsRequestStarted());
  mgr.SetLoginState(cltLoginProcedure::kIdle);
  host.paused = 0;
  EXPECT_EQ(mgr.Action(), 0);
  EXPECT_TRUE(mgr.IsRequestStarted());
  EXPECT_EQ(mgr.GetLoginState(), cltLoginProcedure::kConnectWanted);
  EXPECT_EQ(host.paused, 300u);
  mgr.SetLoginState(cltLoginProcedure::kLoginConnected);
  mgr.Action();
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(Field(host.sent[0], 5, 64), u"player");
  EXPECT_EQ(Field(host.sent[0], 133, 40), u"900150983cd24fb0d6963f7d28e17f72");
  // An OK during the return keeps the stored account and skips the guard.
  front.PressLogin(u"someone", u"else", 0);
  mgr.Action();
  EXPECT_EQ(mgr.GetAccount(), u"player");
}

TEST_F(LoginProcedureTest, ReturnStepsOutsideTheRangeResetButKeepTheStep) {
  LogInAndConnect(u"player", u"abc", 0);
  mgr.SetReturnStep(2);
  EXPECT_EQ(host.frontEndStep, 2);
  EXPECT_EQ(mgr.GetAccount(), u"player");
  mgr.SetReturnStep(7);
  EXPECT_EQ(mgr.GetReturnStep(), 2);
  EXPECT_TRUE(mgr.GetAccount().empty());
  EXPECT_TRUE(mgr.GetPasswordField().empty());
  EXPECT_FALSE(mgr.IsRequestStarted());
  EXPECT_EQ(mgr.GetLoginState(), cltLoginProcedure::kIdle);
  mgr.SetReturnStep(0);
  EXPECT_EQ(mgr.GetReturnStep(), 0);
}

TEST_F(LoginProcedureTest, TheWorldListKeepsAHundredAndRefusesShortMessages) {
  std::vector<World> worlds;
  for (int i = 0; i < 101; ++i) worlds.push_back(World{i + 1, u"K", u"127.0.0.1", 1, 0});
  auto list = WorldListPayload(worlds);
  ASSERT_TRUE(mgr.StoreWorldList(list.data(), list.size()));
  EXPECT_EQ(mgr.GetWorldCount(), 100u);
  cltLoginProcedure::WorldRecord r{};
  EXPECT_FALSE(mgr.GetWorld(0, r));
  EXPECT_FALSE(mgr.GetWorld(101, r));
  ASSERT_TRUE(mgr.GetWorld(100, r));
  EXPECT_EQ(cltLoginProcedure::WorldId(r), 100);
  list.pop_back();
  const auto two = WorldListPayload({worlds[0], worlds[1]});
  EXPECT_FALSE(mgr.StoreWorldList(two.data(), two.size() - 1));
  EXPECT_EQ(mgr.GetWorldCount(), 100u);
  const auto none = WorldListPayload({});
  ASSERT_TRUE(mgr.StoreWorldList(none.data(), none.size()));
  EXPECT_EQ(mgr.GetWorldCount(), 0u);
  EXPECT_FALSE(mgr.GetWorld(1, r));
}

TEST_F(LoginProcedureTest, WorldsAreFoundByTheirSixteenBitIdTheLastOneWinning) {
  const auto list =
      WorldListPayload({World{7, u"first", u"10.0.0.1", 1, 0}, World{0x10007, u"second", u"10.0.0.2", 2, 3},
                        World{8, u"other", u"10.0.0.3", 3, 0}});
  ASSERT_TRUE(mgr.StoreWorldList(list.data(), list.size()));
  ASSERT_TRUE(mgr.SelectWorldById(7));
  EXPECT_EQ(mgr.GetSelectedWorldAddress(), u"10.0.0.2");
  EXPECT_EQ(mgr.GetSelectedWorldKind(), 3);
  EXPECT_FALSE(mgr.SelectWorldById(-1));
  EXPECT_FALSE(mgr.SelectWorldById(9));
  EXPECT_EQ(mgr.GetSelectedWorldAddress(), u"10.0.0.2");
}

TEST_F(LoginProcedureTest, TheWorldAndCharacterSteps) {
  EXPECT_FALSE(mgr.WaitWorldChoice());
  mgr.SetLoginState(cltLoginProcedure::kWorldListReceived);
  EXPECT_FALSE(mgr.WaitWorldChoice());
  EXPECT_EQ(mgr.GetCurrentStep(), 2);
  front.worldChosen = true;
  EXPECT_TRUE(mgr.WaitWorldChoice());
  front.worldChosen = false;
  // A return to a world enters the stored one at once.
  mgr.SetReturnStep(2);
  mgr.SetLoginState(cltLoginProcedure::kWorldListReceived);
  EXPECT_TRUE(mgr.WaitWorldChoice());

  // The character step: the notice once, then waiting for the entry.
  mgr.SetReturnStep(0);
  mgr.SetCharacterNotice(true);
  front.Take();
  EXPECT_EQ(mgr.WaitCharacterChoice(), 1);
  EXPECT_TRUE(front.Has("notify:M841|M839"));
  front.Take();
  EXPECT_EQ(mgr.WaitCharacterChoice(), 1);
  EXPECT_FALSE(front.Has("notify:M841|M839"));
  mgr.RequestEnterGame();
  EXPECT_EQ(mgr.WaitCharacterChoice(), 0);
  EXPECT_EQ(mgr.GetCurrentStep(), 3);
}

TEST_F(LoginProcedureTest, TheReturnCheckEndsAfterThirtySecondsOfOneStep) {
  std::vector<std::int32_t> leaves;
  mgr.SetLeaveHook([&](std::int32_t mode) { leaves.push_back(mode); });
  EXPECT_FALSE(mgr.CheckReturnTimeout(1000));
  mgr.SetReturnStep(1);
  mgr.SetCurrentStep(1, 1000);
  EXPECT_TRUE(mgr.CheckReturnTimeout(31000));
  EXPECT_TRUE(leaves.empty());
  EXPECT_TRUE(mgr.CheckReturnTimeout(31001));
  EXPECT_EQ(leaves, (std::vector<std::int32_t>{0}));
  mgr.SetCurrentStep(2, 1000);
  EXPECT_FALSE(mgr.CheckReturnTimeout(99999));
}

}  // namespace
}  // namespace logintest
