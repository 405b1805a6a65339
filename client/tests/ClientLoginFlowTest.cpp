// The login road over loopback: the client against a scripted login server
// and game server, from login state 0 to the game login message.
#include <atomic>
#include <cstring>

#include "client/tests/LoginClientFixture.h"
#include "net/cltMsg.h"

namespace logintest {
namespace {

std::int32_t I32(const std::vector<std::uint8_t>& p, std::size_t at) {
  return static_cast<std::int32_t>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) |
                                   (static_cast<std::uint32_t>(p[at + 3]) << 24));
}

std::u16string TextAt(const std::vector<std::uint8_t>& p, std::size_t at, std::size_t chars) {
  std::u16string out;
  for (std::size_t i = 0; i < chars; ++i) {
    const char16_t c = static_cast<char16_t>(p[at + 2 * i] | (p[at + 2 * i + 1] << 8));
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

using LoginFlowTest = LoginClientFixture;

TEST_F(LoginFlowTest, WalksTheLoginStatesFromIdleToTheGameLogin) {
  // State 0: no connection is wanted, nothing connects.
  RunFor(100, 1001);
  EXPECT_EQ(LoginState(), cltLoginProcedure::kIdle);
  EXPECT_FALSE(login.Accept(50));

  // 1 -> 2: the login session connects.
  Mgr().SetLoginState(cltLoginProcedure::kConnectWanted);
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kLoginConnected; }, 1001));
  EXPECT_TRUE(front.Has("status:N185"));
  EXPECT_STREQ(client->GetLoginSession()->LocalAddressText(), "127.0.0.1");
  ASSERT_TRUE(login.Accept(3000));
  ASSERT_TRUE(RunUntil([&] { return client->GetLoginSession()->GetState() == ITZSession::kEstablished; }));

  // Nothing goes to the login server before its seeds.
  const std::uint8_t request[4] = {1, 2, 3, 4};
  EXPECT_EQ(client->SendLoginMsg(cltMsg(1, 4, request)), 0);
  ASSERT_TRUE(login.SendLoginSeeds(0x33, 0xC4));
  ASSERT_TRUE(RunUntil([&] { return client->IsLoginReady(); }));

  // The login request (built by the login window's procedure) goes out
  // scrambled with the server's seeds.
  EXPECT_EQ(client->SendLoginMsg(cltMsg(1, 4, request)), 1);
  nettest::DecodedMessage got;
  ASSERT_TRUE(login.ReceiveNumber(1, got, 3000));
  EXPECT_TRUE(got.checkByteOk);
  EXPECT_EQ(got.payload, std::vector<std::uint8_t>(request, request + 4));

  // 2 -> 3: accepted.
  LoginResult r;
  r.result = 1;
  r.account = 4711;
  r.grade = 120;
  r.loginKey = u"KEY0123456";
  r.webName = u"player@web";
  r.webText = u"token40";
  r.loginKind = 12;
  front.Take();
  ASSERT_TRUE(login.SendResult(r));
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kAccepted; }));
  EXPECT_EQ(client->GetAccountNumber(), 4711);
  EXPECT_EQ(client->GetAccountGrade(), 120);
  EXPECT_TRUE(client->IsGrade100());
  EXPECT_EQ(client->GetLoginKey(), u"KEY0123456");
  EXPECT_EQ(client->GetWebLoginName(), u"player@web");
  EXPECT_EQ(client->GetLoginKind(), 12);
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"status:N185", "close-142-143"}));

  // 3 -> 4: the notice; the keep-alive pair follows on that frame.
  ASSERT_TRUE(login.SendNotice(u"Welcome"));
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kNoticeReceived; }));
  EXPECT_TRUE(front.Has("notice:Welcome"));
  nettest::DecodedMessage first;
  nettest::DecodedMessage second;
  ASSERT_TRUE(login.ReceiveMessage(first, 3000));
  ASSERT_TRUE(login.ReceiveMessage(second, 3000));
  EXPECT_EQ(first.number, 3);
  EXPECT_EQ(second.number, 2);
  EXPECT_TRUE(first.payload.empty());
  EXPECT_TRUE(second.checkByteOk);

  // 4 -> 5: the world list.
  World w;
  w.id = 7;
  w.key = u"Alpha";
  w.address = u"127.0.0.1";
  w.port = game.Port();
  w.kind = 4;  // level 100 and more only
  ASSERT_TRUE(login.SendWorldList({w}));
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kWorldListReceived; }));
  EXPECT_EQ(Mgr().GetWorldCount(), 1u);
  EXPECT_TRUE(client->OpenLoginDialog());
  EXPECT_FALSE(client->OpenLoginDialog());  // already shown

  // 5 -> 6: the world chosen.
  ASSERT_TRUE(Mgr().SelectWorldById(7));
  ASSERT_TRUE(client->EnterGame());
  EXPECT_EQ(LoginState(), cltLoginProcedure::kWorldChosen);
  EXPECT_TRUE(front.Has("hide-worlds"));
  EXPECT_TRUE(client->GetMinimapFlag());

  // 6 -> 7: the game session connects; without the queue the login
  // session is closed.
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kGameConnected; }));
  ASSERT_TRUE(game.Accept(3000));
  ASSERT_TRUE(RunUntil([&] { return client->GetLoginSession()->GetState() == ITZSession::kIdle; }));
  EXPECT_TRUE(login.WaitClientClosed(3000));
  ASSERT_TRUE(RunUntil([&] { return client->GetGameSessionState() == ITZSession::kEstablished; }));

  // The game login waits for the hello.
  EXPECT_EQ(client->SendGameLogin(), 0);
  EXPECT_EQ(LoginState(), cltLoginProcedure::kGameConnected);
  EXPECT_EQ(client->SendMsg(cltMsg(100, 0, nullptr)), 0);
  ASSERT_TRUE(game.SendGameHello(90210, 0x05, 0xEE));
  ASSERT_TRUE(RunUntil([&] { return client->IsGameReady(); }));
  EXPECT_EQ(client->GetHeroUnique(), 90210);
  EXPECT_TRUE(client->IsGameServerId(90210));
  EXPECT_FALSE(client->IsGameServerId(90211));
  // The hello is answered with the login check record (410).
  nettest::DecodedMessage loginCheck;
  ASSERT_TRUE(game.ReceiveMessage(loginCheck, 3000));
  EXPECT_EQ(loginCheck.number, 410);

  // 7 -> 8: message 409.
  client->SetLiteCheck(1);
  client->SetSetupCode(0x01020304);
  EXPECT_EQ(client->SendGameLogin(), 1);
  EXPECT_EQ(LoginState(), cltLoginProcedure::kGameLoginSent);
  nettest::DecodedMessage gameLogin;
  ASSERT_TRUE(game.ReceiveMessage(gameLogin, 3000));
  EXPECT_EQ(gameLogin.number, 409);
  EXPECT_TRUE(gameLogin.checkByteOk);
  ASSERT_EQ(gameLogin.payload.size(), 288u);
  const std::vector<std::uint8_t>& p = gameLogin.payload;
  EXPECT_EQ(I32(p, 0), 4711);
  EXPECT_EQ(TextAt(p, 4, 64), u"player@web");
  EXPECT_EQ(TextAt(p, 132, 40), u"token40");
  EXPECT_EQ(p[212], 1);
  EXPECT_EQ(p[213], 12);
  EXPECT_EQ(TextAt(p, 214, 24), client->GetAdapterText());
  EXPECT_EQ(TextAt(p, 262, 10), u"KEY0123456");
  EXPECT_EQ(I32(p, 284), 0x01020304);
}

TEST_F(LoginFlowTest, KeepAliveEveryThirtySecondsFromTheNotice) {
  ConnectAndSeed();
  // Before the notice nothing is sent.
  RunFor(100);
  nettest::DecodedMessage m;
  EXPECT_FALSE(login.ReceiveMessage(m, 100));

  ASSERT_TRUE(login.SendNotice(u"hi"));
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kNoticeReceived; }));
  ASSERT_TRUE(login.ReceiveMessage(m, 2000));
  EXPECT_EQ(m.number, 3);
  ASSERT_TRUE(login.ReceiveMessage(m, 2000));
  EXPECT_EQ(m.number, 2);

  // 29.9 seconds later: nothing; at 30 seconds the next pair.
  Frame(29900);
  EXPECT_FALSE(login.ReceiveMessage(m, 150));
  Frame(100);
  ASSERT_TRUE(login.ReceiveMessage(m, 2000));
  EXPECT_EQ(m.number, 3);
  ASSERT_TRUE(login.ReceiveMessage(m, 2000));
  EXPECT_EQ(m.number, 2);
}

// The session clock of the retry test follows the test's frame clock.
std::atomic<std::uint32_t> g_sessionClock{0};
std::uint32_t SessionClock() { return g_sessionClock.load(); }

TEST_F(LoginFlowTest, RetriesEverySecondOnThePrimaryThenTheAlternativeAddress) {
  // Nobody listens on 127.0.0.3 and 127.0.0.4: every try fails.
  struct Case {
    const char* alternative;
    // The address in use at 1, 5, 9, 12, 15, 19 and 24 seconds. A refused
    // connect may end only on the next try, so the checks keep a try's
    // distance from the switches at 10 and 20 seconds.
    const char* expected[7];
  };
  const Case cases[] = {
      {"127.0.0.4",
       {"127.0.0.3", "127.0.0.3", "127.0.0.3", "127.0.0.4", "127.0.0.4", "127.0.0.4", "127.0.0.3"}},
      {"", {"127.0.0.3", "127.0.0.3", "127.0.0.3", "127.0.0.3", "127.0.0.3", "127.0.0.3", "127.0.0.3"}},
  };
  const std::uint32_t seconds[7] = {1, 5, 9, 12, 15, 19, 24};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alternative);
    client.reset();
    client = std::make_unique<cltClient>(u"LoginTestWindow", window, nullptr, 2, 2);
    ASSERT_TRUE(client->Init());
    client->SetLoginFrontEnd(&front);
    const std::string path = WriteServerTable("127.0.0.3", c.alternative);
    client->SetServerIPTablePath(path);
    client->SetLoginPortRange(login.Port(), 1);
    ITZSession::SetTickSource(&SessionClock);

    const std::uint32_t start = now;
    g_sessionClock = start;
    Frame(0);  // the cycle starts here
    Mgr().SetLoginState(cltLoginProcedure::kConnectWanted);
    int tries = 0;
    std::size_t next = 0;
    // Frames 100 ms apart for 24 seconds.
    for (std::uint32_t t = 100; t <= 24000; t += 100) {
      g_sessionClock = start + t;
      front.Take();
      Frame(100);
      platform::SleepMs(1);
      const std::vector<std::string> shown = front.Take();
      for (const std::string& line : shown) {
        if (line == "status:N186") ++tries;
      }
      if (next < 7 && t == seconds[next] * 1000) {
        EXPECT_STREQ(client->GetLoginSession()->HostText(), c.expected[next]) << "at " << t;
        ++next;
      }
    }
    EXPECT_EQ(next, 7u);
    // A try whenever more than 1000 ms passed since the last: at 100, 1200,
    // 2300, ... 23200 ms.
    EXPECT_EQ(tries, 22);
    EXPECT_EQ(LoginState(), cltLoginProcedure::kConnectWanted);
    ITZSession::SetTickSource(nullptr);
    platform::RemoveFile(path);
  }
}

TEST_F(LoginFlowTest, AMissingServerTableIsReportedAndTriedAgain) {
  client->SetServerIPTablePath(tablePath + ".missing");
  Mgr().SetLoginState(cltLoginProcedure::kConnectWanted);
  Frame(1001);
  Frame(500);
  Frame(501);
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"status:N187", "status:N187"}));
  EXPECT_EQ(LoginState(), cltLoginProcedure::kConnectWanted);
}

TEST_F(LoginFlowTest, ALostLoginConnectionSendsTheLoginBackToIdle) {
  ReachWorldList();
  login.CloseClient();
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kIdle; }));
  // Idle stays idle: no new connection until the player asks again.
  RunFor(100, 1001);
  EXPECT_FALSE(login.Accept(50));
}

TEST_F(LoginFlowTest, AFrameWithABadLengthClosesTheLoginConnection) {
  ConnectAndSeed();
  ASSERT_TRUE(login.SendRaw(nettest::ServerFrameDecoder::MakeRawFrame(65000, 1000, {1, 2, 3})));
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kIdle; }));
  EXPECT_TRUE(login.WaitClientClosed(3000));
}

TEST_F(LoginFlowTest, ARefusalThatEndsTheSessionClosesIt) {
  ConnectAndSeed();
  client->SetReloginGuard(1, 1234);
  LoginResult r;
  r.result = -12;
  ASSERT_TRUE(login.SendResult(r));
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kIdle; }));
  EXPECT_TRUE(login.WaitClientClosed(3000));
  EXPECT_TRUE(front.Has("status:M706"));
  EXPECT_TRUE(front.Has("clear-pending"));
  EXPECT_EQ(client->GetReloginGuard(), 0);
}

TEST_F(LoginFlowTest, WhileQueuedTheLoginSessionReportsTheWorldAndStaysOpen) {
  ReachWorldList();
  front.chosenWorld = 7;
  // The queue answer: position 12.
  ASSERT_TRUE(login.SendMessage(1009, Payload(6).I32(0, 12).U8(4, 3).U8(5, 0).Bytes()));
  ASSERT_TRUE(RunUntil([&] { return Mgr().GetQueueFlag(); }));
  EXPECT_TRUE(front.Has("queue:12@" + std::to_string(now)));
  EXPECT_EQ(client->GetQueueRecord().set, 1);
  EXPECT_EQ(client->GetQueueRecord().first, 3);

  ASSERT_TRUE(Mgr().SelectWorldById(7));
  ASSERT_TRUE(client->EnterGame());
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kGameConnected; }));
  ASSERT_TRUE(game.Accept(3000));
  ASSERT_TRUE(RunUntil([&] { return Mgr().GetQueueReportFlag(); }));
  nettest::DecodedMessage report;
  ASSERT_TRUE(login.ReceiveNumber(12, report, 3000));
  EXPECT_EQ(report.payload, (std::vector<std::uint8_t>{7, 0}));

  // Past state 7 the login step still runs while queued: keep-alives go on.
  ASSERT_TRUE(RunUntil([&] { return client->GetGameSessionState() == ITZSession::kEstablished; }));
  ASSERT_TRUE(game.SendGameHello(5, 1, 2));
  ASSERT_TRUE(RunUntil([&] { return client->IsGameReady(); }));
  ASSERT_EQ(client->SendGameLogin(), 1);
  Frame(30000);
  nettest::DecodedMessage keepAlive;
  ASSERT_TRUE(login.ReceiveNumber(3, keepAlive, 3000));

  // The queue ends: window closed, flag cleared, login session closed.
  ASSERT_TRUE(login.SendMessage(1011, {}));
  ASSERT_TRUE(RunUntil([&] { return !Mgr().GetQueueFlag(); }));
  EXPECT_TRUE(login.WaitClientClosed(3000));
  EXPECT_TRUE(front.Has("close-queue"));
}

TEST_F(LoginFlowTest, ReturnToLoginAsksTheGameServerFirstThenResetsOnItsClose) {
  ReachWorldList();
  ReachGameSession(77, 9, 8);
  ASSERT_EQ(client->SendGameLogin(), 1);
  client->SetGameState(cltClient::kGameStateInWorld);
  client->CharListEntry(0)[0] = 0;
  client->CharListEntry(1)[0] = 1;
  client->CharListEntry(2)[0] = 2;
  front.Take();

  // While the game session is up only message 333 goes out.
  client->ReturnToLogin(2);
  nettest::DecodedMessage leave;
  ASSERT_TRUE(game.ReceiveNumber(333, leave, 3000));
  EXPECT_EQ(leave.payload, (std::vector<std::uint8_t>{2, 0, 0, 0}));
  EXPECT_EQ(LoginState(), cltLoginProcedure::kGameLoginSent);
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateInWorld);
  EXPECT_TRUE(client->IsGameReady());
  EXPECT_TRUE(front.Take().empty());

  // The server closes; now the return resets everything.
  game.CloseClient();
  ASSERT_TRUE(RunUntil([&] { return client->GetGameSessionState() == ITZSession::kIdle; }));
  client->ReturnToLogin(2);
  EXPECT_EQ(LoginState(), cltLoginProcedure::kIdle);
  // A return to a world goes on at the login preparation.
  EXPECT_EQ(client->GetGameState(), 2);
  EXPECT_FALSE(client->IsGameReady());
  EXPECT_FALSE(client->IsLoginReady());
  EXPECT_EQ(client->GetAccountNumber(), 0);
  EXPECT_TRUE(client->GetWebLoginName().empty());
  EXPECT_EQ(client->CharListEntry(1)[0], 0);
  EXPECT_EQ(Mgr().GetReturnStep(), 2);
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"reset-windows"}));

  // A new login starts from the beginning on a fresh connection.
  ConnectAndSeed(1, 2);
  EXPECT_EQ(LoginState(), cltLoginProcedure::kLoginConnected);
}

}  // namespace
}  // namespace logintest
