#include "client/cltCommonLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ProcessGlobals.h"
#include "client/common/cltVillageManager.h"
#include "client/startup/LanguageCodes.h"
#include "client/startup/StartupSystem.h"
#include "client/startup/tests/StartupFixture.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/skill/cltSkillManager.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"

namespace {

constexpr char16_t kKeyPath[] = u"Software\\Sorvik\\VerimondeENG";

// Records what the base hands to the client's steps.
class RecordingLogic : public cltCommonLogic {
 public:
  explicit RecordingLogic(platform::WindowHandle window = nullptr)
      : cltCommonLogic(u"Verimonde Online", window, nullptr, 2, 2) {}

  std::vector<std::string> checkpoints;
  std::vector<int> progress;

 protected:
  void Checkpoint(const char* label) override { checkpoints.emplace_back(label); }
  void SetStartupProgress(int percent) override { progress.push_back(percent); }
  void InitNetwork() override { checkpoints.emplace_back("(network)"); }
  void LinkNetworkPersons() override { checkpoints.emplace_back("(persons)"); }
};

class CommonLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearMessageBoxLog();
    g_dwQuitRequestTime = 0;
    cltCommonLogic::DefaultEnvironment().languageNumber = [this] { return language_; };
  }
  void TearDown() override {
    cltCommonLogic::DefaultEnvironment().languageNumber = nullptr;
    g_dwQuitRequestTime = 0;
  }

  static void WritePatch(int version) {
    InstallFolder::Write("PatchInfo/Patch.dat", "filename=Verimonde.exe\r\npath=.\r\nversion=" +
                                                    std::to_string(version) + "\r\nlangcode=ENG\r\n");
  }
  static void WriteDataVersion(const std::string& language, const std::string& rows) {
    InstallFolder::WriteTable("LANG/" + language + "/VersionInfo.ndt",
                              "<data>\nName\tVersion\n" + rows + "<end>\n");
  }
  static std::vector<std::u16string> BoxTitles() {
    std::vector<std::u16string> titles;
    for (const auto& box : platform::MessageBoxLog()) titles.push_back(box.caption);
    return titles;
  }
  static std::uint32_t RegistryVersion() {
    auto key = platform::RegistryKey::Open(platform::RegistryRoot::CurrentUser, kKeyPath, false);
    std::uint32_t value = 0xFFFFFFFFu;
    if (key) key->GetDword(u"VERSION", value);
    return value;
  }

  int language_ = 2;
};

}  // namespace

TEST_F(CommonLogicTest, EqualVersionsStartQuietlyAndRefreshTheRegistry) {
  InstallFolder folder;
  WritePatch(20103);
  WriteDataVersion("eng", "A\t20103\n");
  RecordingLogic logic;
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(g_dwQuitRequestTime, 0u);
  EXPECT_EQ(logic.GetDataVersion(), 20103);
  EXPECT_EQ(std::u16string(g_wszLanguageCode), u"eng");
  EXPECT_EQ(std::u16string(g_wszFallbackLanguageCode), u"eng");

  auto key = platform::RegistryKey::Open(platform::RegistryRoot::CurrentUser, kKeyPath, false);
  ASSERT_NE(key, nullptr);
  std::uint32_t version = 0, lite = 7;
  std::u16string path, fileName;
  EXPECT_TRUE(key->GetDword(u"VERSION", version));
  EXPECT_TRUE(key->GetString(u"PATH", path));
  EXPECT_TRUE(key->GetString(u"FILENAME", fileName));
  EXPECT_TRUE(key->GetDword(u"LITECHECK", lite));
  EXPECT_EQ(version, 20103u);
  EXPECT_EQ(path, platform::Utf8ToUtf16(platform::CurrentDirectory() + "\\"));
  EXPECT_EQ(fileName, u"Verimonde.exe");
  EXPECT_EQ(lite, 0u);  // missing before: written back as 0
  EXPECT_FALSE(logic.IsLite());
}

TEST_F(CommonLogicTest, AHigherPatchVersionIsLoweredToTheData) {
  InstallFolder folder;
  WritePatch(20105);
  WriteDataVersion("eng", "A\t20103\n");
  RecordingLogic logic;
  EXPECT_EQ(BoxTitles(), std::vector<std::u16string>{u"Game Version Error !"});
  EXPECT_EQ(platform::MessageBoxLog()[0].text, u"Game version failed.");
  EXPECT_EQ(g_dwQuitRequestTime, 1u);
  EXPECT_EQ(InstallFolder::Read("PatchInfo/Patch.dat"),
            "filename=Verimonde.exe\r\npath=" + platform::CurrentDirectory() +
                "\\\r\nversion=20103\r\nlangcode=ENG\r\n");
  EXPECT_EQ(RegistryVersion(), 20103u);
}

TEST_F(CommonLogicTest, ALowerPatchVersionIsLeftAsItIs) {
  InstallFolder folder;
  WritePatch(20101);
  WriteDataVersion("eng", "A\t20103\n");
  const std::string before = InstallFolder::Read("PatchInfo/Patch.dat");
  RecordingLogic logic;
  EXPECT_EQ(BoxTitles(), std::vector<std::u16string>{u"Game Version Error !"});
  EXPECT_EQ(g_dwQuitRequestTime, 1u);
  EXPECT_EQ(InstallFolder::Read("PatchInfo/Patch.dat"), before);
  EXPECT_EQ(RegistryVersion(), 20101u);
}

TEST_F(CommonLogicTest, TheLastVersionRowOfTheChosenLanguageWins) {
  InstallFolder folder;
  language_ = 3;
  WritePatch(103);
  WriteDataVersion("jpn", "A\t100\nB\t105\nC\t103\n");
  WriteDataVersion("eng", "A\t999\n");
  RecordingLogic logic;
  EXPECT_EQ(std::u16string(g_wszLanguageCode), u"jpn");
  EXPECT_EQ(std::u16string(g_wszFallbackLanguageCode), u"eng");
  EXPECT_EQ(logic.GetDataVersion(), 103);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST_F(CommonLogicTest, AnUnknownLanguageStopsTheClient) {
  InstallFolder folder;
  g_wszLanguageCode[0] = 0;
  language_ = 14;
  RecordingLogic logic;
  EXPECT_EQ(BoxTitles(), std::vector<std::u16string>{u"File Loading Error"});
  EXPECT_EQ(platform::MessageBoxLog()[0].text, u"Cannot find language text files.");
  EXPECT_EQ(g_dwQuitRequestTime, 1u);
  EXPECT_EQ(std::u16string(g_wszLanguageCode), u"");
}

TEST_F(CommonLogicTest, WithoutVersionFilesBothVersionsAreZero) {
  InstallFolder folder;
  RecordingLogic logic;
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(logic.GetDataVersion(), 0);
  EXPECT_EQ(RegistryVersion(), 0u);
}

TEST_F(CommonLogicTest, TheLiteFlagFollowsTheRegistry) {
  InstallFolder folder;
  {
    auto key = platform::RegistryKey::Open(platform::RegistryRoot::CurrentUser, kKeyPath, true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->SetDword(u"LITECHECK", 5));
  }
  RecordingLogic logic;
  EXPECT_TRUE(logic.IsLite());
  auto key = platform::RegistryKey::Open(platform::RegistryRoot::CurrentUser, kKeyPath, false);
  std::uint32_t lite = 0;
  ASSERT_TRUE(key->GetDword(u"LITECHECK", lite));
  EXPECT_EQ(lite, 5u);
}

TEST_F(CommonLogicTest, SetupNamesGiveTheIndexOfTheCurrentOne) {
  const struct {
    const char* current;
    int names;
    int index;
  } cases[] = {
      {"Setup3", 5, 3},    {"Setup0", 5, 0},    {"Missing", 5, -1},
      {"Setup19", 25, 19}, {"Setup20", 25, -1},  // only the first 20 names are kept
  };
  for (const auto& c : cases) {
    InstallFolder folder;
    std::string rows = "<data>\nCurrent\n" + std::string(c.current) + "\nskipped one\nskipped two\n";
    for (int i = 0; i < c.names; ++i) rows += "Setup" + std::to_string(i) + "\tText\n";
    InstallFolder::WriteTable("LANG/ALL/SetupInfo.ndt", rows + "<end>\n");
    RecordingLogic logic;
    EXPECT_EQ(logic.GetSetupNameIndex(), c.index) << c.current;
    EXPECT_EQ(logic.FindSetupName(nullptr), -1);
    EXPECT_EQ(std::u16string(logic.GetSetupName(0)), u"Setup0");
  }
  InstallFolder folder;  // no file: the index stays 0
  RecordingLogic logic;
  EXPECT_EQ(logic.GetSetupNameIndex(), 0);
}

TEST_F(CommonLogicTest, TheDeleteListsOfAllLanguagesAndOfTheCurrentOneAreApplied) {
  InstallFolder folder;
  InstallFolder::Write("Common.ndt", "x");
  InstallFolder::Write("English.ndt", "x");
  InstallFolder::Write("Keep.ndt", "x");
  InstallFolder::WriteTable("LANG/ALL/DeleteFileList.ndt", "<data>\nA\tP\n1\tCommon.ndt\n<end>\n");
  InstallFolder::WriteTable("LANG/eng/DeleteFileList.ndt", "<data>\nA\tP\n1\tEnglish.ndt\n2\tC:\\\n<end>\n");
  InstallFolder::WriteTable("LANG/kor/DeleteFileList.ndt", "<data>\nA\tP\n1\tKeep.ndt\n<end>\n");
  RecordingLogic logic;
  EXPECT_FALSE(platform::PathExists("Common.ndt"));
  EXPECT_FALSE(platform::PathExists("English.ndt"));
  EXPECT_TRUE(platform::FileExists("Keep.ndt"));
}

TEST_F(CommonLogicTest, ManagersAreCreatedInTheirOrderAndFedToEachOther) {
  InstallFolder folder;
  platform::MakeDirectory("Config");
  RecordingLogic logic;
  ASSERT_TRUE(logic.CreateManagers());
  // Every labelled step of the game's table in its order.
  const std::vector<std::string> expected = {
      "COMMONLOGIC_START",
      "pclLog",
      "TEXTMGR_START",
      "pclGMManager",
      "pclMessage",
      "pclAttackTypeInfoManager",
      "pclPartyMgr",
      "pclSofumManager",
      "pclVillageStructureSet",
      "pclMagicManager",
      "pclSkillManager",
      "Before pclCM",
      "pclCM",
      "Before pclPIF",
      "pclPIF",
      "pclItemManager",
      "pclNPCItemInfo",
      "pclOrderManager",
      "pclKindInfoSet",
      "pclSystemNPCManager",
      "pclWeatherUnitManager",
      "pclEffectManager",
      "pclDevTool",
      "pclEventAreaManager",
      "pclAuctionManager",
      "pclBFBattleInfoManager",
      "pclMapPosTypeManager",
      "pclBankManager",
      "pclCityHallManager",
      "pclMarketManager",
      "pclPostOfficeManager",
      "pclFightManager",
      "pclGuildManager",
      "pclHospitalManager",
      "pclWarpStationManager",
      "pclTrainingSchoolManager",
      "pclWareHouseManager",
      "pclTradingPostManager",
      "pclBaterPostManager",
      "pclGuildHouseManager",
      "pclVillageManager",
      "pclMapManager",
      "pclEmoManager",
      "pclLGClassMgr",
      "pclFishManager",
      "pclIndependenceSolData",
      "m_pQuizBankInfoManager",
      "pclLimitManager",
      "pRPS",
      "pclBulletManager",
      "pclSmokeManager",
      "pclQuestManager",
      "pclCursor",
      "pclFatherManager",
      "pclEventCharManager",
      "pclBoardManager",
      "pclVillageNPCManager",
      "pclMakeSkillMasterManager",
      "pclNewbieManager",
      "pclIndunManagerOld",
      "pclIndunManager",
      "pclStrategyManager",
      "pclGuildIndunManager",
      "pclPersonIndunManager",
      "pclBattleManager",
      "pclMagicManager",
      "BeforeInitNetwork",
      "(network)",
      "AfterInitsNetwork",
      "BeforeSetSessionchar",
      "(persons)",
      "AfterSetSessionChar",
      "pclLeagueSolRentalManager",
      "pclSkillMasterManager",
      "ItemRepairManager",
      "pclHousingManagerClient",
      "pclHousingSupperDataMgr",
      "pclHousingSofumManager",
      "pclHousingFacilityManager",
      "pclHousingSolLevelUpNeedItemMgr",
      "pclPCRoomManager",
      "pclBFObjKindInfoMgr",
  };
  EXPECT_EQ(logic.checkpoints, expected);
  // The progress values of the table, in order.
  const std::vector<int> progress = {0,  5,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                     24, 25, 26, 27, 28, 29, 30, 34, 35, 36, 37, 38, 40, 41, 43, 45};
  EXPECT_EQ(logic.progress, progress);
  for (int slot = 0; slot < cltCommonLogic::kToolWindowSlots; ++slot) {
    EXPECT_NE(logic.m_pToolWindows[slot], nullptr) << slot;
  }
  // The village manager borrows the structure managers in its own order.
  ASSERT_NE(logic.pclVillageManager, nullptr);
  EXPECT_EQ(logic.pclVillageManager->GetStructureManager(0), logic.GetStructureManager(2));
  EXPECT_EQ(logic.pclVillageManager->GetStructureManager(3), logic.GetStructureManager(15));
  EXPECT_EQ(logic.pclVillageManager->GetStructureManager(11), logic.GetStructureManager(32));
  EXPECT_EQ(logic.pclVillageManager->GetRunMode(), 2);

  ASSERT_NE(logic.pclLog, nullptr);
  ASSERT_NE(logic.pclAttackTypeInfoManager, nullptr);
  ASSERT_NE(logic.pclMagicAttribute, nullptr);
  ASSERT_NE(logic.pclSkillManager, nullptr);
  ASSERT_NE(logic.pclKindInfoSet, nullptr);
  // Each table was handed the ones created before it.
  EXPECT_EQ(cltSkillManager::DefaultServices().magic, logic.pclMagicAttribute);
  EXPECT_EQ(cltKindInfoSet::DefaultServices().attackTypes, logic.pclAttackTypeInfoManager);
  EXPECT_EQ(cltKindInfoSet::DefaultServices().skills, logic.pclSkillManager);
  EXPECT_EQ(cltKindInfoSet::DefaultServices().magic, logic.pclMagicAttribute);
  // The log writer's first line.
  EXPECT_NE(InstallFolder::Read("Config/ErrorLog.Txt").find("===GameStart GameMode:2======"),
            std::string::npos);
}

TEST_F(CommonLogicTest, AfterInitStartsTheTimerAndTheDestructorStopsIt) {
  static const bool registered = [] {
    platform::WindowClass wc;
    wc.name = u"CommonLogicTestWindow";
    wc.procedure = [](platform::WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
      return platform::DefaultWindowProcedure(w, m, wp, lp);
    };
    return platform::RegisterWindowClass(wc);
  }();
  ASSERT_TRUE(registered);
  platform::WindowHandle window =
      platform::CreateAppWindow(u"CommonLogicTestWindow", u"t", 0, 0, 0, 0, 800, 600);
  ASSERT_NE(window, nullptr);
  InstallFolder folder;
  const int timers = startup_system::RunningWindowTimers();
  const int resolutions = startup_system::TimerResolutionRequests();
  {
    RecordingLogic logic(window);
    logic.AfterInit();
    EXPECT_EQ(startup_system::RunningWindowTimers(), timers + 1);
    EXPECT_EQ(startup_system::TimerResolutionRequests(), resolutions + 1);
  }
  EXPECT_EQ(startup_system::RunningWindowTimers(), timers);
  EXPECT_EQ(startup_system::TimerResolutionRequests(), resolutions);
  platform::DestroyAppWindow(window);
}

TEST_F(CommonLogicTest, TheSampleInstallationsVersionsAgreeInEveryLanguage) {
  const std::string runtime = VM_RUNTIME_DIR;
  std::vector<std::uint8_t> patch;
  ASSERT_TRUE(platform::ReadWholeFile(runtime + "/PatchInfo/Patch.dat", patch));
  for (const auto& [number, folder] : {std::pair{2, "ENG"}, std::pair{1, "KOR"}}) {
    std::vector<std::uint8_t> version;
    ASSERT_TRUE(platform::ReadWholeFile(runtime + "/LANG/" + folder + "/VersionInfo.ndt", version)) << folder;
    InstallFolder install;
    InstallFolder::Write("PatchInfo/Patch.dat", std::string(patch.begin(), patch.end()));
    InstallFolder::Write(std::string("LANG/") + folder + "/VersionInfo.ndt",
                         std::string(version.begin(), version.end()));
    const std::vector<std::string> tables = {"LANG/ALL/SetupInfo.ndt", "LANG/ALL/DeleteFileList.ndt",
                                             std::string("LANG/") + folder + "/DeleteFileList.ndt"};
    for (const std::string& table : tables) {
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(platform::ReadWholeFile(runtime + "/" + table, bytes)) << table;
      InstallFolder::Write(table, std::string(bytes.begin(), bytes.end()));
    }
    platform::ClearMessageBoxLog();
    language_ = number;
    RecordingLogic logic;
    EXPECT_TRUE(platform::MessageBoxLog().empty()) << folder;
    EXPECT_EQ(g_dwQuitRequestTime, 0u) << folder;
    EXPECT_GT(logic.GetDataVersion(), 0) << folder;
    // The current setup is the first one listed; the delete lists retire nothing.
    EXPECT_EQ(logic.GetSetupNameIndex(), 0) << folder;
    EXPECT_EQ(std::u16string(logic.GetSetupName(1)), u"VerimondeLite");
    EXPECT_TRUE(platform::FileExists("PatchInfo/Patch.dat"));
  }
}
