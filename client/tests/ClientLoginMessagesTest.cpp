// The login-server message handler, the game-server hello, the game login
// steps and malformed input, driven message by message.
#include "client/tests/LoginClientFixture.h"
#include "platform/Text.h"

namespace logintest {
namespace {

class LoginMessagesTest : public LoginClientFixture {
 protected:
  void Front(std::uint16_t number, const std::vector<std::uint8_t>& payload) {
    const std::vector<std::uint8_t> message = MakeMessage(number, payload);
    client->DoFrontMsg(message.data());
  }
  void Result(const LoginResult& r) { Front(1000, LoginResultPayload(r)); }
  void Result(std::int32_t code) {
    LoginResult r;
    r.result = code;
    Result(r);
  }
};

TEST_F(LoginMessagesTest, LoginResultCodesReachTheirWindows) {
  struct Case {
    std::int32_t result;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {2, {"hide-login", "open-143"}},
      {3, {"hide-login", "open-142:my hint"}},
      {4, {}},
      {-16, {}},
      {-30, {}},
      {-1, {"web:0", "status:I977"}},
      {-3, {"status:M206"}},
      {-5, {"status:M212", "msgbox:M726|M727|6"}},
      {-6, {"status:M1151", "msgbox:M1152|M1153|6"}},
      {-10, {"status:version 321"}},
      {-11, {"status:N675"}},
      {-13, {"status:M705", "clear-pending"}},
      {-14, {"status:M704", "clear-pending"}},
      {-15, {"msgbox:M728|M729|7"}},
      {-77, {"status:error -77"}},
  };
  client->SetGameVersion(321);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Mgr().SetLoginState(cltLoginProcedure::kLoginConnected);
    client->SetReloginGuard(1, 99);
    LoginResult r;
    r.result = c.result;
    r.hint = u"my hint";
    Result(r);
    EXPECT_EQ(front.Take(), c.expected);
    EXPECT_EQ(client->GetReloginGuard(), 0);
    EXPECT_EQ(LoginState(), cltLoginProcedure::kLoginConnected);
    EXPECT_EQ(g_dwQuitRequestTime, 0u);  // not started by the launcher
  }
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST_F(LoginMessagesTest, ALauncherStartedClientQuitsAfterAFatalRefusal) {
  g_bWebLaunch = 1;
  const std::int32_t fatal[] = {-1, -2, -3, -5, -6, -10, -11, -77};
  for (std::int32_t code : fatal) {
    SCOPED_TRACE(code);
    g_dwQuitRequestTime = 0;
    Result(code);
    EXPECT_EQ(g_dwQuitRequestTime, now);
  }
  const std::int32_t kept[] = {2, 3, 4, -12, -15};
  for (std::int32_t code : kept) {
    SCOPED_TRACE(code);
    g_dwQuitRequestTime = 0;
    Result(code);
    EXPECT_EQ(g_dwQuitRequestTime, 0u);
  }
  g_bWebLaunch = 0;
}

TEST_F(LoginMessagesTest, AcceptedLoginKeepsTheAccountAndItsTexts) {
  struct Case {
    std::uint8_t kind;
    std::u16string name;
    std::u16string text;
    std::u16string keptName;
    std::u16string keptText;
    std::uint8_t keptKind;
  };
  const Case cases[] = {
      {12, u"web", u"", u"web", u"", 12},  // kind 12 looks at the 64-character text
      {12, u"", u"t40", u"", u"", 0},      // ... and keeps nothing when it is empty
      {3, u"web", u"", u"", u"", 0},       // other kinds look at the 40-character text
      {3, u"web", u"t40", u"web", u"t40", 3},
      {20, u"", u"", u"", u"", 20},  // kind 20 always keeps its name and kind
  };
  for (const Case& c : cases) {
    client.reset();
    client = std::make_unique<cltClient>(u"LoginTestWindow", window, nullptr, 2, 2);
    ASSERT_TRUE(client->Init());
    client->SetLoginFrontEnd(&front);
    LoginResult r;
    r.result = 1;
    r.account = 55;
    r.grade = 99;
    r.loginKind = c.kind;
    r.webName = c.name;
    r.webText = c.text;
    r.loginKey = u"ABCDEFGHIJ";
    Result(r);
    EXPECT_EQ(LoginState(), cltLoginProcedure::kAccepted);
    EXPECT_EQ(client->GetWebLoginName(), c.keptName);
    EXPECT_EQ(client->GetWebLoginText(), c.keptText);
    EXPECT_EQ(client->GetLoginKind(), c.keptKind);
    EXPECT_EQ(client->GetLoginKey(), u"ABCDEFGHIJ");
    EXPECT_EQ(client->GetAccountNumber(), 55);
    EXPECT_FALSE(client->IsGrade100());
  }
  // A non-positive account number leaves the stored one.
  LoginResult r;
  r.result = 4;
  r.account = -3;
  r.grade = 500;
  Result(r);
  EXPECT_EQ(client->GetAccountNumber(), 55);
  EXPECT_EQ(client->GetAccountGrade(), 99);
}

TEST_F(LoginMessagesTest, ABlockedAccountGetsItsNotice) {
  struct Case {
    std::int32_t kind;
    std::string notice;
    bool internalBox;
  };
  const Case cases[] = {
      {0, "notify:M340|M207M211", false},
      {1, "notify:M340|M207 until 2,026/12/17 10:30 for cheatingM211", false},
      {4, "notify:M340|M207 until 2,026/12/17 10:30 for cheating", false},
      {2, "notify:M340|M207M210 for cheatingM211", false},
      {6, "notify:M340|M207M211", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    platform::ClearMessageBoxLog();
    LoginResult r;
    r.result = -4;
    r.blockKind = c.kind;
    const std::int32_t when[5] = {2026, 12, 17, 10, 30};
    std::copy(when, when + 5, r.blockTime);
    r.blockReason = u"cheating";
    Result(r);
    EXPECT_EQ(front.Take(), (std::vector<std::string>{c.notice, "status:M207"}));
    EXPECT_EQ(platform::MessageBoxLog().size(), c.internalBox ? 1u : 0u);
  }
}

TEST_F(LoginMessagesTest, AnAutomaticReloginRefusedReturnsToTheLoginScreen) {
  Mgr().SetReturnStep(2);
  Mgr().SetLoginState(cltLoginProcedure::kLoginConnected);
  client->SetReloginGuard(1, 5);
  client->SetGameState(4);
  Result(-3);
  // Nothing of result -3 is shown: the client went back to the login screen.
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"reset-windows"}));
  EXPECT_EQ(Mgr().GetReturnStep(), 0);
  EXPECT_EQ(LoginState(), cltLoginProcedure::kIdle);
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateWaitLogin);
  EXPECT_EQ(client->GetReloginGuard(), 1);
}

TEST_F(LoginMessagesTest, NoticeAndWorldListMoveTheLoginState) {
  struct Case {
    std::int32_t before;
    std::int32_t after;
  };
  const Case cases[] = {{0, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 5}, {7, 7}};
  for (const Case& c : cases) {
    Mgr().SetLoginState(c.before);
    Front(1001, Payload(8).Text(0, u"abc").Bytes());
    EXPECT_EQ(LoginState(), c.after) << c.before;
  }
  EXPECT_EQ(front.Take().front(), "notice:abc");
  // An empty text (it closes the window) is passed on as such.
  Front(1001, {0, 0});
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"notice:"}));

  Mgr().SetLoginState(cltLoginProcedure::kNoticeReceived);
  World a;
  a.id = 3;
  World b;
  b.id = 9;
  b.address = u"10.1.2.3";
  b.port = 6000;
  b.kind = 2;
  Front(1002, WorldListPayload({a, b}));
  EXPECT_EQ(LoginState(), cltLoginProcedure::kWorldListReceived);
  ASSERT_EQ(Mgr().GetWorldCount(), 2u);
  ASSERT_TRUE(Mgr().SelectWorldById(9));
  EXPECT_EQ(Mgr().GetSelectedWorldAddress(), u"10.1.2.3");
  EXPECT_EQ(Mgr().GetSelectedWorldPort(), 6000);
  EXPECT_EQ(Mgr().GetSelectedWorldKind(), 2);
  EXPECT_FALSE(Mgr().SelectWorldById(10));
  EXPECT_FALSE(Mgr().SelectWorldById(-1));

  // World states replace bytes 212..223 by position, only in state 5.
  Payload states(2 + 12);
  states.U16(0, 1).U16(2, 0).U16(4, 8);
  Front(9002, states.Bytes());
  ASSERT_TRUE(Mgr().SelectWorldById(3));
  EXPECT_EQ(Mgr().GetSelectedWorldKind(), 8);
  Mgr().SetLoginState(cltLoginProcedure::kNoticeReceived);
  states.U16(4, 1);
  Front(9002, states.Bytes());
  ASSERT_TRUE(Mgr().SelectWorldById(3));
  EXPECT_EQ(Mgr().GetSelectedWorldKind(), 8);
}

TEST_F(LoginMessagesTest, WorldStatusUpdateMatchesNamesWithoutCase) {
  front.rows = {{u"Alpha", -1}, {u"Beta", 4}, {u"Gamma", -1}};
  Payload p(20 * 65);
  p.Text(0, u"ALPHA").U8(64, 3);
  p.Text(65, u"nowhere").U8(65 + 64, 9);
  Front(1007, p.Bytes());
  EXPECT_EQ(front.rows[0].status, 3);
  EXPECT_EQ(front.rows[1].status, 4);
  EXPECT_EQ(front.rows[2].status, 0);  // unmatched rows still at -1 become 0
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"worlds-changed"}));
  // Without the window nothing happens.
  front.worldListExists = false;
  front.rows[2].status = -1;
  Front(1007, p.Bytes());
  EXPECT_EQ(front.rows[2].status, -1);
  EXPECT_TRUE(front.Take().empty());
}

TEST_F(LoginMessagesTest, QueueMessagesOnlyInTheWorldListState) {
  const std::vector<std::uint8_t> queue = Payload(6).I32(0, 40).U8(4, 1).U8(5, 0).Bytes();
  for (std::int32_t state : {0, 4, 6, 8}) {
    Mgr().SetLoginState(state);
    Front(1009, queue);
    Front(1010, queue);
  }
  EXPECT_FALSE(Mgr().GetQueueFlag());
  EXPECT_EQ(client->GetQueueRecord().set, 0);
  EXPECT_TRUE(front.Take().empty());

  Mgr().SetLoginState(cltLoginProcedure::kWorldListReceived);
  struct Case {
    std::uint16_t number;
    std::int32_t value;
    std::uint8_t enter;
    std::string expected;
  };
  const Case cases[] = {
      {1009, -101, 1, "enter-now"},
      {1009, -101, 0, "queue:-101@" + std::to_string(now)},
      {1009, -102, 0, "notify:I2710|I2996"},
      {1009, 17, 0, "queue:17@" + std::to_string(now)},
      {1010, 5, 0, "queue:5@" + std::to_string(now)},
      {1010, 5, 1, "enter-now"},
  };
  for (const Case& c : cases) {
    Front(c.number, Payload(6).I32(0, c.value).U8(4, 2).U8(5, c.enter).Bytes());
    EXPECT_EQ(front.Take(), (std::vector<std::string>{c.expected})) << c.number << " " << c.value;
  }
  EXPECT_TRUE(Mgr().GetQueueFlag());
  EXPECT_EQ(client->GetQueueRecord().set, 1);
  EXPECT_EQ(client->GetQueueRecord().second, 1);

  // The queue end is ignored below state 5.
  Mgr().SetLoginState(cltLoginProcedure::kNoticeReceived);
  Front(1011, {});
  EXPECT_TRUE(Mgr().GetQueueFlag());
  Mgr().SetLoginState(cltLoginProcedure::kGameConnected);
  Front(1011, {});
  EXPECT_FALSE(Mgr().GetQueueFlag());
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"close-queue"}));
}

TEST_F(LoginMessagesTest, SecondPasswordAndSecurityCardAnswers) {
  Mgr().SetLoginState(cltLoginProcedure::kLoginConnected);
  Front(20001, Payload(24).I32(0, -1).Bytes());
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"notify:M333|M334"}));
  EXPECT_EQ(g_dwQuitRequestTime, 0u);
  Front(20001, Payload(24).I32(0, -2).Bytes());
  EXPECT_EQ(g_dwQuitRequestTime, now);
  g_dwQuitRequestTime = 0;
  front.Take();

  const std::pair<std::int32_t, std::string> confirm[] = {
      {-1, "notify:M335|M337"}, {-2, "notify:M335|M338"}, {-10, "notify:M335|M339"}};
  for (const auto& [code, line] : confirm) {
    Front(20003, Payload(64).I32(40, code).Bytes());
    EXPECT_EQ(front.Take(), (std::vector<std::string>{line}));
  }

  const std::pair<std::int32_t, std::string> account[] = {{-99, "line:M576|1"}, {-1, "line:M575|1"},
                                                          {-3, "line:M575|1"},  {-2, "line:M578|1"},
                                                          {-4, "line:M1154|1"}, {-50, "line:M1155|1"}};
  for (const auto& [code, line] : account) {
    Front(20005, Payload(24).I32(0, code).Bytes());
    EXPECT_EQ(front.Take(), (std::vector<std::string>{line, "sound:3"}));
  }
  Front(20005, Payload(24).I32(0, 1).Text(4, u"K20005").Bytes());
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"line:N649|3", "sound:4"}));
  EXPECT_EQ(client->GetLoginKey(), u"K20005");
  EXPECT_EQ(LoginState(), cltLoginProcedure::kLoginConnected);  // 20005 does not accept the login

  Front(20007, Payload(36).I32(0, -1).I32(24, 3).I32(28, 14).I32(32, 27).Bytes());
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"line:I2697|1", "sound:3", "card-cells:3,14,27"}));
  Front(20007, Payload(36).I32(0, -2).Bytes());
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"line:I2700|1", "sound:3", "card-back"}));

  // Every accepting answer ends in the world-list road.
  struct Accept {
    std::uint16_t number;
    std::vector<std::uint8_t> payload;
    std::vector<std::string> expected;
  };
  const Accept accepts[] = {
      {20001, Payload(24).I32(0, 1).Text(4, u"K20001").Bytes(), {"status:N185", "close-142-143"}},
      {20003, Payload(64).I32(40, 1).Text(44, u"K20003").Bytes(), {"status:N185", "close-142-143"}},
      {20007,
       Payload(36).I32(0, 1).Text(4, u"K20007").Bytes(),
       {"close-card", "status:N185", "close-142-143"}},
  };
  for (const Accept& a : accepts) {
    Mgr().SetLoginState(cltLoginProcedure::kLoginConnected);
    Front(a.number, a.payload);
    EXPECT_EQ(LoginState(), cltLoginProcedure::kAccepted) << a.number;
    EXPECT_EQ(client->GetLoginKey(), u"K" + platform::Utf8ToUtf16(std::to_string(a.number)));
    EXPECT_EQ(front.Take(), a.expected);
  }
}

TEST_F(LoginMessagesTest, MalformedLoginMessagesAreDropped) {
  Mgr().SetLoginState(cltLoginProcedure::kNoticeReceived);
  client->SetReloginGuard(1, 7);
  struct Case {
    const char* what;
    std::uint16_t number;
    std::vector<std::uint8_t> payload;
  };
  std::vector<std::uint8_t> shortResult = LoginResultPayload(LoginResult{});
  shortResult.pop_back();
  std::vector<std::uint8_t> tooMany = WorldListPayload({World{}});
  tooMany[0] = 101;
  std::vector<std::uint8_t> countTooLarge = WorldListPayload({World{}, World{}});
  countTooLarge.resize(countTooLarge.size() - 1);
  const Case cases[] = {
      {"result one byte short", 1000, shortResult},
      {"world list of 101", 1002, tooMany},
      {"world list shorter than its count", 1002, countTooLarge},
      {"world list without a count", 1002, {5}},
      {"seeds cut short", 30000, {0, 0, 7, 0}},
      {"world status cut short", 1007, std::vector<std::uint8_t>(20 * 65 - 1, 0x41)},
      {"second password without its key", 20001, Payload(4).I32(0, 1).Bytes()},
      {"card cells cut short", 20007, Payload(30).I32(0, -1).Bytes()},
      {"confirmation without its result", 20003, Payload(43).Bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Front(c.number, c.payload);
    EXPECT_EQ(LoginState(), cltLoginProcedure::kNoticeReceived);
    EXPECT_EQ(Mgr().GetWorldCount(), 0u);
    EXPECT_FALSE(client->IsLoginReady());
    EXPECT_EQ(client->GetReloginGuard(), 1);
    EXPECT_TRUE(client->GetLoginKey().empty());
    EXPECT_TRUE(front.Take().empty());
  }
  // A message too short to carry its number is dropped unseen.
  const std::uint8_t tiny[3] = {3, 0, 0};
  client->DoFrontMsg(tiny);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  // A number outside the protocol is reported and dropped.
  Front(4242, {1, 2, 3});
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"fds974jjkfd");
  EXPECT_EQ(boxes[0].text, u"fdoi7jh3:4242");
}

TEST_F(LoginMessagesTest, TheGameHelloSeedsTheGameSession) {
  // Too short: ignored.
  std::vector<std::uint8_t> shortHello = MakeMessage(406, {1, 0, 0, 0, 9});
  client->DoMsg(shortHello.data(), 1);
  EXPECT_FALSE(client->IsGameReady());
  EXPECT_EQ(client->GetHeroUnique(), 0);
  EXPECT_EQ(client->GetLastGameMsgTime(), now);

  std::vector<std::uint8_t> hello = MakeMessage(406, {0x39, 0x30, 0, 0, 9, 10, 0, 0});
  client->DoMsg(hello.data(), 1);
  EXPECT_TRUE(client->IsGameReady());
  EXPECT_EQ(client->GetHeroUnique(), 12345);
  // Numbers beyond the table and headerless messages are dropped.
  std::vector<std::uint8_t> beyond = MakeMessage(1600, {1, 2});
  client->DoMsg(beyond.data(), 1);
  const std::uint8_t tiny[2] = {2, 0};
  client->DoMsg(tiny, 1);
  EXPECT_EQ(client->GetHeroUnique(), 12345);
}

TEST_F(LoginMessagesTest, WorldAdmissionByKindAndAccountLevel) {
  struct Case {
    std::uint16_t kind;
    std::int16_t level;
    bool admitted;
  };
  const Case cases[] = {
      {0, 0, true},   {1, 0, true},    {2, 0, true},    {3, 0, true},      {8, 0, true},
      {4, 99, false}, {4, 100, true},  {6, 99, false},  {6, 100, true},    {7, 99, false},
      {7, 150, true}, {5, 200, false}, {9, 200, false}, {100, 999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
    LoginResult r;
    r.result = 1;
    r.account = 1;
    r.grade = c.level;
    Result(r);
    Mgr().SetLoginState(cltLoginProcedure::kWorldListReceived);
    World w;
    w.id = 1;
    w.kind = c.kind;
    Front(1002, WorldListPayload({w}));
    ASSERT_TRUE(Mgr().SelectWorldById(1));
    front.worldListShown = true;
    front.Take();
    EXPECT_EQ(client->EnterGame(), c.admitted);
    EXPECT_EQ(LoginState(),
              c.admitted ? cltLoginProcedure::kWorldChosen : cltLoginProcedure::kWorldListReceived);
    EXPECT_EQ(front.Has("hide-worlds"), c.admitted);
  }
}

TEST_F(LoginMessagesTest, GameLoginStepsOutsideTheClientModeReportSuccess) {
  cltClient tool(u"LoginTestWindow", window, nullptr, 1, 2);
  ASSERT_TRUE(tool.Init());
  EXPECT_TRUE(tool.OpenLoginDialog());
  EXPECT_TRUE(tool.EnterGame());
  EXPECT_EQ(tool.SendGameLogin(), 1);
  EXPECT_TRUE(tool.ResetLoginRetry());
  EXPECT_EQ(tool.GetLoginState(), cltLoginProcedure::kIdle);
}

TEST_F(LoginMessagesTest, OpenLoginDialogNeedsWorlds) {
  EXPECT_FALSE(client->OpenLoginDialog());
  Mgr().SetLoginState(cltLoginProcedure::kNoticeReceived);
  Front(1002, WorldListPayload({World{}}));
  front.worldListExists = false;
  EXPECT_FALSE(client->OpenLoginDialog());
  front.worldListExists = true;
  EXPECT_TRUE(client->OpenLoginDialog());
  // The client's own windows: the world list opens once.
  client->SetLoginFrontEnd(nullptr);
  EXPECT_TRUE(client->OpenLoginDialog());
  EXPECT_FALSE(client->OpenLoginDialog());
}

TEST_F(LoginMessagesTest, CharacterSelectionOpensWhenTheThreeSlotsAreFilled) {
  client->CharListEntry(0)[0] = 0;
  client->CharListEntry(1)[0] = 1;
  client->CharListEntry(2)[0] = 7;  // third slot not filled
  EXPECT_EQ(client->IsCharListReady(), 0);
  EXPECT_FALSE(front.charSelectShown);
  client->CharListEntry(2)[0] = 2;
  EXPECT_EQ(client->IsCharListReady(), 1);
  EXPECT_EQ(client->IsCharListReady(), 0);  // already shown
  EXPECT_EQ(client->CharListEntry(9), nullptr);
}

TEST_F(LoginMessagesTest, ResetLoginRetryClearsTheGuard) {
  client->SetReloginGuard(1, 10);
  EXPECT_TRUE(client->ResetLoginRetry());
  EXPECT_EQ(client->GetReloginGuard(), 0);
}

TEST_F(LoginMessagesTest, ReturnToLoginWithoutAGameSessionResetsAtOnce) {
  // A mode outside 0..3 resets the procedure and keeps the return step.
  const std::pair<std::int32_t, std::int32_t> modes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {-1, 1}};
  for (const auto& [mode, step] : modes) {
    Mgr().SetReturnStep(1);
    Mgr().SetLoginState(cltLoginProcedure::kWorldListReceived);
    client->SetGameState(5);
    client->ReturnToLogin(mode);
    EXPECT_EQ(Mgr().GetReturnStep(), step) << mode;
    EXPECT_EQ(LoginState(), cltLoginProcedure::kIdle);
    // A return to a world or into the game goes on at the login preparation.
    EXPECT_EQ(client->GetGameState(), mode == 2 || mode == 3 ? 2 : cltClient::kGameStateWaitLogin) << mode;
    EXPECT_EQ(front.Take(), (std::vector<std::string>{"reset-windows"}));
  }
}

}  // namespace
}  // namespace logintest
