// The start-up, the main window's logic and the patch-core handler, run
// headless on a small installation.
#include <gtest/gtest.h>

#include <functional>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/PatchCoreHandler_Impl.h"
#include "launcher/app/tests/LauncherAppTestSupport.h"
#include "launcher/config/ServiceTable.h"
#include "launcher/patch/NPatchCore.h"
#include "launcher/patch/NPatchProgressInfo.h"
#include "net/tests/server/ScriptedServer.h"
#include "platform/Registry.h"
#include "platform/Sync.h"

namespace {

using launchertest::Installation;
using launchertest::RecordingPort;
using WindowBody = std::function<void(CPatchLauncherApp&, CPatchLauncherDlg&, RecordingPort&)>;
using AfterStartUp = std::function<void(CPatchLauncherApp&)>;

struct Started {
  bool windowRan = false;
  std::vector<std::pair<std::u16string, std::u16string>> processes;
};

// Runs the start-up; the window body runs while the main window is up, the
// last step after the start-up has ended and before the shutdown.
Started RunLauncher(const Installation& install, const WindowBody& body, std::u16string arguments = u"",
                    const AfterStartUp& afterStartUp = nullptr) {
  Started started;
  CPatchLauncherApp app;
  app.SetProcessInfo(arguments, install.ModulePath());
  CPatchLauncherApp::Hooks hooks;
  hooks.runMainWindow = [&](CPatchLauncherApp& a, CPatchLauncherDlg*& window) {
    RecordingPort port;
    CPatchLauncherDlg dialog(a, port);
    window = &dialog;
    dialog.OnInitDialog();
    started.windowRan = true;
    if (body) body(a, dialog, port);
    window = nullptr;
    return 1;
  };
  hooks.createProcess = [&](const std::u16string& program, const std::u16string& line,
                            const std::u16string&) {
    started.processes.emplace_back(program, line);
    return true;
  };
  app.SetHooks(hooks);
  EXPECT_FALSE(app.InitInstance());
  if (afterStartUp) afterStartUp(app);
  app.ExitInstance();
  return started;
}

NPatchProgressInfo Progress(std::int32_t state, std::int32_t done, std::int32_t total) {
  NPatchProgressInfo p{};
  p.eState = state;
  p.nProgressedFileCount = done;
  p.nTotalFileCount = total;
  const char16_t elapsed[] = u"00:01:02";
  const char16_t doneSize[] = u"1.0 MB";
  const char16_t totalSize[] = u"2.0 MB";
  std::copy(std::begin(elapsed), std::end(elapsed), p.szElapsedTime);
  std::copy(std::begin(doneSize), std::end(doneSize), p.szProgressedSize);
  std::copy(std::begin(totalSize), std::end(totalSize), p.szTotalSize);
  p.pszCurrentName = u"data.pak";
  return p;
}

TEST(LauncherStartup, OrdinaryLayoutStartsTheQueryAndWritesTheStateAtTheEnd) {
  Installation install;
  launchertest::Write(install / "PatchInfo/Patch.dat",
                      "version=900\r\nlangcode=ENG\r\nfilename=Verimonde.exe\r\n");
  bool checked = false;
  const Started started =
      RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg& dlg, RecordingPort& port) {
        checked = true;
        EXPECT_EQ(dlg.GetLayout(), CPatchLauncherDlg::Layout::kOrdinary);
        EXPECT_EQ(app.VersionGetter().GetState(), NPatchVersionGetter::kConnecting);
        EXPECT_EQ(app.Config().queryPort, 5300);
        EXPECT_EQ(app.Config().chosenServer, 0);
        EXPECT_EQ(port.timers.at(CPatchLauncherDlg::kVersionTimer), 10u);
        EXPECT_EQ(port.timers.at(CPatchLauncherDlg::kConsiderationTimer), 3000u);
        EXPECT_FALSE(port.shown.at(CPatchLauncherDlg::kGameRun));
        EXPECT_TRUE(port.shown.at(CPatchLauncherDlg::kGameStop));
        EXPECT_EQ(port.statusLines.back(), u"00:00:00");
        EXPECT_EQ(std::u16string(app.GetTextByNumber(1)), u"Verimonde Launcher");
        // The installation path is the launcher's folder.
        EXPECT_EQ(std::u16string(app.State().path), app.LauncherFolder());
        app.State().autoStart = 1;
      });
  EXPECT_TRUE(checked);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  const std::string state = launchertest::Read(install / "PatchInfo/Patch.dat");
  EXPECT_NE(state.find("version=900"), std::string::npos);
  EXPECT_NE(state.find("autostart=1"), std::string::npos);
  // The launcher options were written at the end.
  EXPECT_NE(launchertest::Read(install / "Config/PatchLauncher.conf"), "<missing>");
}

TEST(LauncherStartup, AFrontServerChoiceOutsideTheRowsTakesTheFirstRow) {
  const struct {
    const char* option;
    std::int32_t chosen;
  } cases[] = {{"frontserver: 1\r\n", 1}, {"frontserver: 2\r\n", 0}, {"frontserver: -3\r\n", 0}};
  for (const auto& c : cases) {
    Installation install;
    launchertest::Write(install / "Config/SoundConfig.dat", c.option);
    std::int32_t chosen = -1;
    RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg&, RecordingPort&) {
      chosen = app.Config().chosenServer;
      EXPECT_EQ(app.VersionGetter().GetState(), NPatchVersionGetter::kConnecting) << c.option;
    });
    EXPECT_EQ(chosen, c.chosen) << c.option;
  }
}

TEST(LauncherStartup, MissingFilesEndTheStartUpWithTheirBoxes) {
  const struct {
    const char* missing;
    std::u16string firstBox;
    std::u16string lastBox;
  } cases[] = {
      {"PatchInfo/Patch.dat", u"./PatchInfo/Patch.dat Load Failed!", u"LoadPatchConfig"},
      {"PatchInfo/PatchInfo.ndt", u"./PatchInfo/PatchInfo.ndt Load Failed!", u"LoadPatchConfig"},
      {"LANG/ENG/TextMgr/TextMgr_Patch_ENG.ntx", u"LANG/ENG/TextMgr/TextMgr_Patch_ENG.ntx Load Failed!",
       u"LoadTextMgr"},
  };
  for (const auto& c : cases) {
    Installation install;
    platform::RemoveFile(install / c.missing);
    const std::string before = launchertest::Read(install / "PatchInfo/Patch.dat");
    EXPECT_FALSE(RunLauncher(install, nullptr).windowRan) << c.missing;
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 2u) << c.missing;
    EXPECT_EQ(boxes[0].text, c.firstBox);
    EXPECT_EQ(boxes[1].text, c.lastBox);
    EXPECT_EQ(launchertest::Read(install / "PatchInfo/Patch.dat"), before);
  }
  Installation install;
  platform::RemoveFile(install / "ServerIP.ndt");
  EXPECT_FALSE(RunLauncher(install, nullptr).windowRan);
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text.rfind(u"ServerIP.ndt Load Failed! CurrentDir=", 0), 0u);
  EXPECT_EQ(boxes[0].caption, u"Error");
}

TEST(LauncherStartup, RunningClientOrLauncherOrFullDownloadEndsTheStartUp) {
  const struct {
    const char* mutex;
    std::u16string text;
  } cases[] = {
      {"Verimonde.Client", u"The game is running."},
      {"NPatchLauncher_FullDownloadMutex", u"Another launcher downloads."},
      {"Verimonde.PatchLauncher", u"The launcher is running."},
  };
  for (const auto& c : cases) {
    Installation install;
    auto held = platform::NamedMutex::Create(c.mutex, true);
    ASSERT_NE(held, nullptr);
    const bool ownMutex = std::string_view(c.mutex) == CPatchLauncherApp::kLauncherMutex;
    bool looked = false;
    const AfterStartUp lookForOwnMutex = [&](CPatchLauncherApp&) {
      looked = true;
      // Stopped before it: the launcher's own mutex was never made.
      if (!ownMutex) {
        EXPECT_EQ(platform::NamedMutex::Open(CPatchLauncherApp::kLauncherMutex), nullptr) << c.mutex;
      }
    };
    EXPECT_FALSE(RunLauncher(install, nullptr, u"", lookForOwnMutex).windowRan) << c.mutex;
    EXPECT_TRUE(looked);
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u) << c.mutex;
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, u"Notice");
    EXPECT_EQ(boxes[0].style, platform::mb::IconInformation);
    held->Release();
  }
}

// LITECHECK of the test edition for one case: natively in a registry store
// file of the installation, on Windows in the real key, which gets back what
// it held before.
class TestEditionLiteCheck {
 public:
  TestEditionLiteCheck(const Installation& install, std::uint32_t value) {
    platform::SetRegistryFile(install / "registry.txt");
    if (auto key = platform::RegistryKey::Open(row_->root, row_->subkey, false)) {
      hadKey_ = true;
      hadValue_ = key->GetDword(kName, old_);
    }
    auto key = platform::RegistryKey::Open(row_->root, row_->subkey, true);
    EXPECT_NE(key, nullptr);
    if (key) {
      EXPECT_TRUE(key->SetDword(kName, value));
    }
  }
  ~TestEditionLiteCheck() {
    if (!hadKey_) {
      platform::DeleteRegistryKey(row_->root, row_->subkey);
    } else if (auto key = platform::RegistryKey::Open(row_->root, row_->subkey, true)) {
      if (hadValue_) {
        key->SetDword(kName, old_);
      } else {
        key->DeleteValue(kName);
      }
    }
    platform::SetRegistryFile("");
  }
  TestEditionLiteCheck(const TestEditionLiteCheck&) = delete;
  TestEditionLiteCheck& operator=(const TestEditionLiteCheck&) = delete;

 private:
  static constexpr const char16_t* kName = u"LITECHECK";
  const ServiceTable::Row* row_ = ServiceTable::FindService(u"TEST");
  bool hadKey_ = false;
  bool hadValue_ = false;
  std::uint32_t old_ = 0;
};

TEST(LauncherStartup, VersionRequestCarriesTheInstalledOrTheLiteVersion) {
  const struct {
    std::uint32_t liteCheck;
    const char* liteVersion;
    std::int32_t sent;
  } cases[] = {
      {0, "500", 812},  // not lite: the installed version
      {1, "500", 500},  // lite: the lite version
      {2, "500", 812},  // only 1 marks a lite installation
      {1, "0", 812},    // lite without a lite version: the installed version
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.liteCheck) + "/" + c.liteVersion;
    Installation install;
    ASSERT_NE(ServiceTable::FindService(u"TEST"), nullptr);
    TestEditionLiteCheck liteCheck(install, c.liteCheck);
    launchertest::Write(install / "PatchInfo/Patch.dat",
                        std::string("filename=Verimonde.exe\r\npath=.\r\nversion=812\r\nlangcode=TEST\r\n") +
                            "liteversion=" + c.liteVersion + "\r\n");
    launchertest::Write(install / "LANG/TEST/TextMgr/TextMgr_Patch_TEST.ntx",
                        launchertest::Utf16File(launchertest::SampleTexts()));
    nettest::ScriptedServer server;
    ASSERT_TRUE(server.Start());
    nettest::DecodedMessage request;
    bool received = false;
    RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg& dlg, RecordingPort&) {
      EXPECT_EQ(app.LiteFlag(), c.liteCheck == 1) << name;
      // The window asked the fixed query port before any poll; the same query
      // goes to the scripted front server's port instead.
      app.VersionGetter().Close();
      app.Config().queryPort = server.Port();
      ASSERT_TRUE(app.ConnectFrontServer());
      dlg.OnTimer(CPatchLauncherDlg::kVersionTimer);
      ASSERT_TRUE(server.Accept(3000)) << name;
      ASSERT_TRUE(server.SendLoginSeeds(0x21, 0x43));
      for (int i = 0; i < 500 && !received; ++i) {
        dlg.OnTimer(CPatchLauncherDlg::kVersionTimer);
        received = server.ReceiveMessage(request, 10);
      }
    });
    ASSERT_TRUE(received) << name;
    // {u16 9, check byte, u16 4, i32 version}
    ASSERT_EQ(request.plain.size(), 9u) << name;
    EXPECT_EQ(request.plain[0] | (request.plain[1] << 8), 9) << name;
    EXPECT_TRUE(request.checkByteOk) << name;
    EXPECT_EQ(request.number, 4) << name;
    ASSERT_EQ(request.payload.size(), 4u);
    const std::int32_t version = static_cast<std::int32_t>(
        request.payload[0] | (request.payload[1] << 8) | (request.payload[2] << 16) |
        (static_cast<std::uint32_t>(request.payload[3]) << 24));
    EXPECT_EQ(version, c.sent) << name;
  }
}

TEST(LauncherStartup, LanguageNulNeverShowsTheMainWindow) {
  Installation install;
  launchertest::Write(install / "PatchInfo/PatchInfo.ndt",
                      launchertest::Utf16File(u"<Data>\r\n[Default Language]\r\nNUL\r\n"));
  EXPECT_FALSE(RunLauncher(install, nullptr).windowRan);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST(LauncherStartup, NewLauncherIsSwappedIntoTheRunningName) {
  Installation install;
  launchertest::Write(install / "VerimondeRun.exe", "old");
  launchertest::Write(install / "VerimondeRun_New.exe", "new");
  EXPECT_TRUE(RunLauncher(install, nullptr).windowRan);
  EXPECT_EQ(launchertest::Read(install / "VerimondeRun.exe"), "new");
  EXPECT_EQ(launchertest::Read(install / "VerimondeRun_New.exe"), "<missing>");
  EXPECT_EQ(launchertest::Read(install / "VerimondeRun.exe_old"), "old");
}

TEST(LauncherTexts, MissingKeysShowNoTextAndKeepOnePointer) {
  LauncherTexts texts;
  const std::string file = launchertest::Utf16File(u"1\tOne\r\nWord\tA word\r\n");
  ASSERT_TRUE(texts.LoadMemory(file.data(), file.size()));
  EXPECT_EQ(std::u16string(texts.Get(1)), u"One");
  EXPECT_EQ(std::u16string(texts.Get(u"Word")), u"A word");
  const char16_t* missing = texts.Get(u"Nothing");
  EXPECT_EQ(std::u16string(missing), u"NoText:Nothing");
  EXPECT_EQ(texts.Get(u"Nothing"), missing);
  EXPECT_EQ(std::u16string(texts.Get(77)), u"NoText:77");
  EXPECT_EQ(std::u16string(texts.Get(u"word")), u"NoText:word");
  EXPECT_EQ(LauncherTexts::PathOf(u"KOR"), u"LANG/KOR/TextMgr/TextMgr_Patch_KOR.ntx");
}

TEST(LauncherWindow, PercentCountsFilesAndTruncates) {
  const struct {
    std::int32_t done, total, percent;
  } cases[] = {{5, 10, 50}, {2, 3, 66}, {0, 7, 0}, {7, 7, 100}, {1, 0, -1}};
  for (const auto& c : cases) EXPECT_EQ(CPatchLauncherDlg::Percent(c.done, c.total), c.percent);
}

TEST(LauncherWindow, ProgressOperationsFormatTheStatusAndMoveTheBars) {
  Installation install;
  RunLauncher(install, [](CPatchLauncherApp& app, CPatchLauncherDlg& dlg, RecordingPort& port) {
    dlg.ShowFileProgress(Progress(NPatchState::kFilesOne, 2, 3));
    EXPECT_EQ(port.statusLines.back(), u"00:01:02 - 1.0 MB /2.0 MB");
    EXPECT_EQ(port.tips.back(), u"Verimonde Launcher\n00:01:02 - 1.0 MB /2.0 MB");
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar1).position, 66);

    // A total of 0 puts the bar at its minimum.
    dlg.ShowFileProgress(Progress(NPatchState::kFilesOne, 1, 0));
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar1).position, 0);

    // The reserve download in the foreground moves only bar 1.
    const std::size_t lines = port.statusLines.size();
    dlg.ShowReserveFileProgress(Progress(NPatchState::kReserveFilesOne, 1, 2));
    EXPECT_EQ(port.statusLines.size(), lines);
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar1).position, 50);

    dlg.SetBarRange(CPatchLauncherDlg::kBar2, 0, 4);
    dlg.ShowInstallProgress(Progress(NPatchState::kInstallOne, 3, 4));
    EXPECT_EQ(port.statusLines.back(), u"00:01:02 Installing (3/4)");
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar2).position, 3);
    // Positions are clamped into the range.
    dlg.SetBarPos(CPatchLauncherDlg::kBar2, 9);
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar2).position, 4);

    dlg.ShowExtraInstallProgress(Progress(NPatchState::kExtraInstallOne, 1, 4));
    EXPECT_EQ(port.statusLines.back(), u"00:01:02 (1/4) - data.pak");
    EXPECT_EQ(port.tips.back(), u"Verimonde Launcher\n00:01:02 (1/4) - Installing full");

    // The background dialog takes the extra download's progress.
    dlg.BackgroundDialog().active = true;
    dlg.ShowExtraFileProgress(Progress(NPatchState::kExtraFilesOne, 1, 4));
    EXPECT_EQ(dlg.BackgroundDialog().status, u"00:01:02 Full - 1.0 MB /2.0 MB");
    EXPECT_EQ(dlg.BackgroundDialog().progress, 25);
    (void)app;
  });
}

TEST(LauncherWindow, PatchFinishedShowsGameRunAndAutoStartStartsTheClient) {
  Installation install;
  launchertest::Write(install / "PatchInfo/Patch.dat",
                      "filename=Verimonde.exe\r\npath=.\r\nversion=5\r\nlangcode=ENG\r\nautostart=1\r\n");
  const Started started = RunLauncher(
      install,
      [](CPatchLauncherApp&, CPatchLauncherDlg& dlg, RecordingPort& port) {
        dlg.OnPatchFinished();
        EXPECT_TRUE(port.shown.at(CPatchLauncherDlg::kGameRun));
        EXPECT_FALSE(port.shown.at(CPatchLauncherDlg::kGameStop));
        EXPECT_EQ(port.statusLines.back(), u"Ready.");
        EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar1).position, 100);
        EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar2).position, 100);
        ASSERT_EQ(port.endResults.size(), 1u);
        EXPECT_EQ(port.endResults[0], CPatchLauncherDlg::kIdOk);
      },
      u"a b");
  ASSERT_EQ(started.processes.size(), 1u);
  EXPECT_EQ(started.processes[0].second, u"###a b");
  EXPECT_NE(started.processes[0].first.find(u"Verimonde.exe"), std::u16string::npos);
}

TEST(LauncherWindow, QuitQuestionEndsOnlyOnYes) {
  Installation install;
  RunLauncher(install, [](CPatchLauncherApp&, CPatchLauncherDlg& dlg, RecordingPort& port) {
    platform::SetMessageBoxAnswer(platform::mb::IdNo);
    EXPECT_FALSE(dlg.OnCancel());
    EXPECT_TRUE(port.endResults.empty());
    EXPECT_FALSE(NPatchCore::GetInstance()->IsPaused());
    platform::SetMessageBoxAnswer(platform::mb::IdYes);
    EXPECT_TRUE(dlg.OnCancel());
    EXPECT_EQ(port.endResults, std::vector<int>{CPatchLauncherDlg::kIdCancel});
    EXPECT_EQ(port.timers.count(CPatchLauncherDlg::kVersionTimer), 0u);
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Quit?");
    EXPECT_EQ(boxes[0].caption, u"Verimonde Launcher");
  });
}

TEST(LauncherWindow, LauncherFilesChangedAsksAndArmsTheRestart) {
  Installation install;
  RunLauncher(install, [](CPatchLauncherApp& app, CPatchLauncherDlg& dlg, RecordingPort& port) {
    dlg.OnInstallDone();
    EXPECT_EQ(port.timers.count(CPatchLauncherDlg::kRestartTimer), 0u);
    app.SetLauncherFilesChanged(true);
    dlg.OnInstallDone();
    EXPECT_EQ(port.timers.at(CPatchLauncherDlg::kRestartTimer), 10u);
    ASSERT_FALSE(platform::MessageBoxLog().empty());
    EXPECT_EQ(platform::MessageBoxLog().back().text, u"The launcher restarts.");
    EXPECT_EQ(platform::MessageBoxLog().back().caption, u"Launcher");
  });
}

TEST(LauncherWindow, ServerButtonsStandInThreeColumns) {
  Installation install;
  CPatchLauncherApp app;
  for (int i = 0; i < 14; ++i) {
    const std::string name = "S" + std::to_string(i);
    // Row 3 has neither a known kind nor the recommended mark.
    app.Config().AddServer("1.2.3.4", "", platform::Utf8ToUtf16(name), i == 3 ? u"XX" : u"CT",
                           i == 0 ? u"Y" : u"N");
  }
  CPatchLauncherDlg::ButtonPlace places[20];
  const int count = CPatchLauncherDlg::PlaceServerButtons(app, places);
  ASSERT_EQ(count, 13);
  EXPECT_EQ(places[0].id, 206);
  EXPECT_EQ(std::u16string(places[0].picture), u"Pacth_ServerListRecommendButton.bmp");
  EXPECT_EQ(std::u16string(places[1].picture), u"patch_ServerListCTButton.bmp");
  // Row 4 takes the place of the skipped row 3.
  EXPECT_EQ(places[3].id, 210);
  EXPECT_EQ(places[3].y, 159 + 3 * 33);
  // Row 6 and row 12 begin new columns.
  EXPECT_EQ(places[5].id, 212);
  EXPECT_EQ(places[5].x, 168);
  EXPECT_EQ(places[5].y, 159);
  EXPECT_EQ(places[11].id, 218);
  EXPECT_EQ(places[11].x, 303);
  EXPECT_EQ(places[12].y, 192);
}

TEST(LauncherWindow, ServerColumnsAndTheButtonLimit) {
  Installation install;
  const struct {
    int rows;
    int shown;
    int perColumn[3];
  } cases[] = {{13, 13, {6, 6, 1}}, {20, 18, {6, 6, 6}}, {5, 5, {5, 0, 0}}};
  for (const auto& c : cases) {
    CPatchLauncherApp app;
    for (int i = 0; i < c.rows; ++i)
      app.Config().AddServer("1.2.3.4", "", platform::Utf8ToUtf16("S" + std::to_string(i)), u"CT", u"N");
    CPatchLauncherDlg::ButtonPlace places[20];
    const int count = CPatchLauncherDlg::PlaceServerButtons(app, places);
    EXPECT_EQ(count, c.shown) << c.rows;
    int perColumn[3] = {};
    for (int i = 0; i < count; ++i) {
      // Ids stay below the check boxes' 224.
      EXPECT_LT(places[i].id, CPatchLauncherDlg::kWindowMode);
      ++perColumn[places[i].x == 33 ? 0 : places[i].x == 168 ? 1 : 2];
    }
    for (int column = 0; column < 3; ++column) EXPECT_EQ(perColumn[column], c.perColumn[column]) << c.rows;
  }
}

// ---- the patch-core handler ----------------------------------------------------

TEST(PatchCoreHandler, ListProgressAddsADotPerHalfSecond) {
  Installation install;
  RunLauncher(install, [](CPatchLauncherApp& app, CPatchLauncherDlg& dlg, RecordingPort& port) {
    PatchCoreHandler_Impl handler(app);
    NPatchProgressInfo p = Progress(NPatchState::kListsBegin, 0, 0);
    handler.OnPatchLists(&p);
    EXPECT_EQ(port.statusLines.back(), u" Patch Lists : Downloading.");
    p.eState = NPatchState::kListsOne;
    for (int i = 0; i < 12; ++i) {
      handler.OnPatchLists(&p);
      platform::SleepMs(100);
    }
    const std::u16string status = dlg.Status();
    const auto dots = std::count(status.begin(), status.end(), u'.');
    EXPECT_GE(dots, 1 + 1);
    EXPECT_LE(dots, 1 + 3);
  });
}

TEST(PatchCoreHandler, InstallEventsDriveTheBarsAndTheEnd) {
  Installation install;
  RunLauncher(install, [](CPatchLauncherApp& app, CPatchLauncherDlg& dlg, RecordingPort& port) {
    PatchCoreHandler_Impl handler(app);
    NPatchProgressInfo p = Progress(NPatchState::kFilesBegin, 0, 4);
    handler.OnPatchFiles(&p);
    EXPECT_TRUE(port.cycling);
    EXPECT_EQ(port.cycleMs, 500u);
    p.eState = NPatchState::kFilesEnd;
    handler.OnPatchFiles(&p);
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar1).position, 100);
    p.eState = NPatchState::kInstallBegin;
    handler.OnPatchInstall(&p);
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar2).maximum, 4);
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar2).position, 0);
    p.eState = NPatchState::kInstallOne;
    p.nProgressedFileCount = 2;
    handler.OnPatchInstall(&p);
    EXPECT_EQ(dlg.BarOf(CPatchLauncherDlg::kBar2).position, 2);
    port.foreground = false;
    p.eState = NPatchState::kInstallEnd;
    handler.OnPatchInstall(&p);
    EXPECT_FALSE(port.cycling);
    EXPECT_EQ(port.flashes, 1);
    EXPECT_TRUE(port.shown.at(CPatchLauncherDlg::kGameRun));
    EXPECT_EQ(port.statusLines.back(), u"Ready.");
  });
}

TEST(PatchCoreHandler, VersionInstalledWritesTheStateAtOnce) {
  Installation install;
  RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg&, RecordingPort&) {
    PatchCoreHandler_Impl handler(app);
    app.LauncherOpts().SetOption("msgbox_winupdate:", 0);
    handler.OnVersionInstalled(813);
    EXPECT_NE(launchertest::Read(install / "PatchInfo/Patch.dat").find("version=813"), std::string::npos);
    std::int32_t value = 0;
    EXPECT_TRUE(app.LauncherOpts().GetOption("msgbox_winupdate:", &value));
    EXPECT_EQ(value, 1);
  });
}

TEST(PatchCoreHandler, FreeSpaceNeedsTwoPointEightTimesMore) {
  EXPECT_EQ(PatchCoreHandler_Impl::NeededBytes(100, 0), 380u);
  EXPECT_EQ(PatchCoreHandler_Impl::NeededBytes(100u << 20, 0), 380ull << 20);
  EXPECT_EQ(PatchCoreHandler_Impl::NeededBytes(10, 5), 52u);

  constexpr std::uint64_t MB = 1 << 20;
  const struct {
    std::uint64_t freeBytes;
    std::vector<int> answers;  // the buttons pressed, in order
    std::int32_t result;
    std::size_t boxes;
  } cases[] = {
      {381 * MB, {}, 1, 0},     {379 * MB, {3}, 0, 1},  // Abort
      {150 * MB, {5}, 1, 1},                            // Ignore covers the total alone
      {90 * MB, {5, 3}, 0, 2},                          // Ignore refused: the box returns
      {379 * MB, {4, 3}, 0, 2},                         // Retry looks again
  };
  for (const auto& c : cases) {
    Installation install;
    RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg&, RecordingPort&) {
      std::u16string path = u"C:\\Games\\Verimonde";
      std::copy(path.begin(), path.end(), app.State().path);
      app.State().path[path.size()] = 0;
      PatchCoreHandler_Impl handler(app);
      std::size_t asked = 0;
      handler.SetDriveFreeBytes([&](char16_t drive, std::uint64_t& bytes) {
        EXPECT_EQ(drive, u'C');
        // Called once before each box: the next box gets the next button.
        if (asked < c.answers.size()) platform::SetMessageBoxAnswer(c.answers[asked]);
        bytes = c.freeBytes;
        ++asked;
        return true;
      });
      platform::ClearMessageBoxLog();
      EXPECT_EQ(handler.CheckFreeSpace(100 * MB, 0), c.result) << c.freeBytes;
      EXPECT_EQ(platform::MessageBoxLog().size(), c.boxes) << c.freeBytes;
      if (c.boxes > 0) {
        const auto box = platform::MessageBoxLog()[0];
        EXPECT_EQ(box.caption, u"Verimonde Launcher");
        EXPECT_EQ(box.text.rfind(u"Not enough space.\r\n\r\nFree - C:\\ ", 0), 0u);
        EXPECT_NE(box.text.find(u"Needed - 380 MB \r\n"), std::u16string::npos);
      }
    });
  }
}

TEST(PatchCoreHandler, FreeSpaceTestOptionForcesOneByte) {
  Installation install;
  RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg&, RecordingPort&) {
    std::u16string path = u"d:\\Games";
    std::copy(path.begin(), path.end(), app.State().path);
    app.State().path[path.size()] = 0;
    app.LauncherOpts().SetOption("test_env_not_enough_freespace:", 1);
    PatchCoreHandler_Impl handler(app);
    handler.SetDriveFreeBytes([](char16_t drive, std::uint64_t& bytes) {
      bytes = 1ull << 40;
      return drive == u'D';
    });
    platform::SetMessageBoxAnswer(3);
    EXPECT_EQ(handler.CheckFreeSpace(100, 0), 0);
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform::MessageBoxLog()[0].caption, u"TEST: 강제 환경 구성 테스트");
    EXPECT_NE(platform::MessageBoxLog()[0].text.find(u"D:\\ 1 Bytes"), std::u16string::npos);
    // No drive entry: the check passes.
    PatchCoreHandler_Impl unknown(app);
    EXPECT_EQ(unknown.CheckFreeSpace(100, 0), 1);
  });
}

TEST(PatchCoreHandler, ErrorsReportByCode) {
  Installation install;
  RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg&, RecordingPort& port) {
    PatchCoreHandler_Impl handler(app);
    const struct {
      std::int32_t code;
      std::u16string status;
      std::u16string box;
    } cases[] = {
        {1, u"Error! Install Full Package!", u""},
        {3, u"Error! No Free Space!", u""},
        {4, u"Download failed.", u"Download failed."},
        {5, u"Download failed.", u"Download failed."},
        {2, u"NPATCH_STATE_ERROR!", u"NPATCH_STATE_ERROR!"},
        {9, u"NPATCH_STATE_ERROR!", u"NPATCH_STATE_ERROR!"},
        {7, u"Install error", u"Install error"},
    };
    for (const auto& c : cases) {
      platform::ClearMessageBoxLog();
      port.cycling = true;
      EXPECT_EQ(handler.OnError(c.code), 0);
      EXPECT_FALSE(port.cycling);
      EXPECT_EQ(handler.StatusText(), c.status) << c.code;
      if (c.box.empty()) {
        EXPECT_TRUE(platform::MessageBoxLog().empty()) << c.code;
        EXPECT_EQ(port.statusLines.back(), c.status);
      } else {
        ASSERT_EQ(platform::MessageBoxLog().size(), 1u) << c.code;
        EXPECT_EQ(platform::MessageBoxLog()[0].text, c.box);
      }
    }
  });
}

TEST(PatchCoreHandler, InstallErrorFindsTheFileInTheWayAndRetryDeletesIt) {
  Installation install;
  RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg&, RecordingPort&) {
    PatchCoreHandler_Impl handler(app);
    launchertest::Write(install / "Data", "a file where a folder belongs");
    const std::u16string failed = platform::Utf8ToUtf16(install / "Data/Sub/file.pak");
    platform::SetMessageBoxAnswer(4);
    EXPECT_EQ(handler.ReportInstallError(failed.c_str()), 4);
    EXPECT_FALSE(platform::FileExists(install / "Data"));
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform::MessageBoxLog()[0].caption, u"Notice");
    EXPECT_NE(platform::MessageBoxLog()[0].text.find(u"is blocked by"), std::u16string::npos);
    std::vector<platform::DirectoryEntry> logs;
    ASSERT_TRUE(platform::ListDirectory(install / "Log Files", logs));
    // The start-up's exception log lives there too.
    std::erase_if(logs,
                  [](const platform::DirectoryEntry& e) { return e.name == "VerimondeRunException.log"; });
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].name.rfind("NPatchLog_InstallError_", 0), 0u);

    // Nothing in the way: text 128; Cancel at code 6 then shows text 136.
    platform::ClearMessageBoxLog();
    platform::SetMessageBoxAnswer(platform::mb::IdCancel);
    EXPECT_EQ(handler.OnError(6), 0);
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.rfind(u"Cannot write ", 0), 0u);
    EXPECT_EQ(boxes[1].text, u"Install failed.");
  });
}

TEST(PatchCoreHandler, QuestionsAnswerYesAsOne) {
  Installation install;
  RunLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg& dlg, RecordingPort& port) {
    PatchCoreHandler_Impl handler(app);
    platform::SetMessageBoxAnswer(platform::mb::IdNo);
    EXPECT_EQ(handler.AskReservePatch(), 0);
    EXPECT_EQ(handler.AskExtraInstall(), 0);
    EXPECT_EQ(handler.AskExtraDownload(), 0);
    EXPECT_FALSE(dlg.BackgroundDialog().active);
    platform::SetMessageBoxAnswer(platform::mb::IdYes);
    EXPECT_EQ(handler.AskReservePatch(), 1);
    EXPECT_EQ(handler.AskExtraInstall(), 1);
    EXPECT_TRUE(port.shown.at(CPatchLauncherDlg::kGameStop));
    EXPECT_FALSE(port.shown.at(CPatchLauncherDlg::kGameRun));
    EXPECT_EQ(handler.AskExtraDownload(), 1);
    EXPECT_TRUE(dlg.BackgroundDialog().active);
    EXPECT_EQ(dlg.BackgroundDialog().caption, u"Full");
    EXPECT_TRUE(port.waitCursor);
    EXPECT_TRUE(port.enabled.at(CPatchLauncherDlg::kGameRun));
    // The full-download mutex now keeps other launchers out.
    EXPECT_NE(platform::NamedMutex::Open("NPatchLauncher_FullDownloadMutex"), nullptr);
    NPatchProgressInfo p = Progress(NPatchState::kExtraFilesBegin, 0, 1);
    handler.OnExtraFiles(&p);
    EXPECT_FALSE(port.waitCursor);
  });
}

}  // namespace

namespace {

TEST(LauncherWindow, RestartTimerEndsTheWindowAndStartsANewLauncher) {
  Installation install;
  const Started started = RunLauncher(
      install,
      [](CPatchLauncherApp&, CPatchLauncherDlg& dlg, RecordingPort& port) {
        dlg.OnTimer(CPatchLauncherDlg::kConsiderationTimer);
        EXPECT_FALSE(dlg.ConsiderationVisible());
        EXPECT_EQ(port.timers.count(CPatchLauncherDlg::kConsiderationTimer), 0u);
        port.timers[CPatchLauncherDlg::kRestartTimer] = 10;
        dlg.OnTimer(CPatchLauncherDlg::kRestartTimer);
        EXPECT_EQ(port.timers.count(CPatchLauncherDlg::kRestartTimer), 0u);
        EXPECT_EQ(port.endResults, std::vector<int>{CPatchLauncherDlg::kIdCancel});
        // The single-instance mutex was released for the new copy.
        bool existed = true;
        auto mutex = platform::NamedMutex::Create("Verimonde.PatchLauncher", true, &existed);
        ASSERT_NE(mutex, nullptr);
        EXPECT_FALSE(existed);
        mutex->Release();
      },
      u"-x y");
  ASSERT_EQ(started.processes.size(), 1u);
  EXPECT_EQ(started.processes[0].first, u"");
  EXPECT_EQ(started.processes[0].second, u"\"" + install.ModulePath() + u"\" -x y");
}

}  // namespace
