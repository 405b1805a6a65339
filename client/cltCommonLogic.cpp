#include "client/cltCommonLogic.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "client/ProcessGlobals.h"
#include "client/common/GxRoadPointSystemClient.h"
#include "client/common/cltDevTool.h"
#include "client/common/cltDevToolEventChar.h"
#include "client/common/cltDevToolValues.h"
#include "client/common/cltEffectManager.h"
#include "client/common/cltEventCharManager.h"
#include "client/common/cltGuildIndunManager.h"
#include "client/common/cltIndunManager.h"
#include "client/common/cltPCRoomManager.h"
#include "client/common/cltPersonIndunManagerClient.h"
#include "client/common/cltQuizBankInfoManager.h"
#include "client/common/cltVillageManager.h"
#include "client/startup/InstallFiles.h"
#include "client/startup/LanguageCodes.h"
#include "client/startup/PatchVersionFile.h"
#include "client/startup/StartupSystem.h"
#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/battle/cltBattleManagerClient.h"
#include "game/battle/cltBulletManager.h"
#include "game/battle/cltSmokeManager.h"
#include "game/battlefield/cltBFBattleInfoManager.h"
#include "game/battlefield/cltBFObjKindInfoMgr.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltOrderManager.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/housing/cltHousingFacilityManager.h"
#include "game/housing/cltHousingManagerClient.h"
#include "game/housing/cltHousingSofumManager.h"
#include "game/housing/cltHousingSolLevelUpNeedItemMgr.h"
#include "game/housing/cltHousingSupperDataMgr.h"
#include "game/housing/cltSkillMasterManager.h"
#include "game/indun/cltIndunManagerCommon.h"
#include "game/item/cltItemManager.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/magic/CMagicAttribute.h"
#include "game/map/cltAStar.h"
#include "game/map/cltBoardManager.h"
#include "game/map/cltMakeSkillMasterManager.h"
#include "game/map/cltMapManager.h"
#include "game/map/cltNewbieManager.h"
#include "game/map/cltWeatherUnitManager.h"
#include "game/quest/cltItemRepairManager.h"
#include "game/quest/cltLGClassMgr.h"
#include "game/quest/cltLimitManager.h"
#include "game/quest/cltMapPosTypeManager.h"
#include "game/quest/cltMessage.h"
#include "game/quest/cltQuestManager.h"
#include "game/quest/cltStrategyManager.h"
#include "game/quest/cltSystemNPCManager.h"
#include "game/quest/cltVillageNPCManager.h"
#include "game/skill/cltSkillManager.h"
#include "game/table/CFishManager.h"
#include "game/table/cltAuctionManager.h"
#include "game/table/cltEmoManager.h"
#include "game/table/cltEventAreaManager.h"
#include "game/table/cltFatherManager.h"
#include "game/table/cltGMManager.h"
#include "game/table/cltIndependenceSolData.h"
#include "game/table/cltLeagueSolRentalManager.h"
#include "game/table/cltNPCItemInfo.h"
#include "game/table/cltPartyMgr.h"
#include "game/villages/cltBankManager.h"
#include "game/villages/cltBaterPostManager.h"
#include "game/villages/cltCityHallManager.h"
#include "game/villages/cltFightManager.h"
#include "game/villages/cltGuildHouseManager.h"
#include "game/villages/cltGuildManager.h"
#include "game/villages/cltHospitalManager.h"
#include "game/villages/cltMarketManager.h"
#include "game/villages/cltPostOfficeManager.h"
#include "game/villages/cltSofumManager.h"
#include "game/villages/cltStructureManager.h"
#include "game/villages/cltTradingPostManager.h"
#include "game/villages/cltTrainingSchoolManager.h"
#include "game/villages/cltVillageStructureSet.h"
#include "game/villages/cltWareHouseManager.h"
#include "game/villages/cltWarpStationManager.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "support/MemCheckpoint.h"
#include "support/NDataTable.h"
#include "support/NTextManagerA.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"
#include "support/cltLogWriter.h"
#include "ui/services/cltCursor.h"

// The second mode value of the running logic (2 in the client); the
// village and map loaders read it.
std::int32_t g_iCommonSecondMode = 0;

std::uint8_t g_bFramePhase = 0;

namespace {

constexpr char16_t kInstallKeyPath[] = u"Software\\Sorvik\\VerimondeENG";
constexpr int kDefaultLanguageNumber = 2;
constexpr int kVersionNameBytes = 128;
constexpr int kSetupNameBytes = 64;
constexpr int kSetupTextBytes = 512;

// "LANG/<code>/<name>" in the platform's path form.
std::string LanguagePath(const char16_t* code, const char* name) {
  return "LANG/" + platform::Utf16ToUtf8(code) + "/" + name;
}

template <typename T>
void DestroyMember(T*& member) {
  delete member;
  member = nullptr;
}

}  // namespace

cltCommonLogic::Environment& cltCommonLogic::DefaultEnvironment() {
  static Environment environment;
  return environment;
}

cltCommonLogic::cltCommonLogic(const char16_t* className, platform::WindowHandle window, void* instance,
                               std::int32_t runMode, std::int32_t secondMode)
    : m_hWnd(window), m_hInstance(instance), m_iRunMode(runMode), m_iSecondMode(secondMode) {
  startup_system::StartCom();
  g_iCommonSecondMode = secondMode;
  if (className != nullptr) {
    m_className = className;
    if (m_className.size() > kClassNameLength) m_className.resize(kClassNameLength);
  }

  std::unique_ptr<platform::RegistryKey> key =
      platform::RegistryKey::Open(platform::RegistryRoot::CurrentUser, kInstallKeyPath, true);

  // The version file of the installation; when it is missing the version
  // stays 0 and the texts empty.
  const std::string installFolder = platform::CurrentDirectory();
  PatchVersionFile patch;
  patch.Read(installFolder + "\\PatchInfo\\Patch.dat", installFolder);

  ReplaceOtherLauncher();

  ChooseLanguage();
  ReadDataVersion();

  if (patch.Version() != m_iDataVersion) {
    // A version file that claims more than the installed data is lowered to
    // it, so the launcher patches again.
    if (m_iDataVersion < patch.Version()) {
      patch.SetVersion(m_iDataVersion);
      patch.Write(installFolder + "\\PatchInfo\\Patch.dat");
    }
    platform::ShowMessageBox(nullptr, u"Game version failed.", u"Game Version Error !",
                             platform::mb::TopMost | platform::mb::Ok);
    g_dwQuitRequestTime = 1;
  }

  std::uint32_t liteCheck = 0;
  if (key != nullptr && key->GetDword(u"LITECHECK", liteCheck) && liteCheck != 0) {
    m_bLite = 1;
  } else {
    liteCheck = 0;
  }

  // The installation's registry values; the first write that fails ends the
  // group.
  if (key != nullptr) {
    const bool written = key->SetDword(u"VERSION", static_cast<std::uint32_t>(patch.Version())) &&
                         key->SetString(u"PATH", platform::Utf8ToUtf16(patch.Path())) &&
                         key->SetString(u"FILENAME", platform::AnsiToUtf16(patch.FileName())) &&
                         key->SetDword(u"LITECHECK", liteCheck);
    (void)written;
    key.reset();
  }

  ReadSetupNames();

  ApplyDeleteList("LANG/ALL/DeleteFileList.ndt");
  ApplyDeleteList(LanguagePath(g_wszLanguageCode, "DeleteFileList.ndt"));
}

void cltCommonLogic::ChooseLanguage() {
  const Environment& environment = DefaultEnvironment();
  const int number = environment.languageNumber ? environment.languageNumber() : kDefaultLanguageNumber;
  if (!SetLanguageCode(g_wszFallbackLanguageCode, true, number)) {
    ShowMessage(u"File Loading Error", u"Cannot find language text files.");
    g_dwQuitRequestTime = 1;
  }
  if (!SetLanguageCode(g_wszLanguageCode, false, number)) {
    ShowMessage(u"File Loading Error", u"Cannot find language text files.");
    g_dwQuitRequestTime = 1;
  }
}

void cltCommonLogic::ReadDataVersion() {
  NDataTable table;
  if (!table.Open(LanguagePath(g_wszLanguageCode, "VersionInfo.ndt"))) return;
  char16_t name[kVersionNameBytes / 2] = {};
  std::int32_t version = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kWString, name, kVersionNameBytes},
      {NDataColumn::kInt32, &version, 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  while (table.ReadRow()) m_iDataVersion = version;
}

void cltCommonLogic::ReadSetupNames() {
  NDataTable table;
  if (!table.Open(std::string_view("LANG/ALL/SetupInfo.ndt"))) return;
  char16_t current[kSetupNameBytes / 2] = {};
  const NDataColumn currentColumn[] = {
      {NDataColumn::kWString, current, kSetupNameBytes},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(currentColumn);
  table.SkipToData(1);
  if (!table.ReadRow()) return;

  table.SkipLines(2);
  char16_t name[kSetupNameBytes / 2] = {};
  char16_t text[kSetupTextBytes / 2] = {};
  const NDataColumn listColumns[] = {
      {NDataColumn::kWString, name, kSetupNameBytes},
      {NDataColumn::kWString, text, kSetupTextBytes},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(listColumns);
  int count = 0;
  while (count < kSetupNameCount && table.ReadRow()) {
    std::char_traits<char16_t>::copy(m_setupNames[count], name, kSetupNameLength);
    m_setupNames[count][kSetupNameLength - 1] = 0;
    ++count;
  }
  m_iSetupNameIndex = FindSetupName(current);
}

int cltCommonLogic::FindSetupName(const char16_t* name) const {
  if (name == nullptr) return -1;
  const std::u16string_view wanted(name, platform::WLength(name));
  for (int i = 0; i < kSetupNameCount; ++i) {
    if (wanted == std::u16string_view(m_setupNames[i], platform::WLength(m_setupNames[i]))) {
      return i;
    }
  }
  return -1;
}

const char16_t* cltCommonLogic::GetSetupName(int index) const {
  if (index < 0 || index >= kSetupNameCount) return nullptr;
  return m_setupNames[index];
}

cltCommonLogic::~cltCommonLogic() {
  if (m_bTimerResolution) startup_system::EndTimerResolution(1);
  if (m_bCommonTimer) startup_system::StopWindowTimer(m_hWnd, kCommonTimerId);
  DestroyManagers();
}

void cltCommonLogic::DestroyManagers() {
  // The game's own order, not the reverse of the creation; the village
  // manager only borrows the structure managers, which go after it.
  DestroyMember(pclStrategyManager);
  DestroyMember(pclIndunManagerOld);
  DestroyMember(pclIndunManager);
  DestroyMember(pclBattleManager);
  DestroyMember(pclFatherManager);
  DestroyMember(pclQuestManager);
  DestroyMember(pclSmokeManager);
  DestroyMember(pclBulletManager);
  DestroyMember(pclItemManager);
  DestroyMember(pclVillageStructureSet);
  DestroyMember(pclSofumManager);
  DestroyMember(pclVillageManager);
  DestroyMember(pclMarketManager);
  DestroyMember(pclCityHallManager);
  DestroyMember(pclBankManager);
  DestroyMember(pclFightManager);
  DestroyMember(pclPostOfficeManager);
  DestroyMember(pclGuildManager);
  DestroyMember(pclHospitalManager);
  DestroyMember(pclWarpStationManager);
  DestroyMember(pclTrainingSchoolManager);
  DestroyMember(pclWareHouseManager);
  DestroyMember(pclTradingPostManager);
  DestroyMember(pclBaterPostManager);
  DestroyMember(pclGuildHouseManager);
  for (cltDevTool*& tool : m_pToolWindows) DestroyMember(tool);
  DestroyMember(pclSkillManager);
  DestroyMember(pclSystemNPCManager);
  DestroyMember(pclPartyMgr);
  DestroyMember(pclAttackTypeInfoManager);
  DestroyMember(pRPS);
  DestroyMember(pclAStar);
  DestroyMember(pclMapManager);
  DestroyMember(pclMapPosTypeManager);
  DestroyMember(pclEventAreaManager);
  DestroyMember(pclAuctionManager);
  DestroyMember(pclBFBattleInfoManager);
  DestroyMember(pclEventCharManager);
  DestroyMember(pclPIF);
  DestroyMember(pclCM);
  DestroyMember(pclKindInfoSet);
  DestroyMember(pclMagicAttribute);
  DestroyMember(pclNPCItemInfo);
  DestroyMember(pclMessage);
  DestroyMember(pclOrderManager);
  DestroyMember(pclGMManager);
  DestroyMember(pclLog);
  DestroyMember(pclCursor);
  DestroyMember(pclBoardManager);
  DestroyMember(pclVillageNPCManager);
  DestroyMember(pclMakeSkillMasterManager);
  DestroyMember(pclNewbieManager);
  DestroyMember(pclWeatherUnitManager);
  DestroyMember(pclEffectManager);
  DestroyMember(pclGuildIndunManager);
  DestroyMember(pclPersonIndunManager);
  DestroyMember(pclEmoManager);
  DestroyMember(pclLGClassMgr);
  DestroyMember(pclFishManager);
  DestroyMember(pclIndependenceSolData);
  DestroyMember(m_pQuizBankInfoManager);
  DestroyMember(pclLimitManager);
  DestroyMember(pclLeagueSolRentalManager);
  DestroyMember(pclSkillMasterManager);
  DestroyMember(ItemRepairManager);
  DestroyMember(pclHousingManagerClient);
  DestroyMember(pclHousingSofumManager);
  DestroyMember(pclHousingSupperDataMgr);
  DestroyMember(pclHousingSolLevelUpNeedItemMgr);
  DestroyMember(pclHousingFacilityManager);
  DestroyMember(pclPCRoomManager);
  DestroyMember(pclBFObjKindInfoMgr);
}

void cltCommonLogic::Checkpoint(const char* label) { MemCheckpoint(label); }

bool cltCommonLogic::CreateManagers() {
  // The game's fixed order of 79 steps; the progress value goes to the
  // start-up window before its step, the checkpoint follows it.
  SetStartupProgress(0);
  Checkpoint("COMMONLOGIC_START");  // 1

  pclLog = new cltLogWriter();  // 2
  pclLog->Print("Config\\ErrorLog.Txt", u"===GameStart GameMode:%d======", m_iRunMode);
  Checkpoint("pclLog");

  NTextManagerA::InitShared(10000, 45000, 32);  // 3
  Checkpoint("TEXTMGR_START");
  LoadTextTables(g_wszLanguageCode, g_wszFallbackLanguageCode);  // 4

  pclGMManager = new cltGMManager();  // 5
  Checkpoint("pclGMManager");
  pclMessage = new cltMessage();  // 6
  Checkpoint("pclMessage");

  CreateGameTables();         // 7 to 22
  CreateStructureManagers();  // 23 to 40
  CreateWorldManagers();      // 41 to 65
  LoadMagicData();            // 66

  SetStartupProgress(40);  // 67: the character manager holds no status pictures.

  SetStartupProgress(41);  // 68
  Checkpoint("BeforeInitNetwork");
  InitNetwork();
  Checkpoint("AfterInitsNetwork");

  SetStartupProgress(43);  // 69
  Checkpoint("BeforeSetSessionchar");
  LinkNetworkPersons();
  Checkpoint("AfterSetSessionChar");

  CreateLateManagers();  // 70 to 79
  return true;
}

void cltCommonLogic::CreateGameTables() {
  // 7: the attack tables; their weapon-type names are read from the
  // language folder.
  cltAttackTypeInfoManager::Environment& attack = cltAttackTypeInfoManager::DefaultEnvironment();
  attack.language = g_wszLanguageCode;
  pclAttackTypeInfoManager = new cltAttackTypeInfoManager();
  Checkpoint("pclAttackTypeInfoManager");

  SetStartupProgress(5);  // 8
  pclPartyMgr = new cltPartyMgr();
  Checkpoint("pclPartyMgr");

  SetStartupProgress(10);  // 9
  SetStartupProgress(11);
  SetStartupProgress(12);
  pclSofumManager = new cltSofumManager();
  Checkpoint("pclSofumManager");

  SetStartupProgress(13);  // 10
  pclVillageStructureSet = new cltVillageStructureSet();
  Checkpoint("pclVillageStructureSet");

  // 11: the magic tables, empty until step 66 loads them.
  pclMagicAttribute = new CMagicAttribute();
  Checkpoint("pclMagicManager");

  // 12: the skill table writes its back-references into the magic tables.
  cltSkillManager::Services& skills = cltSkillManager::DefaultServices();
  skills.magic = pclMagicAttribute;
  skills.runMode = m_iRunMode;
  pclSkillManager = new cltSkillManager();
  Checkpoint("pclSkillManager");

  SetStartupProgress(14);  // 13
  Checkpoint("Before pclCM");
  pclCM = new cltCharManager();
  Checkpoint("pclCM");

  SetStartupProgress(15);  // 14
  Checkpoint("Before pclPIF");
  pclPIF = new cltPersonInfoSet();
  Checkpoint("pclPIF");

  SetStartupProgress(16);  // 15: the item tables, read after the label.
  pclItemManager = new cltItemManager();
  Checkpoint("pclItemManager");
  pclItemManager->Load();

  SetStartupProgress(17);  // 16
  pclNPCItemInfo = new cltNPCItemInfo();
  Checkpoint("pclNPCItemInfo");

  pclOrderManager = new cltOrderManager();  // 17
  Checkpoint("pclOrderManager");

  // 18: the kind registry reads the three tables above.
  SetStartupProgress(18);
  KindDataServices& kinds = cltKindInfoSet::DefaultServices();
  kinds.runMode = m_iRunMode;
  kinds.attackTypes = pclAttackTypeInfoManager;
  kinds.skills = pclSkillManager;
  kinds.magic = pclMagicAttribute;
  pclKindInfoSet = new cltKindInfoSet();
  Checkpoint("pclKindInfoSet");

  pclSystemNPCManager = new cltSystemNPCManager();  // 19
  Checkpoint("pclSystemNPCManager");
  pclWeatherUnitManager = new cltWeatherUnitManager();  // 20
  Checkpoint("pclWeatherUnitManager");
  pclEffectManager = new cltEffectManager();  // 21
  Checkpoint("pclEffectManager");

  // 22: the tool windows in slot order; slots 11 and 12 have their own kinds.
  SetStartupProgress(19);
  for (int slot = 0; slot < kToolWindowSlots; ++slot) {
    if (slot == 11) {
      m_pToolWindows[slot] = new cltDevToolEventChar();
    } else if (slot == 12) {
      m_pToolWindows[slot] = new cltDevToolValues();
    } else {
      m_pToolWindows[slot] = new cltDevTool();
    }
  }
  Checkpoint("pclDevTool");
}

void cltCommonLogic::CreateStructureManagers() {
  SetStartupProgress(20);  // 23
  pclEventAreaManager = new cltEventAreaManager();
  Checkpoint("pclEventAreaManager");
  pclAuctionManager = new cltAuctionManager();  // 24
  Checkpoint("pclAuctionManager");
  pclBFBattleInfoManager = new cltBFBattleInfoManager();  // 25
  Checkpoint("pclBFBattleInfoManager");
  pclMapPosTypeManager = new cltMapPosTypeManager();  // 26
  Checkpoint("pclMapPosTypeManager");

  pclBankManager = new cltBankManager(this, u"");  // 27
  Checkpoint("pclBankManager");
  SetStartupProgress(21);  // 28
  pclCityHallManager = new cltCityHallManager(this, u"");
  Checkpoint("pclCityHallManager");
  pclMarketManager = new cltMarketManager(this, cltMarketManager::kStructureKind, u"");  // 29
  Checkpoint("pclMarketManager");
  SetStartupProgress(22);  // 30
  pclPostOfficeManager = new cltPostOfficeManager();
  Checkpoint("pclPostOfficeManager");
  pclFightManager = new cltFightManager(this, u"");  // 31
  Checkpoint("pclFightManager");
  SetStartupProgress(23);  // 32
  pclGuildManager = new cltGuildManager(this, u"");
  Checkpoint("pclGuildManager");
  pclHospitalManager = new cltHospitalManager(this, u"");  // 33
  Checkpoint("pclHospitalManager");
  SetStartupProgress(24);  // 34
  pclWarpStationManager = new cltWarpStationManager(this, u"");
  Checkpoint("pclWarpStationManager");
  pclTrainingSchoolManager = new cltTrainingSchoolManager(this, u"");  // 35
  Checkpoint("pclTrainingSchoolManager");
  pclWareHouseManager = new cltWareHouseManager(this, u"");  // 36
  Checkpoint("pclWareHouseManager");
  pclTradingPostManager = new cltTradingPostManager(this, u"");  // 37
  Checkpoint("pclTradingPostManager");
  pclBaterPostManager = new cltBaterPostManager(this, u"");  // 38
  Checkpoint("pclBaterPostManager");
  pclGuildHouseManager = new cltGuildHouseManager(this, u"");  // 39
  Checkpoint("pclGuildHouseManager");

  // 40: the village manager borrows the twelve structure managers.
  const std::array<cltStructureManager*, cltVillageManager::kStructureKinds> structures = {
      pclBankManager,      pclCityHallManager,    pclMarketManager,     pclGuildManager,
      pclHospitalManager,  pclWarpStationManager, pclFightManager,      pclTrainingSchoolManager,
      pclWareHouseManager, pclTradingPostManager, pclGuildHouseManager, pclBaterPostManager,
  };
  pclVillageManager = new cltVillageManager(m_iRunMode, structures);
  Checkpoint("pclVillageManager");
}

void cltCommonLogic::CreateWorldManagers() {
  SetStartupProgress(25);  // 41
  pclMapManager = new cltMapManager();
  Checkpoint("pclMapManager");
  pclEmoManager = new cltEmoManager();  // 42
  Checkpoint("pclEmoManager");
  pclLGClassMgr = new cltLGClassMgr();  // 43
  Checkpoint("pclLGClassMgr");
  pclFishManager = new CFishManager();  // 44
  Checkpoint("pclFishManager");
  pclIndependenceSolData = new cltIndependenceSolData();  // 45
  Checkpoint("pclIndependenceSolData");
  m_pQuizBankInfoManager = new cltQuizBankInfoManager();  // 46
  Checkpoint("m_pQuizBankInfoManager");
  pclLimitManager = new cltLimitManager();  // 47
  Checkpoint("pclLimitManager");
  pclAStar = new cltAStar();             // 48: the path finder (no label)
  pRPS = new GxRoadPointSystemClient();  // 49
  Checkpoint("pRPS");

  SetStartupProgress(26);  // 50
  pclBulletManager = new cltBulletManager();
  Checkpoint("pclBulletManager");
  pclSmokeManager = new cltSmokeManager();  // 51
  Checkpoint("pclSmokeManager");
  SetStartupProgress(27);  // 52
  pclQuestManager = new cltQuestManager();
  Checkpoint("pclQuestManager");
  SetStartupProgress(28);  // 53
  pclCursor = new cltCursor(DefaultEnvironment().cursorSystem);
  Checkpoint("pclCursor");
  SetStartupProgress(29);  // 54
  pclFatherManager = new cltFatherManager();
  Checkpoint("pclFatherManager");
  SetStartupProgress(30);  // 55
  pclEventCharManager = new cltEventCharManager();
  Checkpoint("pclEventCharManager");
  SetStartupProgress(34);  // 56
  pclBoardManager = new cltBoardManager();
  Checkpoint("pclBoardManager");
  pclVillageNPCManager = new cltVillageNPCManager();  // 57
  Checkpoint("pclVillageNPCManager");
  SetStartupProgress(35);  // 58
  pclMakeSkillMasterManager = new cltMakeSkillMasterManager();
  Checkpoint("pclMakeSkillMasterManager");
  pclNewbieManager = new cltNewbieManager();  // 59
  Checkpoint("pclNewbieManager");
  SetStartupProgress(36);  // 60
  pclIndunManagerOld = new cltIndunManagerCommon();
  Checkpoint("pclIndunManagerOld");
  pclIndunManager = new cltIndunManager();  // 61
  Checkpoint("pclIndunManager");
  pclStrategyManager = new cltStrategyManager();  // 62
  Checkpoint("pclStrategyManager");
  SetStartupProgress(37);  // 63
  pclGuildIndunManager = new cltGuildIndunManager();
  Checkpoint("pclGuildIndunManager");
  pclPersonIndunManager = new cltPersonIndunManagerClient();  // 64
  Checkpoint("pclPersonIndunManager");
  SetStartupProgress(38);  // 65
  pclBattleManager = new cltBattleManagerClient();
  Checkpoint("pclBattleManager");
}

void cltCommonLogic::CreateLateManagers() {
  SetStartupProgress(45);  // 70
  pclLeagueSolRentalManager = new cltLeagueSolRentalManager();
  Checkpoint("pclLeagueSolRentalManager");
  pclSkillMasterManager = new cltSkillMasterManager();  // 71
  Checkpoint("pclSkillMasterManager");
  ItemRepairManager = new cltItemRepairManager();  // 72
  Checkpoint("ItemRepairManager");
  pclHousingManagerClient = new cltHousingManagerClient();  // 73
  Checkpoint("pclHousingManagerClient");
  pclHousingSupperDataMgr = new cltHousingSupperDataMgr();  // 74
  Checkpoint("pclHousingSupperDataMgr");
  pclHousingSofumManager = new cltHousingSofumManager();  // 75
  Checkpoint("pclHousingSofumManager");
  pclHousingFacilityManager = new cltHousingFacilityManager();  // 76
  Checkpoint("pclHousingFacilityManager");
  pclHousingSolLevelUpNeedItemMgr = new cltHousingSolLevelUpNeedItemMgr();  // 77
  Checkpoint("pclHousingSolLevelUpNeedItemMgr");
  pclPCRoomManager = new cltPCRoomManager();  // 78
  Checkpoint("pclPCRoomManager");
  pclBFObjKindInfoMgr = new cltBFObjKindInfoMgr();  // 79
  Checkpoint("pclBFObjKindInfoMgr");
}

void cltCommonLogic::LoadMagicData() {
  if (pclMagicAttribute == nullptr) return;
  // The PvP rules start as a copy of the normal ones; the PvP and
  // battle-field files then replace what they name.
  pclMagicAttribute->ReadAttribute("Magic/Magic.ndt", 0, false);
  pclMagicAttribute->ReadAttribute("Magic/Magic.ndt", 1, false);
  pclMagicAttribute->ReadAttribute("Magic/MagicPVP.ndt", 1, true);
  pclMagicAttribute->ReadAttribute("Magic/BF_Magic.ndt", 2, true);
  pclMagicAttribute->ReadAnimation("Magic/MagicAnimation.ndt");
  pclMagicAttribute->ReadEtcInfo("Magic/MagicEtcInfo.ndt");
  Checkpoint("pclMagicManager");
}

void cltCommonLogic::AfterInit() {
  m_bCommonTimer = startup_system::StartWindowTimer(m_hWnd, kCommonTimerId, kCommonTimerPeriodMs);
  OnAfterInitStarted();
  startup_system::BeginTimerResolution(1);
  m_bTimerResolution = true;
}

bool cltCommonLogic::PreTranslateToolMessage(const platform::WindowMessage& message) {
  if (pclMapManager == nullptr) return false;
  for (cltDevTool* tool : m_pToolWindows) {
    if (tool != nullptr && tool->PreTranslate(message)) return true;
  }
  return false;
}

void cltCommonLogic::GameAction(int flag) {
  if (pclMapManager == nullptr) return;
  if (flag == 1 && pclMapManager->GetCurrentMap() == 0) return;
  if (InputOperation() == 1) return;
  GameLogicStep(flag);
}

void cltCommonLogic::GameLogicStep(int flag) {
  if (FrameGate() == 0) return;
  if (g_bFramePhase == 1) {
    if (flag == 1 && (pclMapManager == nullptr || pclMapManager->GetCurrentMap() == 0)) return;
    g_bFramePhase = 0;
    ClientAction2();
    ++m_uiFrameCounter;
  }
  if (ClientAction1() != 0) g_bFramePhase = 1;
}

bool cltCommonLogic::GetVersionText(char16_t* out) const {
  const std::int32_t v = m_iDataVersion;
  if (out == nullptr || v == 0) return false;
  const std::int32_t major = v / 10000;
  const std::int32_t minor = (v % 10000) / 100;
  const std::int32_t patch = v % 100;
  if (major == 0 || minor == 0 || patch == 0) return false;
  char text[kVersionTextCapacity];
  std::snprintf(text, sizeof(text), "%d.%02d.%02d", static_cast<int>(major), static_cast<int>(minor),
                static_cast<int>(patch));
  int i = 0;
  for (; text[i] != 0; ++i) out[i] = static_cast<char16_t>(text[i]);
  out[i] = 0;
  return true;
}

cltStructureManager* cltCommonLogic::GetStructureManager(int structureType) const {
  switch (structureType) {
    case 1:
      return pclCityHallManager;
    case 2:
      return pclBankManager;
    case 4:
      return pclMarketManager;
    case 8:
      return pclFightManager;
    case 15:
      return pclGuildManager;
    case 22:
      return pclHospitalManager;
    case 26:
      return pclWarpStationManager;
    case 28:
      return pclTrainingSchoolManager;
    case 29:
      return pclWareHouseManager;
    case 30:
      return pclTradingPostManager;
    case 31:
      return pclGuildHouseManager;
    case 32:
      return pclBaterPostManager;
    default:
      ShowMessage(u"vdfdf", u"ydfdsf:%d", structureType);
      return nullptr;
  }
}

bool cltCommonLogic::LocalizePath(char16_t* out, const char16_t* path, int capacity) {
  if (out == nullptr || path == nullptr || capacity < 1) return false;
  int length = 0;
  while (length < capacity - 1 && path[length] != 0) ++length;
  if (length <= 8) return false;
  for (int i = 0; i < length; ++i) out[i] = path[i];
  out[length] = 0;
  bool changed = false;
  auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; };
  if (lower(out[0]) == u'l' && lower(out[1]) == u'a' && lower(out[2]) == u'n' && lower(out[3]) == u'g') {
    for (int i = 0; i < 3; ++i) {
      const char16_t code = g_wszLanguageCode[i];
      if (out[5 + i] != code) changed = true;
      out[5 + i] = code;
    }
  }
  out[capacity - 1] = 0;
  if (changed) {
    platform::File file;
    if (!file.Open(platform::Utf16ToUtf8(std::u16string_view(out, platform::WLength(out))),
                   platform::OpenMode::Read)) {
      out[5] = u'k';
      out[6] = u'o';
      out[7] = u'r';
    }
  }
  return true;
}

namespace {

struct EnemyType {
  int value;
  const char16_t* name;
};
constexpr EnemyType kEnemyTypes[] = {{1, u"ENEMYTYPE_ALLPC"}, {2, u"ENEMYTYPE_ALLNPC"}};
constexpr int kEnemyNameLength = 25;

// Equal over the first `count` characters, or up to the end of both.
bool SameUpTo(const char16_t* a, const char16_t* b, int count) {
  for (int i = 0; i < count; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0) return true;
  }
  return true;
}

struct CharStateText {
  int plain;
  int flagged;
};
constexpr CharStateText kCharStateTexts[] = {
    {517, 2967}, {516, 2967}, {515, 2967}, {1880, 2967}, {518, 518}, {1097, 1097}, {519, 519}, {520, 520},
};

}  // namespace

int cltCommonLogic::FindEnemyType(char16_t* name) {
  if (name == nullptr) return 0;
  for (char16_t* c = name; *c != 0; ++c) {
    if (*c >= u'a' && *c <= u'z') *c = static_cast<char16_t>(*c - u'a' + u'A');
  }
  for (const EnemyType& type : kEnemyTypes) {
    if (SameUpTo(name, type.name, kEnemyNameLength)) return type.value;
  }
  return 0;
}

const char16_t* cltCommonLogic::GetEnemyTypeName(int value) {
  for (const EnemyType& type : kEnemyTypes) {
    if (type.value == value) return type.name;
  }
  return nullptr;
}

const char16_t* cltCommonLogic::GetEnemyTypeNameAt(int index) {
  if (index < 0 || index >= GetEnemyTypeCount()) return nullptr;
  return kEnemyTypes[index].name;
}

const char16_t* cltCommonLogic::GetCharStateText(int state, bool flag) {
  if (state < 0 || state > 7) return nullptr;
  const CharStateText& text = kCharStateTexts[state];
  return GetInterfaceText(flag ? text.flagged : text.plain);
}

bool cltCommonLogic::IsUsableName(const char16_t* text) {
  return text != nullptr && text[0] != 0 && text[0] != u'*';
}
