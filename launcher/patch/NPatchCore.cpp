#include "launcher/patch/NPatchCore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "launcher/patch/NPatchInstallChecker.h"
#include "launcher/patch/NPatchUtilities.h"
#include "launcher/patch/NUncompress.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"
#include "support/Stopwatch.h"
#include "support/WideFormat.h"

namespace {

constexpr char16_t kCannotConnect[] = u"ERROR_INTERNET_CANNOT_CONNECT\r\n";

std::u16string Format(std::size_t capacity, const char16_t* format, ...) {
  std::u16string out(capacity, u'\0');
  va_list args;
  va_start(args, format);
  const std::size_t n = WFormatV(out.data(), capacity, format, args);
  va_end(args);
  out.resize(n);
  return out;
}

// The file-phase count last seen by the timer: one value for the process.
std::atomic<std::int32_t> g_rememberedCount{0};

}  // namespace

NPatchCore* NPatchCore::instance_ = nullptr;

void NPatchCore::CreateInstance(NPatchHandler* handler) {
  if (instance_ != nullptr) {
    delete handler;
    return;
  }
  instance_ = new NPatchCore();
  if (handler != nullptr) {
    delete instance_->handler_;
    instance_->handler_ = handler;
    instance_->ownsHandler_ = true;
  }
}

NPatchCore* NPatchCore::GetInstance() { return instance_; }

void NPatchCore::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

NPatchCore::NPatchCore() : patchEnded_(true, false), timerEnded_(true, false), logger_(this) {
  errorMessage_[0] = 0;
  std::memset(&info_, 0, sizeof info_);
  std::memset(&progress_, 0, sizeof progress_);
  currentName_[0] = 0;
  progress_.pszCurrentName = currentName_;
  handler_ = new NPatchHandler();
  ownsHandler_ = true;
  launcherPath_ = platform::Utf8ToUtf16(platform::ExecutablePath());
}

NPatchCore::~NPatchCore() {
  Stop();
  patchThread_.reset();
  timerThread_.reset();
  checker_.reset();
  logger_.Close();
  if (ownsHandler_) delete handler_;
  handler_ = nullptr;
}

bool NPatchCore::Start(const NPatchInfo* info) {
  if (info == nullptr) return false;
  if (info->szDownloadDir[0] == 0) return false;
  // The counts index the record's arrays; a lite run appends one version.
  const std::int32_t listLimit =
      info->bLite ? NPatchInfo::kMaxListVersions - 1 : NPatchInfo::kMaxListVersions;
  if (info->nListCount < 0 || info->nListCount > listLimit || info->nReserveListCount < 0 ||
      info->nReserveListCount > NPatchInfo::kMaxReserveVersions) {
    return false;
  }
  std::int32_t expected = 0;
  if (!run_.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) return false;
  // The threads of the previous run have ended or are about to.
  patchThread_.reset();
  timerThread_.reset();

  SetState(NPatchState::kReady);
  mode_.store(NPATCH_MODE_GENERAL, std::memory_order_release);
  background_ = 0;
  std::memcpy(&info_, info, sizeof info_);
  info_.szBaseURL[NPatchInfo::kUrlCapacity - 1] = 0;
  info_.szDownloadDir[NPatchInfo::kPathCapacity - 1] = 0;
  info_.szInstallDir[NPatchInfo::kPathCapacity - 1] = 0;
  fileList_.extraFlag = 0;
  fileList_.extraInstallFlag = 0;
  if (info_.bLite) {
    fileList_.extraFlag = 1;
    fileList_.liteParam = info_.nLiteParam;
    fileList_.versionThreshold = info_.nCurVersion;
    info_.anListVersion[info_.nListCount] = 0;
    info_.nListCount += 1;
    platform::DebugOutput(platform::Utf16ToUtf8(
        u"### NPatchCore - Lite 버전 실행이므로, Extra 파일 목록 (0.lst) 을 추가합니다!\r\n"));
  }
  stopRequested_.store(false, std::memory_order_release);
  patchEnded_.Reset();
  timerEnded_.Reset();
  patchThread_ = platform::Thread::Create([this] { return PatchThreadProc(); });
  timerThread_ = platform::Thread::Create([this] { return TimerThreadProc(); });
  if (!patchThread_ || !timerThread_) {
    run_.store(0, std::memory_order_release);
    patchThread_.reset();
    timerThread_.reset();
    patchEnded_.Set();
    timerEnded_.Set();
    return false;
  }
  patchThread_->SetName("NPatchCore");
  timerThread_->SetName("NPatchCore_Timer");
  timerThread_->SetPriority(platform::ThreadPriority::Lowest);
  patchThread_->Resume();
  timerThread_->Resume();
  return true;
}

void NPatchCore::Stop() {
  state_.store(NPatchState::kStopped, std::memory_order_release);
  downloader_.Abort();
  if (run_.load(std::memory_order_acquire) == 0) return;
  stopRequested_.store(true, std::memory_order_release);
  pause_.store(0, std::memory_order_release);
  run_.store(0, std::memory_order_release);
  timerEnded_.Wait();
  if (platform::CurrentThreadId() != patchThreadId_.load(std::memory_order_acquire)) {
    patchEnded_.Wait();
  }
}

bool NPatchCore::WaitForEnd(std::uint32_t timeoutMs) {
  if (!patchThread_) return true;
  return patchEnded_.Wait(timeoutMs) && timerEnded_.Wait(timeoutMs);
}

void NPatchCore::WaitWhilePaused() {
  while (IsPaused() && Running()) platform::SleepMs(10);
}

void NPatchCore::LowerPriority() {
  if (patchThread_) patchThread_->SetPriority(platform::ThreadPriority::Lowest);
}

void NPatchCore::SetCurrentName(std::u16string_view name) {
  const std::size_t n = std::min(name.size(), kNameCapacity - 1);
  platform::ScopedLock lock(progressLock_);
  std::copy_n(name.begin(), n, currentName_);
  currentName_[n] = 0;
}

void NPatchCore::FormatSizes() {
  Update([](NPatchProgressInfo& p) {
    NHttpDownloader::FormatSize(NPatchProgressInfo::kSizeTextCapacity, p.szTotalSize, p.nTotalSize);
    NHttpDownloader::FormatSize(NPatchProgressInfo::kSizeTextCapacity, p.szProgressedSize, p.nProgressedSize);
  });
}

void NPatchCore::SetState(std::int32_t state) {
  state_.store(state, std::memory_order_release);
  Update([state](NPatchProgressInfo& p) { p.eState = state; });
}

void NPatchCore::TakeCopy(NPatchProgressCopy& copy, std::int32_t state) const {
  platform::ScopedLock lock(progressLock_);
  copy.info = progress_;
  copy.info.eState = state;
  copy.CopyName(currentName_);
}

NPatchProgressCopy NPatchCore::ProgressCopy() const {
  NPatchProgressCopy copy;
  TakeCopy(copy, State());
  return copy;
}

std::int32_t NPatchCore::SetError(std::int32_t code, const char16_t* format, ...) {
  const int systemError = errno;
  lastError_ = code;
  SetState(NPatchState::kError);
  if (format != nullptr) {
    const std::size_t held = platform::WLength(errorMessage_);
    if (held < kErrorCapacity - 1) {
      va_list args;
      va_start(args, format);
      WFormatV(errorMessage_ + held, kErrorCapacity - held, format, args);
      va_end(args);
    }
    errorMessage_[kErrorCapacity - 1] = 0;
  }
  logger_.LogError(systemError);
  return handler_->OnError(code);
}

// ---------------------------------------------------------------------------
// Core events

void NPatchCore::Report(std::int32_t general, std::int32_t reserve, std::int32_t extra) {
  std::int32_t state = general;
  switch (mode_.load(std::memory_order_acquire)) {
    case NPATCH_MODE_GENERAL:
      break;
    case NPATCH_MODE_RESERVE:
      state = reserve;
      break;
    case NPATCH_MODE_EXTRA:
      state = extra;
      break;
  }
  if (state < 0) return;
  SetState(state);
  Dispatch(state);
}

void NPatchCore::Refresh(std::int32_t state) { Dispatch(state); }

void NPatchCore::Dispatch(std::int32_t state) {
  NPatchProgressCopy copy;
  TakeCopy(copy, state);
  NPatchProgressInfo* p = &copy.info;
  if (state >= NPatchState::kListsBegin && state <= NPatchState::kListsEnd) {
    handler_->OnPatchLists(p);
  } else if (state >= NPatchState::kFilesBegin && state <= NPatchState::kFilesEnd) {
    handler_->OnPatchFiles(p);
  } else if (state >= NPatchState::kInstallBegin && state <= NPatchState::kInstallEnd) {
    handler_->OnPatchInstall(p);
  } else if (state >= NPatchState::kReserveListsBegin && state <= NPatchState::kReserveListsEnd) {
    handler_->OnReserveLists(p);
  } else if (state >= NPatchState::kReserveFilesBegin && state <= NPatchState::kReserveFilesEnd) {
    handler_->OnReserveFiles(p);
  } else if (state >= NPatchState::kExtraFilesBegin && state <= NPatchState::kExtraFilesEnd) {
    handler_->OnExtraFiles(p);
  } else if (state >= NPatchState::kExtraInstallBegin && state <= NPatchState::kExtraInstallEnd) {
    handler_->OnExtraInstall(p);
  }
}

void NPatchCore::OnBeginDownloadLists() {
  const std::int32_t extra = fileList_.extraFlag;
  Update([extra](NPatchProgressInfo& p) {
    p.bExtra = extra;
    p.nTotalFileCount = 0;
    p.nProgressedFileCount = 0;
    p.nTotalSize = 0;
    p.nProgressedSize = 0;
  });
  logger_.ListsBegin();
  Report(NPatchState::kListsBegin, NPatchState::kReserveListsBegin, -1);
}

void NPatchCore::OnDownloadList() { Report(NPatchState::kListsOne, NPatchState::kReserveListsOne, -1); }

void NPatchCore::OnEndDownloadLists() {
  logger_.ListsEnd();
  Report(NPatchState::kListsEnd, NPatchState::kReserveListsEnd, -1);
}

void NPatchCore::OnBeginDownloadFiles() {
  logger_.FilesBegin();
  Report(NPatchState::kFilesBegin, NPatchState::kReserveFilesBegin, NPatchState::kExtraFilesBegin);
}

void NPatchCore::OnDownloadFile() {
  Report(NPatchState::kFilesOne, NPatchState::kReserveFilesOne, NPatchState::kExtraFilesOne);
}

void NPatchCore::OnEndDownloadFiles() {
  logger_.FilesEnd();
  Report(NPatchState::kFilesEnd, NPatchState::kReserveFilesEnd, NPatchState::kExtraFilesEnd);
}

void NPatchCore::OnBeginInstall() {
  logger_.InstallBegin();
  Report(NPatchState::kInstallBegin, -1, NPatchState::kExtraInstallBegin);
}

void NPatchCore::OnInstallFile() { Report(NPatchState::kInstallOne, -1, NPatchState::kExtraInstallOne); }

void NPatchCore::OnEndInstall() {
  logger_.InstallEnd();
  Report(NPatchState::kInstallEnd, -1, NPatchState::kExtraInstallEnd);
  DeleteInstalledFiles();
}

void NPatchCore::OnPatchEnd() { handler_->OnPatchEnd(); }

// ---------------------------------------------------------------------------
// The run

std::uint32_t NPatchCore::PatchThreadProc() {
  run_.store(1, std::memory_order_release);
  patchThreadId_.store(platform::CurrentThreadId(), std::memory_order_release);

  enum class Step { kLists, kQueue, kReserveCheck, kPatchEnd, kEnd };
  Step step = Step::kLists;
  switch (InitPatchInfo()) {
    case InitResult::kDeclined:
      step = Step::kEnd;
      break;
    case InitResult::kNothing:
      handler_->OnPatchEnd();
      step = Step::kReserveCheck;
      break;
    case InitResult::kPending:
      step = CreateDownloadDir() ? Step::kLists : Step::kEnd;
      break;
  }
  while (step != Step::kEnd) {
    switch (step) {
      case Step::kLists:
        step = DownloadLists() ? Step::kQueue : Step::kEnd;
        break;
      case Step::kQueue: {
        PrepareQueue();
        if (!Running() || !CheckDiskSpace() || !Running() || !DownloadFiles()) {
          step = Step::kEnd;
          break;
        }
        if (PatchMode() == NPATCH_MODE_RESERVE) {
          step = Step::kPatchEnd;
          break;
        }
        if (PatchMode() == NPATCH_MODE_EXTRA &&
            !(fileList_.extraFlag != 0 && handler_->AskExtraInstall() != 0)) {
          handler_->OnPatchEnd();
          step = Step::kPatchEnd;
          break;
        }
        if (!Running() || !Install() || !Running()) {
          step = Step::kEnd;
          break;
        }
        if (PatchMode() == NPATCH_MODE_EXTRA) {
          step = Step::kReserveCheck;
          break;
        }
        if (fileList_.extraFlag != 0 && handler_->AskExtraDownload() != 0) {
          mode_.store(NPATCH_MODE_EXTRA, std::memory_order_release);
          background_ = 1;
          fileList_.extraInstallFlag = 1;
          step = Step::kQueue;
          break;
        }
        step = Step::kReserveCheck;
        break;
      }
      case Step::kReserveCheck:
        if (!Running()) {
          step = Step::kEnd;
        } else if (info_.nReserveListCount == 0 || handler_->AskReservePatch() == 0) {
          step = Step::kPatchEnd;
        } else {
          mode_.store(NPATCH_MODE_RESERVE, std::memory_order_release);
          background_ = 1;
          step = Step::kLists;
        }
        break;
      case Step::kPatchEnd:
        if (Running()) OnPatchEnd();
        step = Step::kEnd;
        break;
      case Step::kEnd:
        break;
    }
  }
  downloader_.Close();
  if (stopRequested_.load(std::memory_order_acquire)) {
    SetState(NPatchState::kStopped);
    logger_.LogStop();
  }
  run_.store(0, std::memory_order_release);
  patchEnded_.Set();
  return 0;
}

NPatchCore::InitResult NPatchCore::InitPatchInfo() {
  if (info_.nListCount == 0) {
    SetState(NPatchState::kNothingPending);
    return InitResult::kNothing;
  }
  if (info_.nListCount > kMaxPendingVersions) {
    SetState(NPatchState::kLimitExceeded);
    if (handler_->AskFullPackage() != 0) return InitResult::kDeclined;
  }
  SetState(NPatchState::kReady);
  logger_.Begin();
  return InitResult::kPending;
}

bool NPatchCore::CreateDownloadDir() {
  const std::string folder = NativePathOf(info_.szDownloadDir);
  if (platform::DirectoryExists(folder)) return true;
  if (platform::MakeDirectory(folder)) return true;
  SetError(kErrNoDownloadDir, u"ERR_NO_DOWNLOAD_DIR");
  return false;
}

bool NPatchCore::DownloadList(std::int32_t version) {
  const std::u16string address =
      Format(NPatchInfo::kUrlCapacity + 64, u"%s/%d/%d.lst", info_.szBaseURL, version, version);
  const std::u16string target = CombinePathW(info_.szDownloadDir, Format(32, u"%d.lst", version));
  SetCurrentName(address);
  OnDownloadList();
  for (;;) {
    bool fetched = false;
    if (downloader_.Start(address, target)) {
      for (;;) {
        if (!Running()) {
          downloader_.Close();
          return false;
        }
        WaitWhilePaused();
        if (downloader_.ReadStep() == 0) break;
      }
      // A list cut short would lose its last lines: it counts as not fetched.
      fetched = downloader_.IsComplete() && downloader_.ContentLength() <= kMaxListBytes;
      if (!fetched) downloader_.Close();
    }
    if (fetched) break;
    if (!Running()) return false;
    if (!NHttpDownloader::CheckConnection(info_.szBaseURL)) {
      SetError(kErrDownload, kCannotConnect);
      return false;
    }
    const std::u16string text =
        Format(2048,
               u"DownloadLists Failed! Please contact the developer.(Error:%d)\r\n\r\nSource: (%d/%d.lst) "
               u"\r\nTarget: %s \r\n",
               downloader_.LastStatus() != 0 ? downloader_.LastStatus() : downloader_.LastError(), version,
               version, target.c_str());
    const int answer = platform::ShowMessageBox(parentWindow_, text, u"ERROR",
                                                platform::mb::RetryCancel | platform::mb::IconError);
    if (answer == platform::mb::IdRetry && Running()) continue;
    SetError(kErrDownload, u"%s", text.c_str());
    return false;
  }
  std::size_t length = 0;
  const std::uint8_t* data = downloader_.ReadBack(&length);
  bool loaded = data != nullptr && fileList_.LoadList(static_cast<std::uint32_t>(version), data, length);
  downloader_.Close();
  if (!loaded) {
    const std::u16string text = Format(2048,
                                       u"DownloadLists Failed! Please contact the "
                                       u"developer.(Error:%d)\r\n\r\nSource: (%d/%d.lst) \r\nTarget: %s \r\n",
                                       kBadListErrorCode, version, version, target.c_str());
    SetError(kErrDownload, u"%s", text.c_str());
    return false;
  }
  return true;
}

bool NPatchCore::DownloadLists() {
  if (!Running()) return false;
  if (!NHttpDownloader::CheckConnection(info_.szBaseURL)) {
    SetError(kErrConnection, kCannotConnect);
    return false;
  }
  OnBeginDownloadLists();
  SetCurrentName(u"");
  fileList_.Clear();
  fileList_.SetFolders(info_.szDownloadDir, info_.szInstallDir);
  const bool general = PatchMode() == NPATCH_MODE_GENERAL;
  const std::int32_t count = general ? info_.nListCount : info_.nReserveListCount;
  const std::int32_t* versions = general ? info_.anListVersion : info_.anReserveListVersion;
  Update([count](NPatchProgressInfo& p) { p.nTotalFileCount = count; });
  for (std::int32_t i = 1; i <= count; ++i) {
    Update([i](NPatchProgressInfo& p) { p.nProgressedFileCount = i; });
    if (!Running()) break;
    if (!DownloadList(versions[i - 1])) return false;
  }
  OnEndDownloadLists();
  return true;
}

void NPatchCore::PrepareQueue() {
  fileList_.BuildQueues(info_.szDownloadDir);
  NPatchProgressInfo counts{};
  counts.bExtra = fileList_.extraFlag;
  if (fileList_.extraFlag != 0) {
    fileList_.CountExtra();
    counts.nTotalFileCount = fileList_.extraCount;
    counts.nProgressedFileCount = fileList_.extraPresentCount;
    counts.nTotalSize = fileList_.extraTotalSize;
    counts.nProgressedSize = fileList_.extraPresentSize;
  } else {
    counts.nTotalFileCount = static_cast<std::int32_t>(fileList_.EntryCount());
    counts.nProgressedFileCount = static_cast<std::int32_t>(fileList_.InstallQueue().size());
    counts.nTotalSize = fileList_.TotalSize();
    counts.nProgressedSize = fileList_.PresentSize();
  }
  Update([&counts](NPatchProgressInfo& p) {
    p.bExtra = counts.bExtra;
    p.nTotalFileCount = counts.nTotalFileCount;
    p.nProgressedFileCount = counts.nProgressedFileCount;
    p.nTotalSize = counts.nTotalSize;
    p.nProgressedSize = counts.nProgressedSize;
  });
  FormatSizes();
}

bool NPatchCore::CheckDiskSpace() {
  if (PatchMode() == NPATCH_MODE_GENERAL &&
      progress_.nTotalSize > static_cast<std::uint64_t>(std::max(sizeLimitMb_, 0)) * 1048576ull) {
    SetState(NPatchState::kLimitExceeded);
    if (handler_->AskFullPackage() != 0) {
      SetError(kErrFullPackage);
      return false;
    }
  }
  if (handler_->CheckFreeSpace(progress_.nTotalSize, progress_.nProgressedSize) == 0) {
    SetError(kErrNoFreeSpace);
    return false;
  }
  return true;
}

bool NPatchCore::DownloadFiles() {
  if (!Running()) return false;
  if (!NHttpDownloader::CheckConnection(info_.szBaseURL)) {
    SetError(kErrConnection, kCannotConnect);
    return false;
  }
  if (background_) LowerPriority();
  OnBeginDownloadFiles();
  // What was present before this phase, for the progress of each file.
  for (NPatchFileInfo* entry : fileList_.AdmittedToDownload()) {
    if (!Running()) break;
    platform::SleepMs(10);
    Update([](NPatchProgressInfo& p) { p.nProgressedFileCount += 1; });
    const std::u16string address = Format(NPatchInfo::kUrlCapacity + 600, u"%s/%d/%s", info_.szBaseURL,
                                          entry->version, entry->downloadName.c_str());
    std::u16string target = CombinePathW(info_.szDownloadDir, entry->downloadName);
    NormalizePathW(target);
    SetCurrentName(entry->downloadName);
    int attempts = 0;
    OnDownloadFile();
    logger_.FileDownloaded(entry->downloadName, progress_.nProgressedFileCount);
    const std::uint64_t presentBefore =
        fileList_.extraFlag != 0 ? fileList_.extraPresentSize : fileList_.PresentSize();
    for (;;) {
      std::uint64_t received = 0;
      const std::u16string folder = PathRemoveFileName(target);
      if (!folder.empty()) CreateDirectoryTree(folder);
      if (!downloader_.Start(address, target)) {
        if (!Running()) return false;
        if (!NHttpDownloader::CheckConnection(info_.szBaseURL)) {
          SetError(kErrDownload, kCannotConnect);
        } else {
          const std::u16string text =
              Format(1024, u"DownloadFile Failed!- (%d/%s)", entry->version, entry->downloadName.c_str());
          platform::ShowMessageBox(parentWindow_, text, u"ERROR", platform::mb::IconError);
          SetError(kErrDownload, u"%s", text.c_str());
        }
        return false;
      }
      for (;;) {
        if (!Running()) {
          downloader_.Close();
          return false;
        }
        WaitWhilePaused();
        const std::uint32_t n = downloader_.ReadStep();
        received += n;
        Update([&](NPatchProgressInfo& p) {
          p.nProgressedSize = presentBefore + received;
          NHttpDownloader::FormatSize(NPatchProgressInfo::kSizeTextCapacity, p.szProgressedSize,
                                      p.nProgressedSize);
        });
        if (n == 0) break;
      }
      const bool complete = downloader_.IsComplete();
      downloader_.Close();
      if (complete && received == entry->size) break;
      if (!Running()) return false;
      if (attempts == kFileAttempts - 1) {
        platform::ShowMessageBox(parentWindow_, u"Downloaded file's Size Error!- (" + address + u")",
                                 u"ERROR", platform::mb::IconError);
        SetError(kErrConnection, u"Downloaded file's Size Error! -%s(size: %d), [DownloadFileSize:%d] \r\n",
                 entry->downloadName.c_str(), static_cast<int>(entry->size), static_cast<int>(received));
        return false;
      }
      Update([received](NPatchProgressInfo& p) { p.nProgressedSize -= received; });
      ++attempts;
      platform::SleepMs(10);
    }
    fileList_.MarkDownloaded(entry);
  }
  if (progress_.nProgressedFileCount == progress_.nTotalFileCount) {
    OnEndDownloadFiles();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The timer

std::uint32_t NPatchCore::TimerThreadProc() {
  Stopwatch watch;
  watch.Start();
  while (Running()) {
    const bool paused = IsPaused();
    if (paused) {
      watch.Pause();
    } else {
      watch.Resume();
    }
    std::int32_t counted = 0;
    {
      platform::ScopedLock lock(progressLock_);
      counted = progress_.nProgressedFileCount;
    }
    const std::int32_t state = State();
    switch (state) {
      case NPatchState::kFilesBegin:
      case NPatchState::kInstallBegin:
      case NPatchState::kReserveFilesBegin:
      case NPatchState::kExtraFilesBegin:
      case NPatchState::kExtraInstallBegin:
        g_rememberedCount.store(counted);
        break;
      case NPatchState::kFilesOne:
      case NPatchState::kReserveFilesOne:
      case NPatchState::kExtraFilesOne:
        if (counted == g_rememberedCount.load()) {
          Refresh(state);
        } else {
          g_rememberedCount.store(counted);
        }
        break;
      case NPatchState::kInstallOne:
      case NPatchState::kExtraInstallOne:
        if (counted == g_rememberedCount.load()) {
          Refresh(state);
        } else {
          g_rememberedCount.store(counted);
        }
        break;
      default:
        break;
    }
    if (!paused) {
      const std::uint64_t seconds = watch.ElapsedSeconds();
      char16_t elapsed[NPatchProgressInfo::kSizeTextCapacity];
      WFormat(elapsed, NPatchProgressInfo::kSizeTextCapacity, u"%02u:%02u:%02u",
              static_cast<unsigned>((seconds / 3600) % 60), static_cast<unsigned>((seconds / 60) % 60),
              static_cast<unsigned>(seconds % 60));
      Update([&elapsed](NPatchProgressInfo& p) {
        std::copy_n(elapsed, NPatchProgressInfo::kSizeTextCapacity, p.szElapsedTime);
      });
    }
    // One pass a second; a stop ends the wait early.
    for (int slice = 0; slice < 20 && Running(); ++slice) platform::SleepMs(50);
  }
  timerEnded_.Set();
  return 0;
}

// ---------------------------------------------------------------------------
// Installation

std::int32_t NPatchCore::GetNewVersion() const {
  const std::int32_t threshold = fileList_.extraFlag != 0 ? 1 : 0;
  if (info_.nListCount <= threshold) return info_.nCurVersion;
  const std::int32_t count = std::min<std::int32_t>(info_.nListCount, NPatchInfo::kMaxListVersions);
  std::int32_t newest = INT32_MIN;
  for (std::int32_t i = 0; i < count; ++i) newest = std::max(newest, info_.anListVersion[i]);
  return newest;
}

bool NPatchCore::Install() {
  if (!Running()) return false;
  if (background_) LowerPriority();
  OnBeginInstall();
  if (!checker_) checker_ = std::make_unique<NPatchInstallChecker>(this);
  if (checker_->Load(info_.nCurVersion)) {
    logger_.AlreadyInstalled(checker_->MarkInstalled());
  }
  Update([](NPatchProgressInfo& p) { p.nProgressedFileCount = 0; });
  const std::vector<NPatchFileInfo*> queue(fileList_.InstallQueue().begin(), fileList_.InstallQueue().end());
  for (std::size_t at = 0; at < queue.size(); ++at) {
    if (progress_.nProgressedFileCount >= progress_.nTotalFileCount || !Running()) break;
    WaitWhilePaused();
    NPatchFileInfo* entry = queue[at];
    if (entry->installFlags & NPatchFileInfo::kInstalled) {
      Update([](NPatchProgressInfo& p) { p.nProgressedFileCount += 1; });
      continue;
    }
    std::u16string source = CombinePathW(info_.szDownloadDir, entry->downloadName);
    std::u16string target = CombinePathW(info_.szInstallDir, entry->targetName);
    NormalizePathW(source);
    NormalizePathW(target);
    logger_.FileInstalled(entry->downloadName, entry->targetName);
    SetCurrentName(entry->targetName);
    OnInstallFile();
    const std::uint32_t time[2] = {entry->fileTimeLow, entry->fileTimeHigh};
    int code = 0;
    bool done = NUncompress(source, target, time, &code);
    bool skipped = false;
    // A damaged stream is fetched again once per failure the user sees.
    bool redownloaded = false;
    while (!done) {
      logger_.Flush();
      if (!Running()) {
        checker_->Record(nullptr, true);
        return false;
      }
      if (code == NUncompressCode::kBadStream && !redownloaded) {
        logger_.Note(u" -> NPZError ");
        redownloaded = true;
        if (RedownloadFile(entry, source)) {
          logger_.Note(u"\t-> 다시 다운로드 후 재시도 함!\r\n");
          done = NUncompress(source, target, time, &code);
          continue;
        }
        if (!Running()) continue;
      }
      if (background_) {
        logger_.Note(u"\t-> 압축 해제 실패! 백그라운드 설치이므로 건너뜀!!\r\n");
        skipped = true;
        break;
      }
      if ((entry->installFlags & NPatchFileInfo::kRunningLauncher) &&
          ReplaceRunningLauncher(entry, source, target)) {
        logger_.Note(u"\t-> 런처 파일 교체!!\r\n");
        done = true;
        break;
      }
      SetPause(true);
      const std::int32_t answer = SetError(kErrUncompress, u"ERR_UNCOMPRESS_ERROR\r\n");
      SetPause(false);
      if (answer != NPatchHandler::kRetryAnswer) {
        // What was installed so far stays recorded for the next run.
        checker_->Record(nullptr, true);
        return false;
      }
      logger_.Note(u"\t-> 재시도!!\r\n");
      redownloaded = false;
      done = NUncompress(source, target, time, &code);
    }
    if (skipped) continue;
    checker_->Record(entry, false);
    if ((entry->installFlags & NPatchFileInfo::kNewLauncher) && ChangeLauncherNewFile(entry)) {
      logger_.Note(u"\t-> (NEW) 런처 파일 교체!!\r\n");
    }
    Update([](NPatchProgressInfo& p) { p.nProgressedFileCount += 1; });
  }
  checker_->Record(nullptr, true);
  if (progress_.nProgressedFileCount != progress_.nTotalFileCount) {
    if (background_ && Running()) {
      SetError(kErrExtraBackground, u"ERR_EXTRA_FILES_BACKGROUND_ERROR\r\n");
    }
    return false;
  }
  handler_->OnVersionInstalled(GetNewVersion());
  OnEndInstall();
  return true;
}

bool NPatchCore::RedownloadFile(NPatchFileInfo* entry, std::u16string_view path) {
  const std::string native = NativePathOf(path);
  platform::RemoveFile(native);
  const std::u16string address = Format(NPatchInfo::kUrlCapacity + 600, u"%s/%d/%s", info_.szBaseURL,
                                        entry->version, entry->downloadName.c_str());
  if (!downloader_.Start(address, path)) {
    platform::RemoveFile(native);
    return false;
  }
  while (Running() && downloader_.ReadStep() != 0) {
  }
  downloader_.Close();
  return Running();
}

void NPatchCore::DeleteInstalledFiles() {
  logger_.DeletionBegin();
  std::int32_t n = 0;
  for (NPatchFileInfo* entry : fileList_.InstallQueue()) {
    if (n >= progress_.nTotalFileCount) break;
    ++n;
    std::u16string path = CombinePathW(info_.szDownloadDir, entry->downloadName);
    NormalizePathW(path);
    if (!platform::RemoveFile(NativePathOf(path))) {
      logger_.DeletionFailed();
      return;
    }
  }
  if (checker_) checker_->DeleteLog();
}

// ---------------------------------------------------------------------------
// Self-update

bool NPatchCore::MarkLauncherFiles(int count, const char16_t* const* names) {
  if (names == nullptr) return false;
  const std::u16string running = AsciiLower(PathGetFileName(launcherPath_));
  bool found = false;
  for (int i = 0; i < count; ++i) {
    if (names[i] == nullptr || names[i][0] == 0) continue;
    NPatchFileInfo* entry = fileList_.FindToInstall(names[i]);
    if (entry == nullptr) continue;
    found = true;
    entry->installFlags |= NPatchFileInfo::kLauncherFile;
    if (AsciiLower(names[i]) == running) entry->installFlags |= NPatchFileInfo::kRunningLauncher;
  }
  return found;
}

bool NPatchCore::MarkNewLauncher() {
  NPatchFileInfo* entry = fileList_.FindToInstall(u"VerimondeRun_New.exe");
  if (entry == nullptr) return false;
  entry->installFlags |= NPatchFileInfo::kLauncherFile | NPatchFileInfo::kNewLauncher;
  return true;
}

bool NPatchCore::ReplaceRunningLauncher(NPatchFileInfo* entry, std::u16string_view source,
                                        std::u16string_view target) {
  if (entry == nullptr || !(entry->installFlags & NPatchFileInfo::kRunningLauncher)) return false;
  std::u16string side(target);
  PathRenameExtension(side, u".exe.new");
  if (PathExistsW(side)) platform::RemoveFile(NativePathOf(side));
  const std::uint32_t time[2] = {entry->fileTimeLow, entry->fileTimeHigh};
  if (!NUncompress(source, side, time)) return false;
  std::u16string backup;
  if (NPatchUtilities::BackupRenameFile(target, &backup) != 0) return false;
  if (platform::RenameFile(NativePathOf(side), NativePathOf(target))) return true;
  platform::RenameFile(NativePathOf(backup), NativePathOf(target));
  return false;
}

bool NPatchCore::ChangeLauncherNewFile(NPatchFileInfo* entry) {
  if (entry == nullptr || !(entry->installFlags & NPatchFileInfo::kNewLauncher)) return false;
  const std::u16string program = launcherPath_;
  std::u16string backup;
  if (NPatchUtilities::BackupRenameFile(program, &backup) != 0) {
    platform::DebugOutput(platform::Utf16ToUtf8(u"Failed! - NPatchUtilities::BackupRenameFile \r\n" +
                                                program + u" -> " + backup));
    return false;
  }
  std::u16string installed = CombinePathW(info_.szInstallDir, entry->targetName);
  NormalizePathW(installed);
  if (platform::RenameFile(NativePathOf(installed), NativePathOf(program))) return true;
  platform::DebugOutput(platform::Utf16ToUtf8(u"Failed! - NPatchCore::__ChangeLauncherNewFile \r\n" +
                                              entry->targetName + u" -> " + program));
  platform::RenameFile(NativePathOf(backup), NativePathOf(program));
  return false;
}
