#pragma once
// The patch engine: given a patch info record, one run on a thread of its
// own downloads the file list of every pending version, merges them,
// downloads every listed file that is missing or has the wrong size,
// inflates each into the install folder and reports every step to the
// handler. A second thread refreshes the display once a second. Besides the
// general run there are the reserve patch (downloaded ahead, not installed)
// and the extra patch (the content that turns a lite installation into a
// full one). One instance per process.
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "launcher/patch/NHttpDownloader.h"
#include "launcher/patch/NPatchFileList.h"
#include "launcher/patch/NPatchHandler.h"
#include "launcher/patch/NPatchInfo.h"
#include "launcher/patch/NPatchLogger.h"
#include "launcher/patch/NPatchProgressInfo.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "platform/Window.h"

class NPatchInstallChecker;

class NPatchCore {
 public:
  static constexpr std::size_t kErrorCapacity = 2048;
  static constexpr std::size_t kNameCapacity = NPatchProgressCopy::kNameCapacity;
  static constexpr std::int32_t kMaxPendingVersions = 100;
  static constexpr std::int32_t kDefaultSizeLimitMb = 1024;
  static constexpr std::int32_t kDefaultListCountLimit = 100;
  // A list longer than this is not taken into memory.
  static constexpr std::uint64_t kMaxListBytes = 64ull * 1024 * 1024;
  static constexpr int kFileAttempts = 4;
  // The system error code reported for a list that cannot be trusted
  // (the value of ERROR_INVALID_DATA).
  static constexpr int kBadListErrorCode = 13;

  // Error codes.
  static constexpr std::int32_t kErrFullPackage = 1;
  static constexpr std::int32_t kErrNoDownloadDir = 2;
  static constexpr std::int32_t kErrNoFreeSpace = 3;
  static constexpr std::int32_t kErrDownload = 4;
  static constexpr std::int32_t kErrConnection = 5;
  static constexpr std::int32_t kErrUncompress = 6;
  static constexpr std::int32_t kErrExtraBackground = 7;

  // Constructs the instance with the caller's handler, which it owns from
  // then on; nothing when an instance exists (the handler is then deleted).
  static void CreateInstance(NPatchHandler* handler);
  static NPatchCore* GetInstance();
  // Stops a run and destroys the instance (the application's end).
  static void DestroyInstance();

  virtual ~NPatchCore();
  NPatchCore(const NPatchCore&) = delete;
  NPatchCore& operator=(const NPatchCore&) = delete;

  void SetParentWindow(platform::WindowHandle window) { parentWindow_ = window; }
  void SetLimits(std::int32_t sizeLimitMb, std::int32_t listCountLimit) {
    sizeLimitMb_ = sizeLimitMb;
    listCountLimit_ = listCountLimit;
  }
  void SetPause(bool pause) { pause_.store(pause ? 1 : 0, std::memory_order_release); }
  bool IsPaused() const { return pause_.load(std::memory_order_acquire) != 0; }

  // Accepts the record and starts the run. False for a null record, an
  // empty download folder or version counts outside the record, and while a
  // run is active (nothing changes then).
  bool Start(const NPatchInfo* info);
  // Ends a run and waits for its threads (not for the patch thread when
  // called on it).
  void Stop();
  bool IsRunning() const { return run_.load(std::memory_order_acquire) != 0; }
  // Waits until the patch thread has ended; false on time-out.
  bool WaitForEnd(std::uint32_t timeoutMs);

  // The patch thread's working record: read it only on the patch thread
  // (inside handler calls), or after the run has ended.
  const NPatchProgressInfo& Progress() const { return progress_; }
  // A copy of the progress record taken under the record's lock, with the
  // current state; readable on any thread.
  NPatchProgressCopy ProgressCopy() const;
  std::int32_t State() const { return state_.load(std::memory_order_acquire); }
  std::int32_t LastErrorCode() const { return lastError_; }
  const char16_t* ErrorMessage() const { return errorMessage_; }
  const NPatchInfo& PatchInfo() const { return info_; }
  NPatchMode PatchMode() const { return mode_.load(std::memory_order_acquire); }
  NPatchFileList& FileList() { return fileList_; }
  const NPatchFileList& FileList() const { return fileList_; }

  // Self-update marks, called by the handler at state 10.
  bool MarkLauncherFiles(int count, const char16_t* const* names);
  bool MarkNewLauncher();
  bool ReplaceRunningLauncher(NPatchFileInfo* entry, std::u16string_view source, std::u16string_view target);
  bool ChangeLauncherNewFile(NPatchFileInfo* entry);
  // The full path of the running launcher program (this program unless
  // set otherwise).
  void SetLauncherProgramPath(std::u16string_view path) { launcherPath_ = path; }
  const std::u16string& LauncherProgramPath() const { return launcherPath_; }

  std::int32_t GetNewVersion() const;
  bool Install();
  bool RedownloadFile(NPatchFileInfo* entry, std::u16string_view path);
  void DeleteInstalledFiles();

 protected:
  NPatchCore();

  virtual void OnBeginDownloadLists();
  virtual void OnDownloadList();
  virtual void OnEndDownloadLists();
  virtual void OnBeginDownloadFiles();
  virtual void OnDownloadFile();
  virtual void OnEndDownloadFiles();
  virtual void OnBeginInstall();
  virtual void OnInstallFile();
  virtual void OnEndInstall();
  virtual void OnPatchEnd();

 private:
  enum class InitResult { kPending, kNothing, kDeclined };

  std::uint32_t PatchThreadProc();
  std::uint32_t TimerThreadProc();
  InitResult InitPatchInfo();
  bool CreateDownloadDir();
  bool DownloadLists();
  // One list into the file list; false ends the run (an error was set).
  bool DownloadList(std::int32_t version);
  void PrepareQueue();
  bool CheckDiskSpace();
  bool DownloadFiles();
  std::int32_t SetError(std::int32_t code, const char16_t* format = nullptr, ...);
  // Handler dispatch of a progress event by mode (a negative state: none in
  // that mode): sets the state and hands the handler a copy of the record.
  void Report(std::int32_t general, std::int32_t reserve, std::int32_t extra);
  // The timer's refresh of a file in flight: the same state again, the
  // state itself unchanged.
  void Refresh(std::int32_t state);
  // Calls the handler operation of a state with a copy of the record.
  void Dispatch(std::int32_t state);
  void SetState(std::int32_t state);
  // Every change of the record by the patch thread goes through here.
  template <typename Change>
  void Update(Change change) {
    platform::ScopedLock lock(progressLock_);
    change(progress_);
  }
  void TakeCopy(NPatchProgressCopy& copy, std::int32_t state) const;
  void WaitWhilePaused();
  void LowerPriority();
  void SetCurrentName(std::u16string_view name);
  void FormatSizes();
  bool Running() const { return IsRunning(); }

  static NPatchCore* instance_;

  std::int32_t lastError_ = 0;
  char16_t errorMessage_[kErrorCapacity];
  std::atomic<std::int32_t> run_{0};
  platform::Event patchEnded_;
  platform::Event timerEnded_;
  std::atomic<std::uint32_t> patchThreadId_{0};
  std::atomic<std::int32_t> pause_{0};
  std::atomic<bool> stopRequested_{false};
  std::int32_t background_ = 0;
  NHttpDownloader downloader_;
  NPatchFileList fileList_;
  NPatchLogger logger_;
  NPatchHandler* handler_ = nullptr;
  bool ownsHandler_ = false;
  std::unique_ptr<NPatchInstallChecker> checker_;
  platform::WindowHandle parentWindow_ = nullptr;
  std::atomic<NPatchMode> mode_{NPATCH_MODE_GENERAL};
  NPatchInfo info_;
  // The progress record: written by the patch thread (and the elapsed time
  // by the timer thread) under the lock; the state lives beside it.
  mutable platform::CriticalSection progressLock_;
  NPatchProgressInfo progress_;
  std::atomic<std::int32_t> state_{NPatchState::kConstructed};
  char16_t currentName_[kNameCapacity];
  std::int32_t sizeLimitMb_ = kDefaultSizeLimitMb;
  std::int32_t listCountLimit_ = kDefaultListCountLimit;
  std::u16string launcherPath_;
  std::unique_ptr<platform::Thread> patchThread_;
  std::unique_ptr<platform::Thread> timerThread_;
};
