#pragma once
// The base of the client object: the game-wide logic shared by the client.
// Its construction chooses the language, checks the installed data against
// the installed patch, refreshes the installation's registry values, reads
// the setup names and retires the files a patch lists; its manager-creation
// step creates the game-data managers in their fixed order; it destroys
// them in its own order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Window.h"

class CFishManager;
class cltAStar;
class cltAttackTypeInfoManager;
class cltAuctionManager;
class cltBankManager;
class cltBaterPostManager;
class cltBattleManagerClient;
class cltBFBattleInfoManager;
class cltBFObjKindInfoMgr;
class cltBoardManager;
class cltBulletManager;
class cltCharManager;
class cltCityHallManager;
class cltCursor;
class cltDevTool;
class cltEffectManager;
class cltEmoManager;
class cltEventAreaManager;
class cltEventCharManager;
class cltFatherManager;
class cltFightManager;
class cltGMManager;
class cltGuildHouseManager;
class cltGuildIndunManager;
class cltGuildManager;
class cltHospitalManager;
class cltHousingFacilityManager;
class cltHousingManagerClient;
class cltHousingSofumManager;
class cltHousingSolLevelUpNeedItemMgr;
class cltHousingSupperDataMgr;
class cltIndependenceSolData;
class cltIndunManager;
class cltIndunManagerCommon;
class cltItemManager;
class cltItemRepairManager;
class cltKindInfoSet;
class cltLeagueSolRentalManager;
class cltLGClassMgr;
class cltLimitManager;
class cltLogWriter;
class cltMakeSkillMasterManager;
class cltMapManager;
class cltMapPosTypeManager;
class cltMarketManager;
class cltMessage;
class cltNewbieManager;
class cltNPCItemInfo;
class cltOrderManager;
class cltPartyMgr;
class cltPCRoomManager;
class cltPersonIndunManager;
class cltPersonInfoSet;
class cltPostOfficeManager;
class cltQuestManager;
class cltQuizBankInfoManager;
class cltSkillManager;
class cltSkillMasterManager;
class cltSmokeManager;
class cltSofumManager;
class cltStrategyManager;
class cltStructureManager;
class cltSystemNPCManager;
class cltTradingPostManager;
class cltTrainingSchoolManager;
class cltVillageManager;
class cltVillageNPCManager;
class cltVillageStructureSet;
class cltWareHouseManager;
class cltWarpStationManager;
class cltWeatherUnitManager;
class CMagicAttribute;
class GxRoadPointSystemClient;
class ICursorSystem;

// The second mode value of the running common logic (2 in the client),
// which the village and map loaders read.
extern std::int32_t g_iCommonSecondMode;

// Set when the first phase of a frame has asked for the second phase.
extern std::uint8_t g_bFramePhase;

class cltCommonLogic {
 public:
  static constexpr std::size_t kClassNameLength = 259;
  static constexpr int kSetupNameCount = 20;
  static constexpr int kSetupNameLength = 32;  // characters, terminator included
  static constexpr int kToolWindowSlots = 21;
  static constexpr std::uintptr_t kCommonTimerId = 1;
  static constexpr std::uint32_t kCommonTimerPeriodMs = 2000;
  static constexpr int kPathFinderNodes = 300;
  static constexpr int kVersionTextCapacity = 256;

  // What the start-up reads of parts of the client it does not own.
  struct Environment {
    // The client options' language number (1..13). Empty: the options'
    // default, 2.
    std::function<int()> languageNumber;
    // The system cursors behind the cursor object; null: none are loaded.
    ICursorSystem* cursorSystem = nullptr;
  };
  static Environment& DefaultEnvironment();

  // The window class name (cut to 259 characters), the main window, the
  // program's instance handle, the run mode and the second mode value (the
  // client passes 2 and 2). Never fails: a failed language or version check
  // sets the quit request g_dwQuitRequestTime to 1.
  cltCommonLogic(const char16_t* className, platform::WindowHandle window, void* instance,
                 std::int32_t runMode, std::int32_t secondMode);
  virtual ~cltCommonLogic();
  cltCommonLogic(const cltCommonLogic&) = delete;
  cltCommonLogic& operator=(const cltCommonLogic&) = delete;

  // Creates every game-data manager in the fixed order; always true. The
  // client's own initialisation calls it once it has placed its window.
  virtual bool CreateManagers();

  // Runs once right after the client's initialisation has succeeded: the
  // two-second window timer, the 1 ms timer resolution and the tables that
  // need the managers.
  virtual void AfterInit();

  // True when one of the tool windows (slots 0 to 20) exists, has a live
  // window and handles the message as a dialog message; always false while
  // the map manager does not exist. The main loop then neither translates
  // nor dispatches the message.
  virtual bool PreTranslateToolMessage(const platform::WindowMessage& message);

  // Index 0..19 of the setup name (exact comparison), -1 for null or none.
  int FindSetupName(const char16_t* name) const;
  const char16_t* GetSetupName(int index) const;
  int GetSetupNameIndex() const { return m_iSetupNameIndex; }

  std::int32_t GetDataVersion() const { return m_iDataVersion; }
  bool IsLite() const { return m_bLite != 0; }
  // The lite flag: 1 when the registry value "LITECHECK" was non-zero.
  int AskBaseState() const { return m_bLite; }

  const std::u16string& GetClassName() const { return m_className; }
  platform::WindowHandle GetWindow() const { return m_hWnd; }
  void* GetInstance() const { return m_hInstance; }
  std::int32_t GetRunMode() const { return m_iRunMode; }
  std::int32_t GetSecondMode() const { return m_iSecondMode; }

  // Counts the client's game frames; the main loop translates accelerators
  // only once it is nonzero.
  std::uint32_t GetFrameCounter() const { return m_uiFrameCounter; }
  void SetFrameCounter(std::uint32_t value) { m_uiFrameCounter = value; }
  void AdvanceFrameCounter() { ++m_uiFrameCounter; }

  // The per-frame entry of the game-state steps: nothing without a map
  // manager, or with flag 1 while no map is current; the input step may
  // take the frame; otherwise the two-phase game-logic step.
  void GameAction(int flag);
  // The first phase runs every call; when it asks for more, the next call
  // runs the second phase (which counts the frame) before its first phase.
  void GameLogicStep(int flag);

  // The client data version v as "%d.%02d.%02d" (v / 10000,
  // (v mod 10000) / 100, v mod 100) into `out` (256 characters); false,
  // leaving `out` untouched, for a null `out` or when v or any part is 0.
  bool GetVersionText(char16_t* out) const;
  // The manager of a structure type (1, 2, 4, 8, 15, 22, 26, 28, 29, 30, 31,
  // 32); any other type is reported with a message box and gives null.
  cltStructureManager* GetStructureManager(int structureType) const;
  // Copies `path` into `out` (capacity characters); a path below "lang"
  // gets the current language code at positions 5 to 7, or "kor" when no
  // such file exists. False for null texts or a path of 8 characters or
  // fewer.
  static bool LocalizePath(char16_t* out, const char16_t* path, int capacity);

  // The two enemy types: {1, "ENEMYTYPE_ALLPC"}, {2, "ENEMYTYPE_ALLNPC"}.
  // FindEnemyType turns the caller's name to upper case in place and
  // compares at most 25 characters; 0 when none matches.
  static int FindEnemyType(char16_t* name);
  static const char16_t* GetEnemyTypeName(int value);
  static const char16_t* GetEnemyTypeNameAt(int index);
  static int GetEnemyTypeCount() { return 2; }

  // The interface text of a character state 0..7 of the front-end's list
  // (the flag picks the marked text of states 0 to 3); null above 7.
  static const char16_t* GetCharStateText(int state, bool flag);
  // Non-null, non-empty and not beginning with an asterisk.
  static bool IsUsableName(const char16_t* text);

  // The game-data managers; null until their creation step has run.
  cltLogWriter* pclLog = nullptr;
  cltGMManager* pclGMManager = nullptr;
  cltMessage* pclMessage = nullptr;
  cltAttackTypeInfoManager* pclAttackTypeInfoManager = nullptr;
  cltPartyMgr* pclPartyMgr = nullptr;
  cltSofumManager* pclSofumManager = nullptr;
  cltVillageStructureSet* pclVillageStructureSet = nullptr;
  // The magic manager's attribute tables (the rule values of every magic
  // kind), created at the magic manager's step and filled at its loading
  // step; the skill table and the kind registry read them.
  CMagicAttribute* pclMagicAttribute = nullptr;
  cltSkillManager* pclSkillManager = nullptr;
  cltCharManager* pclCM = nullptr;
  cltPersonInfoSet* pclPIF = nullptr;
  cltItemManager* pclItemManager = nullptr;
  cltNPCItemInfo* pclNPCItemInfo = nullptr;
  cltOrderManager* pclOrderManager = nullptr;
  cltKindInfoSet* pclKindInfoSet = nullptr;
  cltSystemNPCManager* pclSystemNPCManager = nullptr;
  cltWeatherUnitManager* pclWeatherUnitManager = nullptr;
  cltEffectManager* pclEffectManager = nullptr;
  cltDevTool* m_pToolWindows[kToolWindowSlots] = {};
  cltEventAreaManager* pclEventAreaManager = nullptr;
  cltAuctionManager* pclAuctionManager = nullptr;
  cltBFBattleInfoManager* pclBFBattleInfoManager = nullptr;
  cltMapPosTypeManager* pclMapPosTypeManager = nullptr;
  cltBankManager* pclBankManager = nullptr;
  cltCityHallManager* pclCityHallManager = nullptr;
  cltMarketManager* pclMarketManager = nullptr;
  cltPostOfficeManager* pclPostOfficeManager = nullptr;
  cltFightManager* pclFightManager = nullptr;
  cltGuildManager* pclGuildManager = nullptr;
  cltHospitalManager* pclHospitalManager = nullptr;
  cltWarpStationManager* pclWarpStationManager = nullptr;
  cltTrainingSchoolManager* pclTrainingSchoolManager = nullptr;
  cltWareHouseManager* pclWareHouseManager = nullptr;
  cltTradingPostManager* pclTradingPostManager = nullptr;
  cltBaterPostManager* pclBaterPostManager = nullptr;
  cltGuildHouseManager* pclGuildHouseManager = nullptr;
  cltVillageManager* pclVillageManager = nullptr;
  cltMapManager* pclMapManager = nullptr;
  cltEmoManager* pclEmoManager = nullptr;
  cltLGClassMgr* pclLGClassMgr = nullptr;
  CFishManager* pclFishManager = nullptr;
  cltIndependenceSolData* pclIndependenceSolData = nullptr;
  cltQuizBankInfoManager* m_pQuizBankInfoManager = nullptr;
  cltLimitManager* pclLimitManager = nullptr;
  cltAStar* pclAStar = nullptr;
  GxRoadPointSystemClient* pRPS = nullptr;
  cltBulletManager* pclBulletManager = nullptr;
  cltSmokeManager* pclSmokeManager = nullptr;
  cltQuestManager* pclQuestManager = nullptr;
  cltCursor* pclCursor = nullptr;
  cltFatherManager* pclFatherManager = nullptr;
  cltEventCharManager* pclEventCharManager = nullptr;
  cltBoardManager* pclBoardManager = nullptr;
  cltVillageNPCManager* pclVillageNPCManager = nullptr;
  cltMakeSkillMasterManager* pclMakeSkillMasterManager = nullptr;
  cltNewbieManager* pclNewbieManager = nullptr;
  cltIndunManagerCommon* pclIndunManagerOld = nullptr;
  cltIndunManager* pclIndunManager = nullptr;
  cltStrategyManager* pclStrategyManager = nullptr;
  cltGuildIndunManager* pclGuildIndunManager = nullptr;
  cltPersonIndunManager* pclPersonIndunManager = nullptr;
  cltBattleManagerClient* pclBattleManager = nullptr;
  cltLeagueSolRentalManager* pclLeagueSolRentalManager = nullptr;
  cltSkillMasterManager* pclSkillMasterManager = nullptr;
  cltItemRepairManager* ItemRepairManager = nullptr;
  cltHousingManagerClient* pclHousingManagerClient = nullptr;
  cltHousingSupperDataMgr* pclHousingSupperDataMgr = nullptr;
  cltHousingSofumManager* pclHousingSofumManager = nullptr;
  cltHousingFacilityManager* pclHousingFacilityManager = nullptr;
  cltHousingSolLevelUpNeedItemMgr* pclHousingSolLevelUpNeedItemMgr = nullptr;
  cltPCRoomManager* pclPCRoomManager = nullptr;
  cltBFObjKindInfoMgr* pclBFObjKindInfoMgr = nullptr;

 protected:
  // Steps the client provides for the manager creation and after it.
  // The network objects (between "BeforeInitNetwork" and "AfterInitsNetwork").
  virtual void InitNetwork() {}
  // Links the network persons into the character manager.
  virtual void LinkNetworkPersons() {}
  // The client's step right after the window timer started.
  virtual void OnAfterInitStarted() {}
  // The start-up progress window's bar (percent), before each step.
  virtual void SetStartupProgress(int /*percent*/) {}
  // The memory checkpoint after each labelled step.
  virtual void Checkpoint(const char* label);
  // Frame steps of the client: the input step (1 takes the frame), the
  // first and the second phase of the game logic (non-zero from the first
  // asks for the second) and the per-frame gate (0 stops the logic).
  virtual int InputOperation() { return 0; }
  virtual int ClientAction1() { return 1; }
  virtual int ClientAction2() { return 1; }
  virtual int FrameGate() { return 1; }

  std::u16string m_className;
  platform::WindowHandle m_hWnd;
  void* m_hInstance;
  std::int32_t m_iRunMode;
  std::int32_t m_iSecondMode;
  std::uint32_t m_uiFrameCounter = 0;

  std::int32_t m_iDataVersion = 0;
  std::uint8_t m_bLite = 0;
  char16_t m_setupNames[kSetupNameCount][kSetupNameLength] = {};
  std::int32_t m_iSetupNameIndex = 0;

 private:
  void ChooseLanguage();
  void ReadDataVersion();
  void ReadSetupNames();
  void CreateGameTables();
  void CreateStructureManagers();
  void CreateWorldManagers();
  void CreateLateManagers();
  void LoadMagicData();
  void DestroyManagers();

  bool m_bTimerResolution = false;
  bool m_bCommonTimer = false;
};
