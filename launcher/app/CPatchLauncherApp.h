#pragma once
// The launcher's application: its start-up reads every file the launcher
// needs, makes sure neither the client nor a second launcher runs, swaps in
// a launcher update left by an earlier run and then runs the main window;
// its end writes the option files back and stops the patch core. It also
// owns the launcher's texts, the version query and the start of the client.
//
// Everything here is portable. What only the real program has (the main
// window, the process start) comes in through `Hooks`, so tests can run the
// whole start-up headless.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "launcher/app/ClientStarter.h"
#include "launcher/app/DirectXProbe.h"
#include "launcher/app/EnvironmentProbe.h"
#include "launcher/app/LauncherTexts.h"
#include "launcher/config/GameOptions.h"
#include "launcher/config/GraphicsVersions.h"
#include "launcher/config/LauncherConfig.h"
#include "launcher/config/LauncherOptions.h"
#include "launcher/config/PatchState.h"
#include "launcher/patch/NPatchInfo.h"
#include "launcher/patch/NPatchVersionGetter.h"
#include "platform/Sync.h"
#include "platform/Window.h"

class CPatchLauncherDlg;
class CSelectLanguageDlg;
class PatchVersionGetterHandler_Impl;

class CPatchLauncherApp {
 public:
  static constexpr const char* kClientMutex = "Verimonde.Client";
  static constexpr const char* kLauncherMutex = "Verimonde.PatchLauncher";
  static constexpr const char* kFullDownloadMutex = "NPatchLauncher_FullDownloadMutex";
  static constexpr const char16_t* kNewLauncherName = u"VerimondeRun_New.exe";
  static constexpr const char16_t* kLauncherName = u"VerimondeRun.exe";

  struct Hooks {
    // Runs the main window modally until it ends; the answer is its result.
    std::function<int(CPatchLauncherApp&, CPatchLauncherDlg*&)> runMainWindow;
    // Starts a process: program file (may be empty), command line, folder.
    ClientStarter::CreateProcessFn createProcess;
    // Free bytes of a drive letter, for the patch core's free-space check.
    std::function<bool(char16_t drive, std::uint64_t& freeBytes)> driveFreeBytes;
    // The DirectX version detection; without it (builds without DirectX)
    // the start-up does not check the version.
    std::shared_ptr<const DirectXProbe> directX;
    // The computer as the main window's checks before play see it; without
    // it those checks are not run.
    std::shared_ptr<EnvironmentProbe> environment;
    // Runs the language selection dialog modally (no owner) until it ends.
    std::function<int(CPatchLauncherApp&, CSelectLanguageDlg*&)> runLanguageDialog;
    // Opens a web address with the shell; without it the system's opener.
    std::function<bool(std::string_view address)> shellOpen;
  };

  // True for an "http://" or "https://" address (any case): the only texts
  // the start-up hands to the shell, which would start a program named there.
  static bool IsWebAddress(std::u16string_view text);

  CPatchLauncherApp();
  ~CPatchLauncherApp();
  CPatchLauncherApp(const CPatchLauncherApp&) = delete;
  CPatchLauncherApp& operator=(const CPatchLauncherApp&) = delete;

  // The one instance of the running program (the last constructed).
  static CPatchLauncherApp* Instance();

  // `arguments`: the launcher's own argument text (its command line without
  // the program name); `modulePath`: the full path of its program file.
  void SetProcessInfo(std::u16string_view arguments, std::u16string_view modulePath);
  void SetHooks(Hooks hooks);

  // The start-up; always false (the program ends after it).
  bool InitInstance();
  // The shutdown; the process exit code.
  int ExitInstance();

  const char16_t* GetTextFromTextMngr(std::u16string_view key) { return texts_.Get(key); }
  const char16_t* GetTextByNumber(std::int32_t number) { return texts_.Get(number); }

  // Starts the version query with the front server of "frontserver:".
  bool ConnectFrontServer();
  // Fills the record's base address and folders (relative folders are made
  // absolute below the current directory).
  void CompletePatchInfo(std::u16string_view baseUrl, NPatchInfo* info, std::u16string_view downloadDir,
                         std::u16string_view installDir) const;
  // Swaps in "VerimondeRun_New.exe" left by an earlier run.
  void OnChangeNewPatchLauncher();
  // Starts a new copy of the launcher with the same arguments.
  bool RestartLauncher();
  // Creates and holds the full-download mutex until the launcher ends.
  void CreateFullDownloadMutex();
  // Starts the client (or brings a running one to the front).
  void StartGame();

  CPatchLauncherDlg* MainWindow() const { return mainWindow_; }
  void SetMainWindow(CPatchLauncherDlg* window) { mainWindow_ = window; }

  LauncherTexts& Texts() { return texts_; }
  NPatchVersionGetter& VersionGetter() { return versionGetter_; }
  LauncherConfig& Config() { return config_; }
  PatchState& State() { return state_; }
  GameOptions& Options() { return gameOptions_; }
  LauncherOptions& LauncherOpts() { return launcherOptions_; }
  const GraphicsVersions& Graphics() const { return graphics_; }
  // The environment probe of the checks before play, or null.
  EnvironmentProbe* Environment() const { return hooks_.environment.get(); }
  bool LiteFlag() const { return lite_; }
  void SetLiteFlag(bool lite) { lite_ = lite; }
  bool LanguageDialogShown() const { return languageDialog_; }
  // The language selection dialog while it is open, else null.
  CSelectLanguageDlg* LanguageWindow() const { return languageWindow_; }
  bool LauncherFilesChanged() const { return launcherFilesChanged_.load(); }
  void SetLauncherFilesChanged(bool changed) { launcherFilesChanged_.store(changed); }
  std::u16string LanguageCode() const;
  const std::u16string& Arguments() const { return arguments_; }
  const std::u16string& ModulePath() const { return modulePath_; }
  // The folder of the launcher (the current directory after start-up).
  std::u16string LauncherFolder() const;

 private:
  bool LoadPatchConfig();
  void LoadGameOptions();
  void LoadLauncherOptions();
  bool LoadTextMgr();
  // False (after the question that offers the DirectX download) when the
  // installed DirectX is older than 9.0 or cannot be detected.
  bool CheckDirectXVersion();
  bool CreateSingleInstanceMutex(const char* name);
  void ReleaseSingleInstanceMutex();

  NPatchVersionGetter versionGetter_;
  LauncherConfig config_;
  PatchState state_;
  GameOptions gameOptions_;
  LauncherOptions launcherOptions_;
  LauncherTexts texts_;
  std::unique_ptr<platform::NamedMutex> instanceMutex_;
  std::unique_ptr<platform::NamedMutex> fullDownloadMutex_;
  std::u16string soundConfigPath_;
  std::u16string patchInfoPath_;
  std::u16string patchDatPath_;
  std::u16string textPath_;
  std::u16string launcherConfPath_;
  GraphicsVersions graphics_;
  bool lite_ = false;
  bool languageDialog_ = false;
  std::atomic<bool> launcherFilesChanged_{false};
  CPatchLauncherDlg* mainWindow_ = nullptr;
  CSelectLanguageDlg* languageWindow_ = nullptr;
  std::u16string arguments_;
  std::u16string modulePath_;
  Hooks hooks_;
  std::unique_ptr<ClientStarter> starter_;
  std::unique_ptr<PatchVersionGetterHandler_Impl> versionHandler_;
  bool coreCreated_ = false;
  bool allocatorInstalled_ = false;
};
