// The environment checks before play: which check fails on which computer,
// what is asked and shown, and what the answers store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/EnvironmentChecks.h"
#include "launcher/app/tests/LauncherAppTestSupport.h"

namespace {

struct V {
  std::uint32_t a, b, c, d;
};

class FakeEnvironment : public EnvironmentProbe {
 public:
  SystemFacts system;
  bool hasAdapter = true;
  GraphicsFacts adapter;
  std::map<std::u16string, V> files;  // below the system folder
  std::set<std::u16string> existing;
  std::vector<std::int32_t> exitCodes;  // one per run; the last repeats
  std::vector<std::uint32_t> deleteErrors;
  std::function<void(int runs)> afterRun;
  std::function<void(int deletes)> afterDelete;

  std::vector<std::u16string> opened, commandLines, deleted, removedFolders, labels;
  int runs = 0, deletes = 0;
  std::uint32_t slept = 0;

  bool SystemDirectory(std::u16string& folder) const override {
    folder = u"C:\\WINDOWS\\system32";
    return true;
  }
  bool FileFixedVersion(std::u16string_view path, std::uint32_t& low, std::uint32_t& high) const override {
    const std::u16string_view prefix = u"C:\\WINDOWS\\system32\\";
    if (path.substr(0, prefix.size()) != prefix) return false;
    const auto it = files.find(std::u16string(path.substr(prefix.size())));
    if (it == files.end()) return false;
    high = (it->second.a << 16) | it->second.b;
    low = (it->second.c << 16) | it->second.d;
    return true;
  }
  bool QueryDxDiagVersion(std::uint32_t&, std::uint32_t&, char16_t&) const override { return false; }
  SystemFacts ReadSystemFacts() const override { return system; }
  bool ReadGraphicsFacts(GraphicsFacts& facts) const override {
    facts = adapter;
    return hasAdapter;
  }
  void OpenAddress(std::u16string_view address) override { opened.emplace_back(address); }
  void RelabelNextMessageBox(std::u16string_view yes, std::u16string_view no,
                             std::u16string_view cancel) override {
    labels.push_back(std::u16string(yes) + u"|" + std::u16string(no) + u"|" + std::u16string(cancel));
  }
  std::int32_t RunAndWait(std::u16string_view line) override {
    commandLines.emplace_back(line);
    const std::int32_t code =
        exitCodes.empty() ? 0 : exitCodes[std::min<std::size_t>(runs, exitCodes.size() - 1)];
    ++runs;
    if (afterRun) afterRun(runs);
    return code;
  }
  bool FileExists(std::u16string_view path) const override {
    return existing.count(std::u16string(path)) != 0;
  }
  std::uint32_t RemoveFile(std::u16string_view path) override {
    const std::uint32_t error =
        deleteErrors.empty() ? 0 : deleteErrors[std::min<std::size_t>(deletes, deleteErrors.size() - 1)];
    ++deletes;
    if (error == 0) {
      deleted.emplace_back(path);
      existing.erase(std::u16string(path));
    }
    if (afterDelete) afterDelete(deletes);
    return error;
  }
  void RemoveFolderTree(std::u16string_view path) override { removedFolders.emplace_back(path); }
  std::u16string TemporaryFolder() const override { return u"D:\\Temp\\"; }
  void Sleep(std::uint32_t ms) override { slept += ms; }
};

SystemFacts TwoCoreXp(std::uint32_t servicePack, std::u16string processor = u"Intel(R) Core(TM)2 CPU") {
  SystemFacts facts;
  facts.processors = 2;
  facts.osMajor = 5;
  facts.osMinor = 1;
  facts.osPlatform = EnvironmentProbe::kNtPlatform;
  facts.servicePack = servicePack;
  facts.processorName = std::move(processor);
  facts.osName = u"Windows XP";
  return facts;
}

// Runs the start-up of the installation; the body runs while the main window
// is up, with the application fully loaded.
void WithLauncher(
    const launchertest::Installation& install,
    const std::function<void(CPatchLauncherApp&, CPatchLauncherDlg&, launchertest::RecordingPort&)>& body) {
  CPatchLauncherApp app;
  app.SetProcessInfo(u"", install.ModulePath());
  CPatchLauncherApp::Hooks hooks;
  bool ran = false;
  hooks.runMainWindow = [&](CPatchLauncherApp& a, CPatchLauncherDlg*&) {
    launchertest::RecordingPort port;
    CPatchLauncherDlg dialog(a, port);
    ran = true;
    body(a, dialog, port);
    return 1;
  };
  hooks.createProcess = [](const std::u16string&, const std::u16string&, const std::u16string&) {
    return true;
  };
  app.SetHooks(hooks);
  app.InitInstance();
  app.ExitInstance();
  EXPECT_TRUE(ran);
}

void WriteLauncherOptions(const launchertest::Installation& install, const std::string& lines) {
  launchertest::Write(install / "Config/PatchLauncher.conf", lines);
}

}  // namespace

TEST(EnvironmentChecks, WindowsUpdateAndAmdDriverDecisions) {
  const struct {
    const char* name;
    SystemFacts facts;
    std::map<std::u16string, V> files;
    bool update, driver;
  } cases[] = {
      {"one processor",
       [] {
         auto f = TwoCoreXp(2, u"AMD Athlon");
         f.processors = 1;
         return f;
       }(),
       {},
       false,
       false},
      {"XP SP2 without a readable kernel", TwoCoreXp(2), {}, true, false},
      {"XP SP3", TwoCoreXp(3), {}, false, false},
      {"XP SP2 kernel just old enough", TwoCoreXp(2), {{u"ntoskrnl.exe", {5, 1, 2600, 2765}}}, false, false},
      {"XP SP2 kernel too old", TwoCoreXp(2), {{u"ntoskrnl.exe", {5, 1, 2600, 2764}}}, true, false},
      {"Vista",
       [] {
         auto f = TwoCoreXp(0);
         f.osMajor = 6, f.osMinor = 0;
         return f;
       }(),
       {},
       false,
       false},
      {"XP on the 9x platform",
       [] {
         auto f = TwoCoreXp(0);
         f.osPlatform = 1;
         return f;
       }(),
       {},
       false,
       false},
      {"AMD without its driver", TwoCoreXp(3, u"AMD Athlon(tm) 64 X2"), {}, false, true},
      {"amd in lower case, driver 1.1.4.0",
       TwoCoreXp(3, u"amd opteron"),
       {{u"drivers\\AmdK8.sys", {1, 1, 4, 0}}},
       false,
       true},
      {"AMD driver 1.1.4.1",
       TwoCoreXp(3, u"AMD Athlon"),
       {{u"drivers\\AmdK8.sys", {1, 1, 4, 1}}},
       false,
       false},
      {"AMD not at the start", TwoCoreXp(3, u"Mobile AMD Sempron"), {}, false, false},
  };
  for (const auto& c : cases) {
    FakeEnvironment probe;
    probe.files = c.files;
    EXPECT_EQ(EnvironmentChecks::NeedsWindowsUpdate(probe, c.facts), c.update) << c.name;
    EXPECT_EQ(EnvironmentChecks::NeedsAmdDriver(probe, c.facts), c.driver) << c.name;
  }
}

TEST(EnvironmentChecks, VendorByDescription) {
  const struct {
    const char16_t* description;
    std::int32_t vendor;
  } cases[] = {
      {u"NVIDIA GeForce 8800 GT", EnvironmentChecks::kNvidia},
      {u"ATI Radeon HD 4850", EnvironmentChecks::kAti},
      {u"Intel(R) G45/G43 Express Chipset", EnvironmentChecks::kIntel},
      {u"S3 Graphics ProSavage", EnvironmentChecks::kOtherVendor},
      {u"nvidia lower case", EnvironmentChecks::kOtherVendor},
  };
  for (const auto& c : cases) EXPECT_EQ(EnvironmentChecks::VendorOf(c.description), c.vendor);
}

TEST(EnvironmentChecks, MultiCoreQuestionsAndTheirAnswers) {
  const struct {
    const char* name;
    SystemFacts facts;
    std::string options;  // launcher option lines, or empty for the defaults
    int answer;
    std::vector<std::u16string> questions;  // text keys asked, in order
    bool opensHelp;
    const char* silenced;  // option expected 0 afterwards, or null
  } cases[] = {
      {"single core, defaults",
       [] {
         auto f = TwoCoreXp(2, u"AMD");
         f.processors = 1;
         return f;
       }(),
       "",
       platform::mb::IdNo,
       {},
       false,
       nullptr},
      {"single core, test key",
       [] {
         auto f = TwoCoreXp(2);
         f.processors = 1;
         return f;
       }(),
       "test_env_need_windows_update: 1\r\n",
       platform::mb::IdNo,
       {u"MultiCore_WinUpdate"},
       false,
       nullptr},
      {"XP SP2 detail opens help",
       TwoCoreXp(2),
       "",
       platform::mb::IdYes,
       {u"MultiCore_WinUpdate"},
       true,
       nullptr},
      {"XP SP2 ignore silences",
       TwoCoreXp(2),
       "",
       platform::mb::IdCancel,
       {u"MultiCore_WinUpdate"},
       false,
       "msgbox_winupdate:"},
      {"XP SP2 already silenced",
       TwoCoreXp(2),
       "msgbox_winupdate: 0\r\n",
       platform::mb::IdNo,
       {},
       false,
       nullptr},
      {"both needed",
       TwoCoreXp(1, u"AMD Athlon"),
       "",
       platform::mb::IdNo,
       {u"MultiCore_WinUpdate", u"MultiCore_AMDDriver"},
       false,
       nullptr},
      {"AMD ignore silences",
       TwoCoreXp(3, u"AMD Athlon"),
       "",
       platform::mb::IdCancel,
       {u"MultiCore_AMDDriver"},
       false,
       "msgbox_amdcpu:"},
      {"AMD silenced but test key",
       TwoCoreXp(3, u"Intel"),
       "msgbox_amdcpu: 0\r\ntest_env_need_amdcpudriver_update: 1\r\n",
       platform::mb::IdNo,
       {u"MultiCore_AMDDriver"},
       false,
       nullptr},
  };
  for (const auto& c : cases) {
    launchertest::Installation install;
    if (!c.options.empty()) WriteLauncherOptions(install, c.options);
    WithLauncher(install,
                 [&](CPatchLauncherApp& app, CPatchLauncherDlg& dialog, launchertest::RecordingPort&) {
                   FakeEnvironment probe;
                   probe.system = c.facts;
                   platform::ClearMessageBoxLog();
                   platform::SetMessageBoxAnswer(c.answer);
                   EnvironmentChecks(app, &dialog, probe).CheckMultiCoreEnvironment();
                   platform::SetMessageBoxAnswer(platform::mb::IdOk);
                   const auto boxes = platform::MessageBoxLog();
                   ASSERT_EQ(boxes.size(), c.questions.size()) << c.name;
                   for (std::size_t i = 0; i < boxes.size(); ++i) {
                     EXPECT_EQ(boxes[i].text, app.GetTextFromTextMngr(c.questions[i])) << c.name;
                     EXPECT_EQ(boxes[i].caption, app.GetTextFromTextMngr(u"2")) << c.name;
                     EXPECT_EQ(boxes[i].style, 0x3u | platform::mb::IconInformation) << c.name;
                   }
                   ASSERT_EQ(probe.labels.size(), c.questions.size()) << c.name;
                   if (!probe.labels.empty()) {
                     EXPECT_EQ(probe.labels[0], std::u16string(app.GetTextFromTextMngr(u"MB_DETAIL")) + u"|" +
                                                    app.GetTextFromTextMngr(u"MB_OK") + u"|" +
                                                    app.GetTextFromTextMngr(u"MB_IGNORE"));
                   }
                   if (c.opensHelp) {
                     ASSERT_EQ(probe.opened.size(), 1u) << c.name;
                     EXPECT_EQ(probe.opened[0], app.GetTextFromTextMngr(u"MultiCore_NoticeURL"));
                   } else {
                     EXPECT_TRUE(probe.opened.empty()) << c.name;
                   }
                 });
    if (c.silenced != nullptr) {
      // Stored in the file: the next start does not ask again.
      EXPECT_NE(
          launchertest::Read(install / "Config/PatchLauncher.conf").find(std::string(c.silenced) + " 0"),
          std::string::npos)
          << c.name << ": " << launchertest::Read(install / "Config/PatchLauncher.conf");
      WithLauncher(install,
                   [&](CPatchLauncherApp& app, CPatchLauncherDlg& dialog, launchertest::RecordingPort&) {
                     FakeEnvironment probe;
                     probe.system = c.facts;
                     platform::ClearMessageBoxLog();
                     EnvironmentChecks(app, &dialog, probe).CheckMultiCoreEnvironment();
                     EXPECT_TRUE(platform::MessageBoxLog().empty()) << c.name;
                   });
    }
  }
}

TEST(EnvironmentChecks, GraphicsDriverAndShaders) {
  const struct {
    const char* name;
    GraphicsFacts adapter;
    std::int32_t lowestNvidia;
    std::string gameOptions;
    bool shaderBox;
    const char16_t* page;  // driver page opened (and message shown), or null
  } cases[] = {
      {"new NVIDIA with shaders", {u"NVIDIA GeForce", 200, true}, 100, "", false, nullptr},
      {"old NVIDIA", {u"NVIDIA GeForce", 99, true}, 100, "", false, EnvironmentChecks::kNvidiaDriverPage},
      {"old NVIDIA without shaders",
       {u"NVIDIA GeForce", 99, false},
       100,
       "",
       true,
       EnvironmentChecks::kNvidiaDriverPage},
      {"old NVIDIA already confirmed",
       {u"NVIDIA GeForce", 99, true},
       100,
       "checkgraphic: 0\r\n",
       false,
       nullptr},
      {"driver read as signed",
       {u"NVIDIA GeForce", 0x80000000u, true},
       100,
       "",
       false,
       EnvironmentChecks::kNvidiaDriverPage},
      {"other vendor, no shaders", {u"S3 ProSavage", 0, false}, 100, "", true, nullptr},
  };
  for (const auto& c : cases) {
    launchertest::Installation install;
    // Korean installation: the start-up reads Graphics.ndt.
    launchertest::Write(install / "PatchInfo/Graphics.ndt",
                        launchertest::Utf16File(u"<Data>\r\nNVIDIA\tATI\tINTEL\r\n" +
                                                std::u16string(c.lowestNvidia == 100 ? u"100" : u"0") +
                                                u"\t300\t400\r\n<End>\r\n"));
    std::string dat = launchertest::Read(install / "PatchInfo/Patch.dat");
    dat.replace(dat.find("langcode=ENG"), 12, "langcode=KOR");
    launchertest::Write(install / "PatchInfo/Patch.dat", dat);
    launchertest::Write(install / "LANG/KOR/TextMgr/TextMgr_Patch_KOR.ntx",
                        launchertest::Utf16File(launchertest::SampleTexts()));
    if (!c.gameOptions.empty()) launchertest::Write(install / "Config/SoundConfig.dat", c.gameOptions);
    WithLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg& dialog,
                              launchertest::RecordingPort&) {
      ASSERT_EQ(app.Graphics().nvidia, 100) << c.name;
      FakeEnvironment probe;
      probe.adapter = c.adapter;
      probe.system.osName = u"Windows XP";
      platform::ClearMessageBoxLog();
      EnvironmentChecks(app, &dialog, probe).CheckGraphicsDriver();
      const auto boxes = platform::MessageBoxLog();
      std::size_t next = 0;
      if (c.shaderBox) {
        ASSERT_GT(boxes.size(), next) << c.name;
        EXPECT_EQ(boxes[next].text, app.GetTextFromTextMngr(u"151"));
        EXPECT_EQ(boxes[next].caption, app.GetTextFromTextMngr(u"154"));
        ++next;
      }
      if (c.page != nullptr) {
        ASSERT_EQ(probe.opened, std::vector<std::u16string>{c.page}) << c.name;
        ASSERT_EQ(boxes.size(), next + 1) << c.name;
        const std::u16string expected =
            std::u16string(app.GetTextFromTextMngr(u"152")) + u"\n" + app.GetTextFromTextMngr(u"119") +
            u" : Windows XP\n" + app.GetTextFromTextMngr(u"1213") + u" : " + c.adapter.description + u"\n";
        EXPECT_EQ(boxes[next].text, expected);
        std::int32_t check = -5;
        EXPECT_TRUE(app.Options().GetOption("checkgraphic:", &check));
        EXPECT_EQ(check, 0) << c.name;
      } else {
        EXPECT_TRUE(probe.opened.empty()) << c.name;
        EXPECT_EQ(boxes.size(), next) << c.name;
      }
    });
    if (c.page != nullptr) {
      EXPECT_NE(launchertest::Read(install / "Config/SoundConfig.dat").find("checkgraphic: 0"),
                std::string::npos)
          << c.name;
    }
  }
}

TEST(EnvironmentChecks, RuntimeInstallerRunsRetriesAndDeletes) {
  const struct {
    const char* name;
    bool present;
    std::vector<std::int32_t> exitCodes;
    int cancelAfterRuns;  // the retry question is answered Cancel from this run on
    std::vector<std::uint32_t> deleteErrors;
    int expectedRuns;
    bool deleted;
    std::size_t boxes;
  } cases[] = {
      {"no installer", false, {}, 0, {}, 0, false, 0},
      {"installs at once", true, {0}, 0, {}, 1, true, 0},
      {"fails, retried, installs", true, {1603, -1, 0}, 99, {}, 3, true, 2},
      {"fails and is cancelled", true, {5}, 1, {}, 1, false, 1},
      {"delete fails once", true, {0}, 0, {32, 0}, 1, true, 1},
  };
  for (const auto& c : cases) {
    launchertest::Installation install;
    WithLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg& dialog,
                              launchertest::RecordingPort& port) {
      FakeEnvironment probe;
      const std::u16string installer = std::u16string(app.State().path) + u"\\Update\\vcredist_x86.exe";
      if (c.present) probe.existing.insert(installer);
      probe.existing.insert(u"c:\\");
      probe.exitCodes = c.exitCodes;
      probe.deleteErrors = c.deleteErrors;
      platform::ClearMessageBoxLog();
      platform::SetMessageBoxAnswer(c.cancelAfterRuns <= 0 ? platform::mb::IdCancel : 4);
      // Once the installer ran its last time, the delete question (if
      // any) is answered Retry, the retry question Cancel.
      probe.afterRun = [&](int runs) {
        if (runs >= c.cancelAfterRuns) {
          platform::SetMessageBoxAnswer(c.deleteErrors.size() > 1 ? 4 : platform::mb::IdCancel);
        }
      };
      EXPECT_TRUE(EnvironmentChecks(app, &dialog, probe).InstallRuntimeRedist());
      platform::SetMessageBoxAnswer(platform::mb::IdOk);
      EXPECT_EQ(probe.runs, c.expectedRuns) << c.name;
      EXPECT_EQ(!probe.deleted.empty(), c.deleted) << c.name;
      EXPECT_EQ(platform::MessageBoxLog().size(), c.boxes) << c.name;
      if (!c.present) {
        EXPECT_TRUE(probe.removedFolders.empty());
        EXPECT_TRUE(port.statusLines.empty());
        return;
      }
      // Drive C: exists, yet the installer unpacks into the temporary folder.
      EXPECT_EQ(probe.commandLines[0], u"\"" + installer + u"\" /q /t:D:\\Temp\\temp_ms_vcpp_redist")
          << c.name;
      EXPECT_EQ(probe.removedFolders, std::vector<std::u16string>{u"D:\\Temp\\temp_ms_vcpp_redist"})
          << c.name;
      EXPECT_EQ(port.statusLines.back(), EnvironmentChecks::kInstallingText);
      if (c.boxes > 0 && c.exitCodes[0] != 0) {
        EXPECT_EQ(platform::MessageBoxLog()[0].text,
                  u"Failed to vcredist setup(code:" + platform::Utf8ToUtf16(std::to_string(c.exitCodes[0])) +
                      u"). After a while, Please try to [Retry].");
        EXPECT_EQ(platform::MessageBoxLog()[0].caption, u"Warning");
        EXPECT_EQ(platform::MessageBoxLog()[0].style, 0x5u | platform::mb::IconWarning);
      }
    });
  }
}

TEST(EnvironmentChecks, RuntimeInstallerWithoutDriveCUsesTheTemporaryFolderToo) {
  launchertest::Installation install;
  WithLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg& dialog, launchertest::RecordingPort&) {
    FakeEnvironment probe;
    probe.existing.insert(std::u16string(app.State().path) + u"\\Update\\vcredist_x86.exe");
    EnvironmentChecks(app, &dialog, probe).InstallRuntimeRedist();
    ASSERT_EQ(probe.runs, 1);
    EXPECT_NE(probe.commandLines[0].find(u" /q /t:D:\\Temp\\temp_ms_vcpp_redist"), std::u16string::npos);
    EXPECT_EQ(probe.removedFolders, std::vector<std::u16string>{u"D:\\Temp\\temp_ms_vcpp_redist"});
  });
}

TEST(EnvironmentChecks, OnlyWebAddressesGoToTheShell) {
  const struct {
    const char16_t* notice;
    bool opened;
  } cases[] = {
      {u"https://help/multicore", true},
      {u"HTTP://help/multicore", true},
      {u"C:\\Windows\\calc.exe", false},
      {u"file:///C:/evil.exe", false},
      {u"http://", false},
  };
  for (const auto& c : cases) {
    launchertest::Installation install;
    std::u16string texts = launchertest::SampleTexts();
    const std::u16string sample = u"http://help/multicore";
    texts.replace(texts.find(sample), sample.size(), c.notice);
    launchertest::Write(install / "LANG/ENG/TextMgr/TextMgr_Patch_ENG.ntx", launchertest::Utf16File(texts));
    WithLauncher(install,
                 [&](CPatchLauncherApp& app, CPatchLauncherDlg& dialog, launchertest::RecordingPort&) {
                   FakeEnvironment probe;
                   probe.system = TwoCoreXp(2);
                   platform::SetMessageBoxAnswer(platform::mb::IdYes);
                   EnvironmentChecks(app, &dialog, probe).CheckMultiCoreEnvironment();
                   platform::SetMessageBoxAnswer(platform::mb::IdOk);
                   EXPECT_EQ(platform::MessageBoxLog().size(), 1u);
                   EXPECT_EQ(probe.opened.size(), c.opened ? 1u : 0u) << platform::Utf16ToUtf8(c.notice);
                 });
  }
}

TEST(EnvironmentChecks, RunWhenTheWindowOpensAndAfterAnInstall) {
  launchertest::Installation install;
  WriteLauncherOptions(install, "test_env_need_windows_update: 1\r\n");
  WithLauncher(install, [&](CPatchLauncherApp& app, CPatchLauncherDlg& dialog, launchertest::RecordingPort&) {
    FakeEnvironment probe;
    probe.system = TwoCoreXp(3);
    EnvironmentChecks checks(app, &dialog, probe);
    dialog.SetEnvironmentChecks(&checks);
    platform::ClearMessageBoxLog();
    platform::SetMessageBoxAnswer(platform::mb::IdNo);
    dialog.OnInitDialog();
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform::MessageBoxLog()[0].text, app.GetTextFromTextMngr(u"MultiCore_WinUpdate"));
    // The end of a patch run installs the runtime a patch delivered.
    probe.existing.insert(std::u16string(app.State().path) + u"\\Update\\vcredist_x86.exe");
    dialog.OnPatchFinished();
    EXPECT_EQ(probe.runs, 1);
    dialog.SetEnvironmentChecks(nullptr);
  });
}
