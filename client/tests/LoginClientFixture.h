#pragma once
// A started client (window, login procedure, sessions, worker) with a
// recording front end, a scripted login server and game server on
// loopback, and a frame clock the test drives.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "client/login/cltLoginProcedure.h"
#include "client/tests/LoginTestSupport.h"
#include "net/ITZSession.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Thread.h"
#include "platform/Window.h"

namespace logintest {

inline std::intptr_t FixtureProcedure(platform::WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

class LoginClientFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      platform::WindowClass wc;
      wc.name = u"LoginTestWindow";
      wc.procedure = &FixtureProcedure;
      return platform::RegisterWindowClass(wc);
    }();
    ASSERT_TRUE(registered);
    LoadLoginTexts();
    platform::ClearMessageBoxLog();
    g_dwQuitRequestTime = 0;
    g_bWebLaunch = 0;
    ASSERT_TRUE(login.Start());
    ASSERT_TRUE(game.Start());
    window = platform::CreateAppWindow(u"LoginTestWindow", u"t", 0, 0x00CA0000u, 0, 0, 800, 600);
    ASSERT_NE(window, nullptr);
    client = std::make_unique<cltClient>(u"LoginTestWindow", window, nullptr, 2, 2);
    ASSERT_TRUE(client->Init());
    ASSERT_NE(client->GetLoginMgr(), nullptr);
    ASSERT_NE(client->GetLoginSession(), nullptr);
    client->SetLoginFrontEnd(&front);
    client->SetResetPauseMs(0);
    tablePath = WriteServerTable("127.0.0.1", "");
    client->SetServerIPTablePath(tablePath);
    client->SetLoginPortRange(login.Port(), 1);
    client->SetFrameStamps(now, 0);
  }

  void TearDown() override {
    client.reset();
    platform::DestroyAppWindow(window);
    platform::RemoveFile(tablePath);
    ITZSession::SetTickSource(nullptr);
    g_dwQuitRequestTime = 0;
  }

  cltLoginProcedure& Mgr() { return *client->GetLoginMgr(); }
  std::int32_t LoginState() { return client->GetLoginState(); }

  // One pass of the main loop's network step, `advanceMs` after the last.
  void Frame(std::uint32_t advanceMs = 16) {
    now += advanceMs;
    client->SetFrameStamps(now, advanceMs);
    client->NetworkOperation();
  }

  // Frames (1 ms of real time apart) until the condition holds.
  bool RunUntil(const std::function<bool()>& condition, std::uint32_t advanceMs = 16,
                std::uint32_t timeoutMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      Frame(advanceMs);
      if (condition()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      platform::SleepMs(1);
    }
  }

  // Runs a few frames over some real time, for "nothing happens" checks.
  void RunFor(std::uint32_t realMs, std::uint32_t advanceMs = 16) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (std::chrono::steady_clock::now() < end) {
      Frame(advanceMs);
      platform::SleepMs(2);
    }
  }

  // Login state 1 to an established, seeded login session.
  void ConnectAndSeed(std::uint8_t a = 0x21, std::uint8_t b = 0x5A) {
    Mgr().SetLoginState(cltLoginProcedure::kConnectWanted);
    ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kLoginConnected; }, 1001));
    ASSERT_TRUE(login.Accept(3000));
    ASSERT_TRUE(RunUntil([&] { return client->GetLoginSession()->GetState() == ITZSession::kEstablished; }));
    ASSERT_TRUE(login.SendLoginSeeds(a, b));
    ASSERT_TRUE(RunUntil([&] { return client->IsLoginReady(); }));
  }

  // Through an accepted login, the notice and a world list with one world
  // on the scripted game server.
  void ReachWorldList(std::uint16_t kind = 0, std::int16_t grade = 5) {
    ConnectAndSeed();
    LoginResult r;
    r.result = 1;
    r.account = 4711;
    r.grade = grade;
    r.loginKey = u"KEY0123456";
    r.webName = u"player@web";
    r.webText = u"token40";
    r.loginKind = 7;
    ASSERT_TRUE(login.SendResult(r));
    ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kAccepted; }));
    ASSERT_TRUE(login.SendNotice(u"Welcome"));
    ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kNoticeReceived; }));
    World w;
    w.id = 7;
    w.key = u"Alpha";
    w.address = u"127.0.0.1";
    w.port = game.Port();
    w.kind = kind;
    ASSERT_TRUE(login.SendWorldList({w}));
    ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kWorldListReceived; }));
  }

  // From the world list to a game session made ready by the hello.
  void ReachGameSession(std::int32_t heroUnique, std::uint8_t a, std::uint8_t b) {
    ASSERT_TRUE(Mgr().SelectWorldById(7));
    ASSERT_TRUE(client->EnterGame());
    ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kGameConnected; }));
    ASSERT_TRUE(game.Accept(3000));
    ASSERT_TRUE(RunUntil([&] { return client->GetGameSessionState() == ITZSession::kEstablished; }));
    ASSERT_TRUE(game.SendGameHello(heroUnique, a, b));
    ASSERT_TRUE(RunUntil([&] { return client->IsGameReady(); }));
  }

  platform::WindowHandle window = nullptr;
  std::unique_ptr<cltClient> client;
  RecordingFrontEnd front;
  ScriptedLoginServer login;
  ScriptedGameServer game;
  std::string tablePath;
  std::uint32_t now = 1000000;
};

}  // namespace logintest
