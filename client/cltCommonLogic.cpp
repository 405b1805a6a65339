#include "client/cltCommonLogic.h"

#include <memory>
#include <string>

#include "client/ProcessGlobals.h"
#include "client/startup/InstallFiles.h"
#include "client/startup/LanguageCodes.h"
#include "client/startup/PatchVersionFile.h"
#include "client/startup/StartupSystem.h"
#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/magic/CMagicAttribute.h"
#include "game/skill/cltSkillManager.h"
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

// The second mode value of the running logic (2 in the client); the
// village and map loaders read it.
std::int32_t g_iCommonSecondMode = 0;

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

cltCommonLogic::cltCommonLogic(const char16_t* className, platform::WindowHandle window,
                               void* instance, std::int32_t runMode, std::int32_t secondMode)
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
    const bool written =
        key->SetDword(u"VERSION", static_cast<std::uint32_t>(patch.Version())) &&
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
  const int number =
      environment.languageNumber ? environment.languageNumber() : kDefaultLanguageNumber;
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
  // The order of the game's own shutdown (not the reverse of creation);
  // client/README.md lists the managers the client does not have.
  DestroyMember(pclSkillManager);
  DestroyMember(pclAttackTypeInfoManager);
  DestroyMember(pclKindInfoSet);
  DestroyMember(pclMagicAttribute);
  DestroyMember(pclLog);
}

void cltCommonLogic::Checkpoint(const char* label) { MemCheckpoint(label); }

bool cltCommonLogic::CreateManagers() {
  // Steps in the game's fixed order, numbered as in that order. A step whose
  // manager the client does not have (client/README.md lists them) creates
  // nothing; its progress value is still handed on.
  SetStartupProgress(0);
  Checkpoint("COMMONLOGIC_START");  // 1

  pclLog = new cltLogWriter();  // 2
  pclLog->Print("Config\\ErrorLog.Txt", u"===GameStart GameMode:%d======", m_iRunMode);
  Checkpoint("pclLog");

  NTextManagerA::InitShared(10000, 45000, 32);  // 3
  Checkpoint("TEXTMGR_START");
  LoadTextTables(g_wszLanguageCode, g_wszFallbackLanguageCode);  // 4

  CreateGameTables();  // 7, 11, 12, 18 and the steps between them

  SetStartupProgress(20);  // 23
  SetStartupProgress(21);  // 28
  SetStartupProgress(22);  // 30
  SetStartupProgress(23);  // 32
  SetStartupProgress(24);  // 34
  SetStartupProgress(25);  // 41
  SetStartupProgress(26);  // 50
  SetStartupProgress(27);  // 52
  SetStartupProgress(28);  // 53
  SetStartupProgress(29);  // 54
  SetStartupProgress(30);  // 55
  SetStartupProgress(34);  // 56
  SetStartupProgress(35);  // 58
  SetStartupProgress(36);  // 60
  SetStartupProgress(37);  // 63
  SetStartupProgress(38);  // 65

  LoadMagicData();  // 66

  SetStartupProgress(40);  // 67 "pclPICStatusManager": with the character manager.

  SetStartupProgress(41);  // 68
  Checkpoint("BeforeInitNetwork");
  InitNetwork();
  Checkpoint("AfterInitsNetwork");

  SetStartupProgress(43);  // 69
  Checkpoint("BeforeSetSessionchar");
  LinkNetworkPersons();
  Checkpoint("AfterSetSessionChar");

  SetStartupProgress(45);  // 70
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
  SetStartupProgress(10);  // 9
  SetStartupProgress(11);
  SetStartupProgress(12);
  SetStartupProgress(13);  // 10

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
  SetStartupProgress(15);  // 14
  SetStartupProgress(16);  // 15
  SetStartupProgress(17);  // 16

  // 18: the kind registry reads the three tables above.
  SetStartupProgress(18);
  KindDataServices& kinds = cltKindInfoSet::DefaultServices();
  kinds.runMode = m_iRunMode;
  kinds.attackTypes = pclAttackTypeInfoManager;
  kinds.skills = pclSkillManager;
  kinds.magic = pclMagicAttribute;
  pclKindInfoSet = new cltKindInfoSet();
  Checkpoint("pclKindInfoSet");

  SetStartupProgress(19);  // 22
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
  // The thunder and fireball tables join with the magic effects.
  Checkpoint("pclMagicManager");
}

void cltCommonLogic::AfterInit() {
  m_bCommonTimer =
      startup_system::StartWindowTimer(m_hWnd, kCommonTimerId, kCommonTimerPeriodMs);
  OnAfterInitStarted();
  startup_system::BeginTimerResolution(1);
  m_bTimerResolution = true;
}

bool cltCommonLogic::PreTranslateToolMessage(const platform::WindowMessage& /*message*/) {
  return false;
}
