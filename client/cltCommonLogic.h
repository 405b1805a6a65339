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

#include "platform/Window.h"

class CMagicAttribute;
class cltAttackTypeInfoManager;
class cltKindInfoSet;
class cltLogWriter;
class cltSkillManager;

// The second mode value of the running common logic (2 in the client),
// which the village and map loaders read.
extern std::int32_t g_iCommonSecondMode;

class cltCommonLogic {
 public:
  static constexpr std::size_t kClassNameLength = 259;
  static constexpr int kSetupNameCount = 20;
  static constexpr int kSetupNameLength = 32;  // characters, terminator included
  static constexpr int kToolWindowSlots = 21;
  static constexpr std::uintptr_t kCommonTimerId = 1;
  static constexpr std::uint32_t kCommonTimerPeriodMs = 2000;

  // What the start-up reads of parts of the client it does not own.
  struct Environment {
    // The client options' language number (1..13). Empty: the options'
    // default, 2.
    std::function<int()> languageNumber;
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

  // True when one of the modeless tool windows took the message; the main
  // loop then neither translates nor dispatches it. The client has no tool
  // window: false, and every message goes on to the window.
  virtual bool PreTranslateToolMessage(const platform::WindowMessage& message);

  // Index 0..19 of the setup name (exact comparison), -1 for null or none.
  int FindSetupName(const char16_t* name) const;
  const char16_t* GetSetupName(int index) const;
  int GetSetupNameIndex() const { return m_iSetupNameIndex; }

  std::int32_t GetDataVersion() const { return m_iDataVersion; }
  bool IsLite() const { return m_bLite != 0; }

  const std::u16string& GetClassName() const { return m_className; }
  platform::WindowHandle GetWindow() const { return m_hWnd; }
  void* GetInstance() const { return m_hInstance; }
  std::int32_t GetRunMode() const { return m_iRunMode; }
  std::int32_t GetSecondMode() const { return m_iSecondMode; }

  // Counts the client's game frames; the main loop translates accelerators
  // only once it is nonzero.
  std::uint32_t GetFrameCounter() const { return m_uiFrameCounter; }
  void AdvanceFrameCounter() { ++m_uiFrameCounter; }

  // The game-data managers; null until their creation step has run.
  cltLogWriter* pclLog = nullptr;
  cltAttackTypeInfoManager* pclAttackTypeInfoManager = nullptr;
  // The magic manager's attribute tables (the rule values of every magic
  // kind), created at the magic manager's step and filled at its loading
  // step; the skill table and the kind registry read them.
  CMagicAttribute* pclMagicAttribute = nullptr;
  cltSkillManager* pclSkillManager = nullptr;
  cltKindInfoSet* pclKindInfoSet = nullptr;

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
  void LoadMagicData();
  void DestroyManagers();

  bool m_bTimerResolution = false;
  bool m_bCommonTimer = false;
};
