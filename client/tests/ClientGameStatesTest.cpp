// The game states, the client's services, the battle glue, the drawing
// passes and the input step, on a started client with the scripted login
// and game servers on loopback.
#include <array>
#include <cstring>
#include <memory>

#include "client/login/cltDUILoginFrontEnd.h"
#include "client/net/HostNetworkInfo.h"
#include "client/tests/FrameStepDoubles.h"
#include "client/tests/LoginClientFixture.h"
#include "game/battle/cltBattleManagerClient.h"
#include "game/char/cltCharManager.h"
#include "game/map/cltMapManager.h"
#include "net/cltMsg.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "presentation/NDInput.h"
#include "presentation/NScreenTextureDraw.h"
#include "presentation/cltClientConfig.h"
#include "presentation/cltMusic.h"
#include "presentation/cltTextMotion.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/services/cltCursor.h"
#include "ui/toolkit/CDUIDialog.h"

namespace logintest {
namespace {

std::u16string TextAt(const std::vector<std::uint8_t>& p, std::size_t at, std::size_t chars) {
  std::u16string out;
  for (std::size_t i = 0; i < chars && at + 2 * i + 1 < p.size(); ++i) {
    const char16_t c = static_cast<char16_t>(p[at + 2 * i] | (p[at + 2 * i + 1] << 8));
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

class GameStatesTest : public LoginClientFixture {
 protected:
  // One pass of the main loop: the network step, then the game logic.
  void Pass(std::uint32_t advanceMs = 16) {
    Frame(advanceMs);
    client->UpdateGameLogic();
  }
  bool PassUntil(const std::function<bool()>& condition, std::uint32_t advanceMs = 16) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
    for (;;) {
      Pass(advanceMs);
      if (condition()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      platform::SleepMs(1);
    }
  }
  cltDUIManager& Dui() { return *client->GetDuiManager(); }
};

TEST_F(GameStatesTest, TheGameStatesWalkTheLoginRoadToTheWorld) {
#ifndef _WIN32
  SetAdapterTable({AdapterEntry{"127.0.0.1", {0x00, 0x1A, 0x2B, 0x3C, 0xD4, 0xE5}}});
#endif
  client->SetGameState(2);
  client->SetReloginGuard(1, 5);
  Pass();
  EXPECT_EQ(client->GetGameState(), 3);
  EXPECT_EQ(client->GetReloginGuard(), 0);

  // State 3 runs the login step: OK in the login window asks for the
  // connection, the login request goes out once the key message came.
  front.PressLogin(u"player", u"abc", 0);
  Pass();
  EXPECT_EQ(LoginState(), cltLoginProcedure::kConnectWanted);
  ASSERT_TRUE(PassUntil([&] { return LoginState() == cltLoginProcedure::kLoginConnected; }, 1001));
  ASSERT_TRUE(login.Accept(3000));
  ASSERT_TRUE(PassUntil([&] { return client->GetLoginSession()->GetState() == ITZSession::kEstablished; }));
  ASSERT_TRUE(login.SendLoginSeeds(0x10, 0x20));
  ASSERT_TRUE(PassUntil([&] { return Mgr().IsLoginRequestSent(); }));
  nettest::DecodedMessage request;
  ASSERT_TRUE(login.ReceiveNumber(1, request, 3000));
  EXPECT_EQ(request.plain.size(), 4875u);
  EXPECT_EQ(TextAt(request.payload, 0, 64), u"player");
  EXPECT_EQ(TextAt(request.payload, 128, 40), u"900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(front.Has("login:N203"));
  EXPECT_EQ(client->GetGameState(), 3);
  LoginResult r;
  r.result = 1;
  r.account = 31;
  r.loginKey = u"KEYKEYKEY1";
  ASSERT_TRUE(login.SendResult(r));
  // The accepted login asks for the world list.
  ASSERT_TRUE(PassUntil([&] { return Mgr().IsWorldListRequestSent(); }));
  nettest::DecodedMessage worldRequest;
  ASSERT_TRUE(login.ReceiveNumber(2, worldRequest, 3000));
  EXPECT_EQ(worldRequest.plain.size(), 5u);
  EXPECT_EQ(client->GetGameState(), 3);
  // The notice ends the login step: message 8, the login window hidden.
  ASSERT_TRUE(login.SendNotice(u"hi"));
  ASSERT_TRUE(PassUntil([&] { return client->GetGameState() == 4; }));
  nettest::DecodedMessage done;
  ASSERT_TRUE(login.ReceiveNumber(8, done, 3000));
  EXPECT_TRUE(front.Has("hide-login"));

  // State 4 waits for worlds to open the world list.
  Pass();
  EXPECT_EQ(client->GetGameState(), 4);
  World w;
  w.id = 9;
  w.key = u"Nine";
  w.address = u"127.0.0.1";
  w.port = game.Port();
  ASSERT_TRUE(login.SendWorldList({w}));
  ASSERT_TRUE(PassUntil([&] { return client->GetGameState() == 5; }));
  EXPECT_TRUE(front.worldListShown);

  // A chosen world: the game connection, the hello, the game login.
  ASSERT_TRUE(Mgr().SelectWorldById(9));
  ASSERT_TRUE(PassUntil([&] { return client->GetGameState() == 7; }));
  ASSERT_TRUE(PassUntil([&] { return LoginState() == cltLoginProcedure::kGameConnected; }));
  ASSERT_TRUE(game.Accept(3000));
  ASSERT_TRUE(PassUntil([&] { return client->GetGameSessionState() == ITZSession::kEstablished; }));
  Pass();
  EXPECT_EQ(client->GetGameState(), 7);  // nothing before the hello
  ASSERT_TRUE(game.SendGameHello(4242, 3, 4));
  ASSERT_TRUE(PassUntil([&] { return client->GetGameState() == 8; }));
  nettest::DecodedMessage gameLogin;
  ASSERT_TRUE(game.ReceiveNumber(409, gameLogin, 3000));
  EXPECT_EQ(gameLogin.plain.size(), 293u);
  ASSERT_EQ(gameLogin.payload.size(), 288u);
  const std::u16string adapter = TextAt(gameLogin.payload, 214, 24);
#ifndef _WIN32
  EXPECT_EQ(adapter, u"001A2B3CD4E5");
  SetAdapterTable({});
#endif
  ASSERT_EQ(adapter.size(), 12u);
  for (char16_t c : adapter) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
  const auto& p = gameLogin.payload;
  EXPECT_EQ(static_cast<std::int32_t>(p[284] | (p[285] << 8) | (p[286] << 16) | (p[287] << 24)),
            client->GetSetupCode());

  // Two of three character slots keep the selection shut.
  client->CharListEntry(0)[0] = 0;
  client->CharListEntry(1)[0] = 1;
  Pass();
  EXPECT_EQ(client->GetGameState(), 8);
  client->CharListEntry(2)[0] = 2;
  Pass();
  EXPECT_EQ(client->GetGameState(), 9);
  EXPECT_TRUE(client->GetScreenTexture()->IsShown(7));
  EXPECT_FLOAT_EQ(client->GetScreenTexture()->GetAlpha(7), 0.75f);
  Pass();
  EXPECT_EQ(client->GetGameState(), 9);
  Mgr().RequestEnterGame();
  Pass();
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateInWorld);
  EXPECT_FALSE(client->GetScreenTexture()->IsShown(7));

  // In the world: the login windows go; message 338 every 40 s.
  client->CreateDialog(33, 0);
  Dui().GetDialogById(33)->SetVisibleFlag(true);
  Pass();
  EXPECT_TRUE(client->IsInWorld());
  EXPECT_FALSE(Dui().IsDialogShown(33));
  // The keep-alive time was stamped on the first frame of login state 7,
  // before the hello made the session ready (that one was dropped).
  nettest::DecodedMessage keepAlive;
  Pass(40000);
  ASSERT_TRUE(game.ReceiveNumber(338, keepAlive, 3000));
  EXPECT_EQ(keepAlive.plain.size(), 5u);
  Pass(39000);
  Pass(999);
  EXPECT_FALSE(game.ReceiveNumber(338, keepAlive, 200));
  Pass(2);
  ASSERT_TRUE(game.ReceiveNumber(338, keepAlive, 3000));

  // The hero vanishes while the game session is up: only message 333 goes
  // out, and the notice of MessageBox 590/591 is shown.
  front.Take();
  client->ClientAction2();
  nettest::DecodedMessage leave;
  ASSERT_TRUE(game.ReceiveNumber(333, leave, 3000));
  EXPECT_EQ(leave.plain.size(), 9u);
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"notify:M590|M591"}));
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateInWorld);

  // A hero present: nothing.
  client->pclCM->GetIDManager().AddChar(cltCharManager::kHeroID, 1, true);
  client->ClientAction2();
  EXPECT_TRUE(front.Take().empty());
}

TEST_F(GameStatesTest, OneWorldStepRunsTheDialogsAndTheCursor) {
  ShownCursors system;
  ClientCursorSwap swap(*client, &system);
  // Stored through SetDialog the window stays the test's own.
  auto dialog = std::make_unique<CountingDialog>();
  dialog->EnableAction(true);
  Dui().SetDialog(200, dialog.get());

  now += 5000;
  client->SetFrameStamps(now, 5000);
  client->ClientAction2();
  EXPECT_EQ(dialog->actions, 1);
  // The first step shows the normal cursor the cursor object asks for.
  EXPECT_EQ(client->pclCursor->GetCurrent(), 1);
  ASSERT_EQ(system.shown.size(), 1u);
  EXPECT_EQ(system.shown[0], client->pclCursor->GetHandle(1));

  // Within the dialog's second nothing runs again; a new kind is shown by
  // the next step.
  client->pclCursor->SetMode(2);
  now += 500;
  client->SetFrameStamps(now, 500);
  client->ClientAction2();
  EXPECT_EQ(dialog->actions, 1);
  ASSERT_EQ(system.shown.size(), 2u);
  EXPECT_EQ(system.shown[1], client->pclCursor->GetHandle(2));
  now += 501;
  client->SetFrameStamps(now, 501);
  client->ClientAction2();
  EXPECT_EQ(dialog->actions, 2);
  EXPECT_EQ(system.shown.size(), 2u);
  Dui().ClearDialog(200);
}

TEST_F(GameStatesTest, TheClientsOwnWindowsCarryTheLoginRoad) {
  client->SetLoginFrontEnd(nullptr);
  auto* own = dynamic_cast<cltDUILoginFrontEnd*>(client->GetLoginFrontEnd());
  ASSERT_NE(own, nullptr);
  ReachWorldList();
  EXPECT_EQ(own->GetStatus(), u"N185");
  EXPECT_EQ(own->GetNotice(), u"Welcome");
  EXPECT_TRUE(Dui().IsDialogShown(36));

  client->SetGameState(4);
  client->UpdateGameLogic();
  EXPECT_EQ(client->GetGameState(), 5);
  EXPECT_TRUE(Dui().IsDialogShown(31));
  ASSERT_EQ(own->WorldRowCount(), 1u);
  EXPECT_EQ(own->WorldRowName(0), u"Alpha");

  // A queue place opens the queue window.
  ASSERT_TRUE(login.SendMessage(1009, Payload(6).I32(0, 40).U8(4, 0).U8(5, 0).Bytes()));
  ASSERT_TRUE(RunUntil([&] { return Mgr().GetQueueFlag(); }));
  EXPECT_TRUE(Dui().IsDialogShown(484));
  EXPECT_EQ(own->GetQueuePosition(), 40);

  // Three filled slots open the character selection once.
  for (std::uint8_t slot = 0; slot < 3; ++slot) client->CharListEntry(slot)[0] = slot;
  EXPECT_EQ(client->IsCharListReady(), 1);
  EXPECT_TRUE(Dui().IsDialogShown(34));
  EXPECT_EQ(client->IsCharListReady(), 0);
}

TEST_F(GameStatesTest, AVanishedHeroWithoutGameSessionResetsToTheLoginWindows) {
  client->SetGameState(cltClient::kGameStateInWorld);
  client->SetLogoutExpected(true);
  for (int id : {33, 31, 34}) client->CreateDialog(id, 0);
  Dui().CloseDialog(33);  // hidden
  front.Take();
  client->ClientAction2();
  // The reset ran: state 1, login state 0, no notice (the logout was expected).
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateWaitLogin);
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"reset-windows"}));
  for (int id : {33, 31, 34, 35, 37}) EXPECT_NE(Dui().GetDialogById(id), nullptr) << id;
}

TEST_F(GameStatesTest, TheCountdownEndsAtTheLoginScreen) {
  client->pclCM->GetIDManager().AddChar(cltCharManager::kHeroID, 1, true);
  client->SetGameState(cltClient::kGameStateInWorld);
  client->StartCountdown(2);
  const std::pair<std::uint32_t, std::int32_t> steps[] = {{999, 2}, {1, 1}, {500, 1}, {500, 0}, {1, 0}};
  for (const auto& [advance, left] : steps) {
    now += advance;
    client->SetFrameStamps(now, advance);
    client->ClientAction2();
    EXPECT_EQ(client->GetCountdown(), left) << advance;
  }
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateInWorld);
  now += 1000;
  client->SetFrameStamps(now, 1000);
  client->ClientAction2();
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateWaitLogin);
}

TEST_F(GameStatesTest, RandomVoicesComeFromTheChosenGroup) {
  cltMusic& music = *client->GetMusic();
  music.SetVoiceGroup(0, {{"zero.ogg"}, 0});
  music.SetVoiceGroup(4, {{"a.ogg", "b.ogg", "c.ogg"}, 5});
  music.SetVoiceGroup(7, {{"seven.ogg"}, 2});
  music.SetVoiceGroup(8, {{"seven.ogg"}, 9});
  music.SetVoiceGroup(20, {{"battle.ogg"}, 3});
  client->pclMapManager->SetSoundGroup(12, 7);
  client->pclMapManager->SetSoundGroup(13, -5);

  // A positive group is taken as it is; the name is one of its names.
  client->PlayRandomVoice(12, 4);
  EXPECT_TRUE(music.GetVoiceName() == "a.ogg" || music.GetVoiceName() == "b.ogg" ||
              music.GetVoiceName() == "c.ogg")
      << music.GetVoiceName();
  EXPECT_EQ(music.GetVoiceFlag(), 5);
  EXPECT_EQ(client->GetLastVoiceGroup(), 4);

  struct Case {
    std::int32_t map;
    std::int32_t group;
    std::int32_t battle;
    const char* voice;
    std::uint8_t flag;
    std::int32_t lastGroup;
  };
  const Case cases[] = {
      {12, 0, -1, "seven.ogg", 2, 7},   // the map's group
      {-1, 0, -1, "seven.ogg", 2, 7},   // a negative map index keeps the last group
      {13, -1, -1, "zero.ogg", 0, 0},   // a negative group is 0
      {2000, 0, -1, "zero.ogg", 0, 0},  // a map outside 0..1999 has group -1, so 0
      {12, 0, 3, "battle.ogg", 3, 20},  // in a battle: group 20
      {12, 7, 3, "seven.ogg", 2, 7},    // a given group wins over the battle
      {0, 8, -1, "seven.ogg", 2, 8},    // the name already playing is left alone
      {0, 55, -1, "seven.ogg", 2, 55},  // a group without names plays nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voice);
    client->Hero().battleIndex = c.battle;
    client->PlayRandomVoice(c.map, c.group);
    EXPECT_EQ(music.GetVoiceName(), c.voice);
    EXPECT_EQ(music.GetVoiceFlag(), c.flag);
    EXPECT_EQ(client->GetLastVoiceGroup(), c.lastGroup);
  }
  client->Hero().battleIndex = -1;

  // The credit roll stops the channel first, then plays its group.
  music.SetVoiceGroup(90, {{"credit.ogg"}, 1});
  client->PlayCreditVoiceA();
  EXPECT_EQ(music.GetVoiceName(), "credit.ogg");
  client->PlayCreditVoiceB();
  EXPECT_FALSE(music.IsVoicePlaying());
  EXPECT_EQ(client->GetLastVoiceGroup(), 10);
}

TEST_F(GameStatesTest, TheMapsAmbientSoundStartsEveryTwoHundredFramesOnASilentChannel) {
  cltMusic& music = *client->GetMusic();
  music.SetAmbientGroup(7, {{"wind.ogg"}, 6});
  music.SetVoiceGroup(7, {{"voice.ogg"}, 2});
  client->pclMapManager->SetSoundGroup(12, 7);
  client->pclMapManager->SetCurrentMap(12);
  client->pclCM->GetIDManager().AddChar(cltCharManager::kHeroID, 1, true);
  client->SetGameState(cltClient::kGameStateInWorld);
  client->UpdateGameLogic();
  ASSERT_TRUE(client->IsInWorld());

  const std::pair<std::uint32_t, bool> frames[] = {{199, false}, {200, true}};
  for (const auto& [frame, plays] : frames) {
    SCOPED_TRACE(frame);
    music.StopVoice();
    client->SetFrameCounter(frame);
    client->ClientAction2();
    EXPECT_EQ(music.IsVoicePlaying(), plays);
  }
  // The ambient table, not the voice table, with the flag 1.
  EXPECT_EQ(music.GetVoiceName(), "wind.ogg");
  EXPECT_EQ(music.GetVoiceFlag(), 1);
  // A channel that still plays is left alone.
  music.PlayVoice("talk.ogg", 4);
  client->SetFrameCounter(400);
  client->ClientAction2();
  EXPECT_EQ(music.GetVoiceName(), "talk.ogg");
  // Frame 200 itself is above 100, frame 0 is not.
  music.StopVoice();
  client->SetFrameCounter(0);
  client->ClientAction2();
  EXPECT_FALSE(music.IsVoicePlaying());
}

TEST_F(GameStatesTest, ScreenshotsAreNamedByTheClockAndReportedOnce) {
  platform::DateTime when{};
  when.year = 2026;
  when.month = 3;
  when.day = 7;
  when.hour = 9;
  when.minute = 5;
  when.second = 4;
  when.milliseconds = 42;
  EXPECT_EQ(cltClient::MakeScreenshotName(when), u"ScreenShot\\Verimonde_20260307_090504042.jpg");

  // Without a saver nothing is requested and nothing is reported.
  EXPECT_FALSE(client->RequestScreenshot());
  EXPECT_FALSE(client->GetScreenshotFlag());
  front.Take();
  client->ReportScreenshot();
  EXPECT_TRUE(front.Take().empty());

  // A saver that refuses leaves the flag down as well.
  std::vector<std::string> paths;
  bool accept = false;
  client->SetScreenshotSaver([&](const std::string& path) {
    paths.push_back(path);
    return accept;
  });
  EXPECT_FALSE(client->RequestScreenshot());
  EXPECT_FALSE(client->GetScreenshotFlag());

  accept = true;
  ASSERT_TRUE(client->RequestScreenshot());
  EXPECT_TRUE(client->GetScreenshotFlag());
  ASSERT_EQ(paths.size(), 2u);
  const std::string name = platform::Utf16ToUtf8(client->GetScreenshotName());
  EXPECT_EQ(name.rfind("ScreenShot\\Verimonde_", 0), 0u) << name;
  EXPECT_EQ(name.size(), std::string("ScreenShot\\Verimonde_20260307_090504042.jpg").size());
  EXPECT_NE(paths[1].find(name.substr(11)), std::string::npos) << paths[1];

  // The text names the current folder and the screenshot; a conversion
  // without a value of its kind stays as it stands.
  client->ReportScreenshot();
  EXPECT_EQ(front.Take(), (std::vector<std::string>{"notify:M219|saved " + platform::CurrentDirectory() +
                                                    "|" + name + " %d"}));
  EXPECT_FALSE(client->GetScreenshotFlag());
  EXPECT_TRUE(client->GetScreenshotName().empty());
  client->ReportScreenshot();
  EXPECT_TRUE(front.Take().empty());
}

TEST_F(GameStatesTest, TheClosingStateDestroysTheMainWindow) {
  client->SetGameState(cltClient::kGameStateClosing);
  ASSERT_TRUE(platform::IsAppWindow(window));
  client->UpdateGameLogic();
  EXPECT_FALSE(platform::IsAppWindow(window));
  window = nullptr;
}

TEST_F(GameStatesTest, TheLogoFadesInFiftyStepsAndOutInTwentyFive) {
  ASSERT_EQ(client->GetGameState(), cltClient::kGameStateLogo);
  client->UpdatePreGameLogic();
  // The options' first byte is set: sound effect 32 plays once.
  EXPECT_EQ(client->GetMusic()->GetLastPlayed(), 32);
  EXPECT_EQ(client->GetMusic()->GetPlayedCount(), 1u);
  EXPECT_TRUE(client->GetScreenTexture()->IsShown(23));
  // The installation's logo (400 by 160) sits in the middle of 1024 by 768.
  const NScreenTextureDraw::Slot* logo = client->GetScreenTexture()->GetSlot(24);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->drawWidth, 400);
  EXPECT_EQ(logo->x, 312);
  EXPECT_EQ(logo->y, 304);
  // A step comes only when more than 20 ms passed since the last one.
  now += 20;
  client->SetFrameStamps(now, 20);
  client->UpdatePreGameLogic();
  EXPECT_EQ(client->GetLogoSteps(), 0u);
  now += 1;
  client->SetFrameStamps(now, 1);
  client->UpdatePreGameLogic();
  EXPECT_EQ(client->GetLogoSteps(), 1u);
  std::uint32_t up = 0;
  while (client->GetLogoFlag() && client->GetLogoSteps() < 200) {
    now += 21;
    client->SetFrameStamps(now, 21);
    client->UpdatePreGameLogic();
    if (client->GetLogoAlpha() > 0.99f && up == 0) up = client->GetLogoSteps();
  }
  EXPECT_EQ(up, 50u);  // 0.02 a step
  EXPECT_EQ(client->GetLogoSteps(), 75u);
  EXPECT_FALSE(client->GetScreenTexture()->IsShown(24));
  EXPECT_EQ(client->GetMusic()->GetPlayedCount(), 1u);

  // The quarter pictures stay 4 s, then the options apply and state 1 begins.
  client->UpdateGameLogic();
  EXPECT_TRUE(client->GetScreenTexture()->IsShown(25));
  EXPECT_EQ(client->GetScreenTexture()->GetSlot(28)->x, 512);
  EXPECT_EQ(client->GetScreenTexture()->GetSlot(28)->drawHeight, 384);
  now += 4000;
  client->SetFrameStamps(now, 4000);
  client->UpdateGameLogic();
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateLogo);
  now += 1;
  client->SetFrameStamps(now, 1);
  client->UpdateGameLogic();
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateWaitLogin);
  EXPECT_FALSE(client->GetScreenTexture()->IsShown(25));
  EXPECT_EQ(client->GetConfig()->GetApplyCount(), 1u);
}

TEST_F(GameStatesTest, LoginTriesUsePorts5300To5319) {
  client->SetLoginPortRange(cltClient::kLoginPortBase, cltClient::kLoginPortSpan);
  Mgr().SetLoginState(cltLoginProcedure::kConnectWanted);
  std::vector<bool> seen(20, false);
  for (int i = 0; i < 200; ++i) {
    // Nothing listens there on most machines; a try that connects ends the loop.
    Frame(1001);
    const std::uint16_t port = client->GetLastLoginPort();
    ASSERT_GE(port, 5300);
    ASSERT_LE(port, 5319);
    seen[port - 5300] = true;
    if (LoginState() != cltLoginProcedure::kConnectWanted) break;
  }
  int distinct = 0;
  for (bool s : seen) distinct += s ? 1 : 0;
  EXPECT_GT(distinct, 1);
}

TEST_F(GameStatesTest, RefusedStepsLeadToTheClosingState) {
  client->SetGameState(3);
  Mgr().RequestQuit();
  client->UpdateGameLogic();
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateClosing);
  // Level 99 cannot enter a world of status 4, 6 or 7: state 6 stays.
  for (std::uint16_t kind : {4, 6, 7, 5, 9}) {
    Mgr().Reset();
    World w;
    w.id = 1;
    w.kind = kind;
    const auto list = WorldListPayload({w});
    ASSERT_TRUE(Mgr().StoreWorldList(list.data(), list.size()));
    ASSERT_TRUE(Mgr().SelectWorldById(1));
    client->SetGameState(6);
    client->UpdateGameLogic();
    EXPECT_EQ(client->GetGameState(), 6) << kind;
    EXPECT_NE(LoginState(), cltLoginProcedure::kWorldChosen) << kind;
  }
}

TEST_F(GameStatesTest, QueueEnterNowClosesTheLoginSessionAtTheGameConnection) {
  ReachWorldList();
  front.chosenWorld = 7;
  // -101 with the enter flag: the world is entered, the client is not queued.
  ASSERT_TRUE(login.SendMessage(1009, Payload(6).I32(0, -101).U8(4, 1).U8(5, 1).Bytes()));
  ASSERT_TRUE(RunUntil([&] { return front.Has("enter-now"); }));
  EXPECT_FALSE(Mgr().GetQueueFlag());
  ASSERT_TRUE(login.SendMessage(1009, Payload(6).I32(0, -102).U8(4, 1).U8(5, 0).Bytes()));
  ASSERT_TRUE(RunUntil([&] { return front.Has("notify:I2710|I2996"); }));
  EXPECT_FALSE(Mgr().GetQueueFlag());
  ASSERT_TRUE(Mgr().SelectWorldById(7));
  ASSERT_TRUE(client->EnterGame());
  ASSERT_TRUE(RunUntil([&] { return LoginState() == cltLoginProcedure::kGameConnected; }));
  ASSERT_TRUE(game.Accept(3000));
  ASSERT_TRUE(RunUntil([&] { return client->GetLoginSession()->GetState() == ITZSession::kIdle; }));
  EXPECT_TRUE(login.WaitClientClosed(3000));
  EXPECT_FALSE(Mgr().GetQueueReportFlag());
}

TEST_F(GameStatesTest, AFailedLoginAfterTheReloginMovedOnShowsTheFailure) {
  ConnectAndSeed();
  Mgr().SetReturnStep(1);
  Mgr().SetCurrentStep(2, now);  // past the return step
  client->SetGameState(4);
  front.Take();
  LoginResult r;
  r.result = -3;
  ASSERT_TRUE(login.SendResult(r));
  ASSERT_TRUE(RunUntil([&] { return front.Has("status:M206"); }));
  EXPECT_EQ(Mgr().GetReturnStep(), 1);
  EXPECT_EQ(client->GetGameState(), 4);

  // Still at the return step: the refusal ends the re-login at the login screen.
  Mgr().SetCurrentStep(1, now);
  front.Take();
  ASSERT_TRUE(login.SendResult(r));
  ASSERT_TRUE(RunUntil([&] { return client->GetGameState() == cltClient::kGameStateWaitLogin; }));
  EXPECT_EQ(Mgr().GetReturnStep(), 0);
  EXPECT_FALSE(front.Has("status:M206"));
}

TEST_F(GameStatesTest, AReloginStepWaitingThirtySecondsReturnsToTheLoginScreen) {
  Mgr().SetReturnStep(2);
  Mgr().SetCurrentStep(1, now);
  client->SetGameState(9);
  EXPECT_TRUE(Mgr().CheckReturnTimeout(now + 30000));
  EXPECT_EQ(client->GetGameState(), 9);
  EXPECT_TRUE(Mgr().CheckReturnTimeout(now + 30001));
  EXPECT_EQ(client->GetGameState(), cltClient::kGameStateWaitLogin);
  Mgr().SetCurrentStep(3, now);
  EXPECT_FALSE(Mgr().CheckReturnTimeout(now + 40000));
}

TEST_F(GameStatesTest, WrongVersionShowsTheDataVersion) {
  ConnectAndSeed();
  front.Take();
  LoginResult r;
  r.result = -10;
  ASSERT_TRUE(login.SendResult(r));
  const std::string expected = "status:version " + std::to_string(client->GetDataVersion());
  ASSERT_TRUE(RunUntil([&] { return front.Has(expected); }));
  EXPECT_NE(client->GetDataVersion(), 0);
}

TEST_F(GameStatesTest, ARefusedMessageIsNotSent) {
  ConnectAndSeed();
  std::vector<std::uint8_t> big(20000, 0x11);
  const cltMsg refused(77, 20000, big.data());
  platform::ClearMessageBoxLog();
  EXPECT_FALSE(refused.IsValid());
  EXPECT_EQ(client->SendLoginMsg(refused), 0);
  EXPECT_EQ(client->SendLoginMsg(cltMsg(78, 0, nullptr)), 1);
  nettest::DecodedMessage got;
  ASSERT_TRUE(login.ReceiveMessage(got, 3000));
  EXPECT_EQ(got.number, 78);  // the refused one never went out
}

TEST_F(GameStatesTest, WhispersToOneselfShowNotify379AndSendNothing) {
  client->SetHeroIdentity(55, 12, u"Me", 0);
  EXPECT_FALSE(client->RequestWhisperById(55, u"hi", nullptr));
  EXPECT_FALSE(client->RequestWhisperByCharId(12, u"hi", nullptr));
  EXPECT_EQ(client->RequestWhisperByName(u"Me", u"hi"), 0);
  ASSERT_EQ(client->GetTextMotion()->Lines().size(), 3u);
  EXPECT_EQ(client->GetTextMotion()->Lines()[0].text, u"N379");
  EXPECT_FALSE(client->RequestWhisperByCharId(3500, u"hi", nullptr));
  EXPECT_FALSE(client->RequestWhisperByCharId(0, u"hi", nullptr));
  EXPECT_FALSE(client->RequestWhisperById(0, u"hi", nullptr));
  EXPECT_EQ(client->RequestWhisperByName(u"", u"hi"), 0);
  EXPECT_TRUE(client->RequestWhisperByCharId(13, u"hi", nullptr));
  // A game master may whisper to himself.
  client->SetHeroIdentity(55, 12, u"Me", 100);
  EXPECT_TRUE(client->RequestWhisperById(55, u"hi", nullptr));
  EXPECT_EQ(client->GetTextMotion()->Lines().size(), 3u);
}

TEST_F(GameStatesTest, SoundsWaitFiveAtMostAndPlayOnePerFrame) {
  client->SetGameState(1);
  for (int e : {7, 7, 0, 8, 9, 10, 11, 12}) client->PlaySound(e, 0, 0);
  EXPECT_EQ(client->GetMusic()->QueuedCount(), 5u);
  client->UpdatePreGameLogic();
  EXPECT_EQ(client->GetMusic()->GetLastPlayed(), 7);
  EXPECT_EQ(client->GetMusic()->QueuedCount(), 4u);
}

// A battle-start record: six side blocks with their person uniques.
std::vector<std::uint8_t> BattleStart(std::int32_t kind, const std::int32_t (&uniques)[6]) {
  std::vector<std::uint8_t> r(cltClient::kBattleStartSize, 0);
  r[0] = 0;
  platform::le::WriteI16(r.data() + 2, 11);
  platform::le::WriteI16(r.data() + 4, 22);
  platform::le::WriteI32(r.data() + 8, kind);
  platform::le::WriteI32(r.data() + 40, 100);
  platform::le::WriteI32(r.data() + 44, 200);
  for (std::size_t s = 0; s < 6; ++s) {
    std::uint8_t* block = r.data() + 48 + s * cltClient::kSideBlockSize;
    platform::le::WriteI32(block, uniques[s]);
    block[4] = static_cast<std::uint8_t>(0xA0 + s);
  }
  return r;
}

std::vector<std::uint8_t> TurnOver(std::int16_t side, std::int16_t turn, std::uint8_t play,
                                   std::array<std::uint16_t, 3> masks) {
  std::vector<std::uint8_t> r(cltClient::kTurnOverSize, 0);
  platform::le::WriteI16(r.data(), side);
  platform::le::WriteI32(r.data() + 4, 5);
  platform::le::WriteI32(r.data() + 8, 6);
  platform::le::WriteI16(r.data() + 12, turn);
  r[14] = play;
  for (std::size_t i = 0; i < 3; ++i) platform::le::WriteU16(r.data() + 16 + 2 * i, masks[i]);
  return r;
}

TEST_F(GameStatesTest, BattleStartKeepsTheHeroSideBlockAndTurnOverMarksTheMovers) {
  // The game server's hello gives the hero unique 500: slot 2 of the battle start below.
  ReachWorldList();
  ReachGameSession(500, 1, 2);

  cltBattleManagerClient& battle = *client->pclBattleManager;
  battle.m_PersonBlocks[2].assign(4, 0x77);  // the hero's own record
  const std::int32_t uniques[6] = {301, 0, 500, 303, 304, -1};
  const auto start = BattleStart(13, uniques);
  EXPECT_FALSE(client->StartBattle(start.data(), start.size() - 1));
  ASSERT_TRUE(client->StartBattle(start.data(), start.size()));
  EXPECT_EQ(client->Hero().battleIndex, 0);
  EXPECT_EQ(battle.GetMode(), 1);
  EXPECT_EQ(battle.m_iValueA, 11);
  EXPECT_EQ(battle.GetTurnManager().sideValues[1], 200);
  EXPECT_TRUE(battle.GetTurnManager().started);
  EXPECT_EQ(client->GetTextMotion()->Lines().back().text, u"N383");
  EXPECT_EQ(battle.m_PersonBlocks[0].size(), cltClient::kSideBlockSize);
  EXPECT_EQ(battle.m_PersonBlocks[0][4], 0xA0);
  EXPECT_TRUE(battle.m_PersonBlocks[1].empty());                            // unique 0
  EXPECT_TRUE(battle.m_PersonBlocks[5].empty());                            // negative unique
  EXPECT_EQ(battle.m_PersonBlocks[2], std::vector<std::uint8_t>(4, 0x77));  // kept
  EXPECT_TRUE(client->GetDuiManager()->IsDialogShown(571));
  EXPECT_EQ(battle.GetTurnManager().sideBlocks[2].size(), cltClient::kSideBlockSize);

  // Side 0 moves: sides 0, 2, 4 with masks 0, 1, 2; side 2 is the hero's.
  const auto turn = TurnOver(0, 3, 1, {0x0003, 0x0805, 0xFFFF});
  ASSERT_TRUE(client->OnTurnOver(turn.data(), turn.size()));
  EXPECT_EQ(battle.GetTurnManager().turnNumber, 3);
  EXPECT_EQ(battle.m_ActionMarks[0][0], 0);
  EXPECT_EQ(battle.m_ActionMarks[0][2], 1);
  EXPECT_EQ(battle.m_ActionMarks[2][0], 0);
  EXPECT_EQ(battle.m_ActionMarks[2][1], 1);
  EXPECT_EQ(battle.m_ActionMarks[2][11], 0);
  EXPECT_EQ(client->GetLastMyTurnCount(), 3);
  EXPECT_EQ(battle.m_iHeroSideToMove, 1);
  EXPECT_EQ(battle.GetFirstTurnSteps(), 1u);
  EXPECT_EQ(battle.GetSecondTurnSteps(), 1u);

  // Side 5 moves alone; sides outside 0..5 and short records change nothing.
  battle.m_ActionMarks = {};
  const auto five = TurnOver(5, 4, 1, {0, 0, 0});
  ASSERT_TRUE(client->OnTurnOver(five.data(), five.size()));
  EXPECT_EQ(battle.m_ActionMarks[5][0], 1);
  EXPECT_EQ(battle.m_ActionMarks[3][0], 0);
  EXPECT_EQ(battle.m_iHeroSideToMove, 0);
  for (std::int16_t bad : {-1, 6, 200}) {
    const auto t = TurnOver(bad, 9, 1, {0, 0, 0});
    EXPECT_FALSE(client->OnTurnOver(t.data(), t.size())) << bad;
  }
  EXPECT_FALSE(client->OnTurnOver(five.data(), five.size() - 1));
  EXPECT_EQ(battle.GetTurnManager().turnNumber, 4);
  EXPECT_EQ(battle.GetFirstTurnSteps(), 2u);

  // The turn number goes back to the server.
  EXPECT_EQ(client->SendTurnNumber(), 1);
  nettest::DecodedMessage turnMsg;
  ASSERT_TRUE(game.ReceiveNumber(977, turnMsg, 3000));
  EXPECT_EQ(turnMsg.plain.size(), 7u);
  EXPECT_EQ(turnMsg.payload, (std::vector<std::uint8_t>{4, 0}));
}

TEST_F(GameStatesTest, MinimisedOnlyTheFirstPassRunsAndADeadHeroTurnsOnAllEffects) {
  client->SetFrameCounter(5);
  client->GameDraw();
  EXPECT_EQ(client->GetPassCounts(), (std::array<std::uint32_t, 4>{1, 1, 1, 1}));
  client->GameDraw();  // the same logic frame: the first pass waits
  EXPECT_EQ(client->GetPassCounts()[0], 1u);
  client->OnSizeChange(1, 0);
  client->SetFrameCounter(6);
  client->GameDraw();
  EXPECT_EQ(client->GetPassCounts(), (std::array<std::uint32_t, 4>{2, 2, 2, 2}));
  client->OnSizeChange(0, 0);

  // No hero: nothing.
  EXPECT_EQ(client->GamePostProcess(), 0u);
  client->pclCM->GetIDManager().AddChar(cltCharManager::kHeroID, 1, true);
  client->Hero().life = 0;
  EXPECT_EQ(client->GamePostProcess(), 7u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(client->GetPostEffect(i).enabled) << i;
  // On a battlefield the death turns nothing on.
  client->Hero().battleFieldIndex = 2;
  EXPECT_EQ(client->GamePostProcess(), 0u);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(client->GetPostEffect(i).enabled) << i;
  // In a battle, fainted: grey at half; the status bit wins with 0.8.
  client->Hero().battleFieldIndex = -1;
  client->Hero().battleIndex = 0;
  client->Hero().syncope = true;
  EXPECT_EQ(client->GamePostProcess(), 2u);
  EXPECT_FLOAT_EQ(client->GetPostEffect(1).intensity, 0.5f);
  client->Hero().status = 256;
  EXPECT_EQ(client->GamePostProcess(), 2u);
  EXPECT_FLOAT_EQ(client->GetPostEffect(1).intensity, 0.8f);
  // An effect the manager did not create stays as it is.
  client->GetPostEffect(0).created = false;
  client->Hero().battleIndex = -1;
  client->Hero().status = 0;
  EXPECT_EQ(client->GamePostProcess(), 7u);
  EXPECT_FALSE(client->GetPostEffect(0).enabled);
}

TEST_F(GameStatesTest, MovementKeysAndTheItemKey) {
  client->SetGameState(cltClient::kGameStateInWorld);
  NDInput& input = *client->GetInput();
  struct Case {
    std::vector<int> keys;
    std::int32_t bits;
    std::int32_t turn;
  };
  const Case cases[] = {
      {{17, 121}, 0x10, 0},  // W with Up: one forward move
      {{31, 17}, 0x11, 0},   // S with W
      {{16}, 4, 0},         {{18}, 0x40, 0}, {{126}, 1, 0},
      {{30}, 0, 4},         {{124}, 0, 64},  {{56, 17}, 0, 0},  // left Alt blocks the moves
  };
  for (const Case& c : cases) {
    for (int k : c.keys) input.SetKey(k, true);
    const std::uint32_t before = client->GetMoveCount();
    client->CheckInputOperation();
    EXPECT_EQ(client->GetLastMoveBits(), c.bits) << c.keys[0];
    EXPECT_EQ(client->GetMoveCount() - before, c.bits != 0 ? 1u : 0u) << c.keys[0];
    EXPECT_EQ(client->GetLastTurn(), c.turn) << c.keys[0];
    for (int k : c.keys) input.SetKey(k, false);
    client->CheckInputOperation();
  }
  // In a battle the keys do nothing.
  client->Hero().battleIndex = 0;
  input.SetKey(17, true);
  client->CheckInputOperation();
  EXPECT_EQ(client->GetLastMoveBits(), 0);
  input.SetKey(17, false);
  client->Hero().battleIndex = -1;

  // C opens an item hovered 300 ms ago, not one hovered 600 ms ago.
  const std::pair<std::uint32_t, bool> hovers[] = {{300, true}, {600, false}, {499, true}, {500, false}};
  for (const auto& [age, opens] : hovers) {
    client->CheckInputOperation();
    client->SetHoveredItem(1234);
    now += age;
    client->SetFrameStamps(now, age);
    input.SetKey(46, true);
    client->CheckInputOperation();
    EXPECT_EQ(client->GetLastInfoEntry().kind == 0, opens) << age;
    input.SetKey(46, false);
    client->OpenInfoEntry(-1, 0);
    now += 1000;  // the hover is forgotten
    client->SetFrameStamps(now, 1000);
    client->CheckInputOperation();
  }
  // A hovered character kind opens kind 1.
  client->SetHoveredCharKind(88);
  input.SetKey(46, true);
  client->CheckInputOperation();
  EXPECT_EQ(client->GetLastInfoEntry().kind, 1);
  EXPECT_EQ(client->GetLastInfoEntry().index, 88);
}

}  // namespace
}  // namespace logintest
