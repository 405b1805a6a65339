#include "launcher/app/CPatchLauncherApp.h"

#include <cstdio>

#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/DirectXVersion.h"
#include "launcher/app/PatchCoreHandler_Impl.h"
#include "launcher/app/PatchVersionGetterHandler_Impl.h"
#include "launcher/app/VerimondeRunException.h"
#include "launcher/config/ServiceTable.h"
#include "launcher/patch/NPatchCore.h"
#include "launcher/patch/NPatchUtilities.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Thread.h"
#include "support/LauncherAllocator.h"
#include "support/LauncherFileFunctions.h"
#include "support/NDataTable.h"
#include "support/WideFormat.h"

namespace {

CPatchLauncherApp* g_instance = nullptr;

std::u16string Formatted(const char16_t* format, const char16_t* a, const char16_t* b = u"") {
  char16_t text[1024];
  WFormat(text, 1024, format, a, b);
  return text;
}

bool IsAbsolute(std::u16string_view path) {
  return (path.size() >= 2 && path[1] == u':') || (!path.empty() && (path[0] == u'\\' || path[0] == u'/'));
}

// A folder made absolute below the current directory and canonicalised.
std::u16string AbsoluteFolder(std::u16string_view folder) {
  std::u16string out(folder);
  if (!IsAbsolute(out)) out = CombinePathW(platform::Utf8ToUtf16(platform::CurrentDirectory()), out);
  NormalizePathW(out);
  return out;
}

void CopyCut(char16_t* out, std::size_t capacity, std::u16string_view text) {
  const std::size_t n = std::min(text.size(), capacity - 1);
  text.copy(out, n);
  out[n] = 0;
}

}  // namespace

CPatchLauncherApp::CPatchLauncherApp() {
  g_instance = this;
  starter_ = std::make_unique<ClientStarter>(nullptr);
}

CPatchLauncherApp::~CPatchLauncherApp() {
  ReleaseSingleInstanceMutex();
  if (g_instance == this) g_instance = nullptr;
}

CPatchLauncherApp* CPatchLauncherApp::Instance() { return g_instance; }

void CPatchLauncherApp::SetProcessInfo(std::u16string_view arguments, std::u16string_view modulePath) {
  arguments_ = arguments;
  modulePath_ = modulePath;
}

void CPatchLauncherApp::SetHooks(Hooks hooks) {
  hooks_ = std::move(hooks);
  starter_ = std::make_unique<ClientStarter>(hooks_.createProcess);
}

std::u16string CPatchLauncherApp::LanguageCode() const { return state_.langcode; }

std::u16string CPatchLauncherApp::LauncherFolder() const {
  return platform::Utf8ToUtf16(platform::CurrentDirectory());
}

bool CPatchLauncherApp::InitInstance() {
  // The launcher's support start-up: its allocator and its tables' limit.
  allocatorInstalled_ = InstallStdAllocator() || allocatorInstalled_;
  NDataTable::UseLauncherColumnLimit(true);
  // The launcher's folder becomes the current directory: every relative
  // path below is relative to it.
  if (!modulePath_.empty()) {
    const std::u16string folder = PathRemoveFileName(modulePath_);
    if (!folder.empty()) platform::ChangeDirectory(NativePathOf(folder));
  }
  if (!coreCreated_) {
    auto* handler = new PatchCoreHandler_Impl(*this);
    handler->SetDriveFreeBytes(hooks_.driveFreeBytes);
    NPatchCore::CreateInstance(handler);
    coreCreated_ = true;
    if (NPatchCore* core = NPatchCore::GetInstance()) {
      if (!modulePath_.empty()) core->SetLauncherProgramPath(modulePath_);
    }
  }
  if (!versionHandler_) {
    versionHandler_ = std::make_unique<PatchVersionGetterHandler_Impl>(*this);
    versionGetter_.Init(versionHandler_.get());
  }

  patchInfoPath_ = u"./PatchInfo/PatchInfo.ndt";
  patchDatPath_ = u"./PatchInfo/Patch.dat";
  soundConfigPath_ = u"./Config/SoundConfig.dat";
  launcherConfPath_ = u"./Config/PatchLauncher.conf";

  if (!config_.LoadLanguageSelect()) return false;
  if (!LoadPatchConfig()) {
    platform::ShowMessageBox(nullptr, u"LoadPatchConfig", u"", platform::mb::Ok);
    return false;
  }
  if (languageDialog_) return false;
  LoadGameOptions();
  LoadLauncherOptions();
  if (!LoadTextMgr()) {
    platform::ShowMessageBox(nullptr, u"LoadTextMgr", u"", platform::mb::Ok);
    return false;
  }
  if (AsciiLower(LanguageCode()) == u"kor") graphics_.Load();

  const char16_t* caption = GetTextByNumber(4);
  if (platform::NamedMutex::Open(kClientMutex)) {
    platform::ShowMessageBox(nullptr, GetTextByNumber(3), caption, platform::mb::IconInformation);
    return false;
  }
  if (platform::NamedMutex::Open(kFullDownloadMutex)) {
    platform::ShowMessageBox(nullptr, GetTextFromTextMngr(u"FullDownloadingMutex"), caption,
                             platform::mb::IconInformation);
    return false;
  }
  if (!CreateSingleInstanceMutex(kLauncherMutex)) {
    platform::ShowMessageBox(nullptr, GetTextByNumber(5), caption, platform::mb::IconInformation);
    return false;
  }
  if (!CheckDirectXVersion()) return false;
  OnChangeNewPatchLauncher();

  if (hooks_.runMainWindow) {
    hooks_.runMainWindow(*this, mainWindow_);
    mainWindow_ = nullptr;
    state_.Save(patchDatPath_);
  }
  return false;
}

bool CPatchLauncherApp::LoadPatchConfig() {
  if (patchInfoPath_.empty() || patchDatPath_.empty()) return false;
  auto failed = [](const std::u16string& path) {
    platform::ShowMessageBox(nullptr, Formatted(u"%s Load Failed!", path.c_str()), u"",
                             platform::mb::IconError);
    return false;
  };
  if (!config_.LoadPatchInfo(patchInfoPath_)) return failed(patchInfoPath_);
  if (AsciiLower(config_.defaultLanguage) == u"nul") {
    // No language chosen yet: the language selection dialog instead of the
    // main window; a confirmed choice restarts the launcher, and this
    // start-up ends after the dialog whatever the answer.
    if (hooks_.runLanguageDialog) {
      hooks_.runLanguageDialog(*this, languageWindow_);
      languageWindow_ = nullptr;
    }
    languageDialog_ = true;
    return true;
  }
  char16_t urlPath[260];
  WFormat(urlPath, 260, u"LANG\\%s\\PatchInfo\\PatchInfoURL.ndt", config_.defaultLanguage);
  if (!config_.LoadPatchInfo(urlPath)) return failed(urlPath);
  if (!state_.Load(patchDatPath_)) return failed(patchDatPath_);
  CopyCut(state_.path, PatchState::kPathLength, LauncherFolder());
  CopyCut(state_.downloadFolder, PatchState::kPathLength, AbsoluteFolder(state_.downloadFolder));
  ServiceTable::ReadLiteCheck(state_, lite_);
  VerimondeRunException::FullFileOmissionCheck(LauncherFolder(), state_, lite_);
  if (!config_.LoadServerList(u"ServerIP.ndt")) {
    const std::u16string current = LauncherFolder();
    platform::ShowMessageBox(nullptr,
                             Formatted(u"%s Load Failed! CurrentDir=%s", u"ServerIP.ndt", current.c_str()),
                             u"Error", platform::mb::IconError);
    return false;
  }
  return true;
}

void CPatchLauncherApp::LoadGameOptions() { gameOptions_.Load(soundConfigPath_); }

void CPatchLauncherApp::LoadLauncherOptions() {
  if (!launcherOptions_.Load(launcherConfPath_)) launcherOptions_.Save(launcherConfPath_);
  std::int32_t log = 0;
  if (launcherOptions_.GetOption("patch_connection_log:", &log)) versionGetter_.SetConnectionLog(log != 0);
  std::int32_t sizeLimit = NPatchCore::kDefaultSizeLimitMb;
  std::int32_t listLimit = NPatchCore::kDefaultListCountLimit;
  launcherOptions_.GetOption("patch_limit_size_mb:", &sizeLimit);
  launcherOptions_.GetOption("patch_limit_list_count:", &listLimit);
  if (NPatchCore* core = NPatchCore::GetInstance()) core->SetLimits(sizeLimit, listLimit);
}

bool CPatchLauncherApp::LoadTextMgr() {
  textPath_ = LauncherTexts::PathOf(LanguageCode());
  if (texts_.Load(textPath_)) return true;
  platform::ShowMessageBox(nullptr, Formatted(u"%s Load Failed!", textPath_.c_str()), u"ERROR",
                           platform::mb::IconError);
  return false;
}

bool CPatchLauncherApp::CheckDirectXVersion() {
  if (!hooks_.directX) return true;
  std::uint32_t packed = 0;
  if (GetDirectXVersion(*hooks_.directX, nullptr, &packed) && packed >= kLowestDirectXVersion) return true;
  if (platform::ShowMessageBox(nullptr, GetTextByNumber(30), GetTextByNumber(4),
                               platform::mb::YesNo | platform::mb::IconInformation) == platform::mb::IdYes) {
    const char16_t* address = GetTextByNumber(31);
    if (IsWebAddress(address)) {
      const std::string text = platform::Utf16ToUtf8(address);
      if (hooks_.shellOpen) {
        hooks_.shellOpen(text);
      } else {
        platform::ShellOpen(text);
      }
    }
  }
  return false;
}

bool CPatchLauncherApp::IsWebAddress(std::u16string_view text) {
  for (std::u16string_view scheme : {std::u16string_view(u"http://"), std::u16string_view(u"https://")}) {
    if (text.size() <= scheme.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size() && same; ++i) {
      char16_t c = text[i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
      same = c == scheme[i];
    }
    if (same) return true;
  }
  return false;
}

bool CPatchLauncherApp::CreateSingleInstanceMutex(const char* name) {
  ReleaseSingleInstanceMutex();
  bool existed = false;
  instanceMutex_ = platform::NamedMutex::Create(name, true, &existed);
  if (instanceMutex_ && !existed) return true;
  instanceMutex_.reset();
  return false;
}

void CPatchLauncherApp::ReleaseSingleInstanceMutex() {
  if (!instanceMutex_) return;
  instanceMutex_->Release();
  instanceMutex_.reset();
}

void CPatchLauncherApp::CreateFullDownloadMutex() {
  if (fullDownloadMutex_) {
    fullDownloadMutex_->Release();
    fullDownloadMutex_.reset();
  }
  fullDownloadMutex_ = platform::NamedMutex::Create(kFullDownloadMutex, true);
}

int CPatchLauncherApp::ExitInstance() {
  if (!launcherConfPath_.empty()) launcherOptions_.Save(launcherConfPath_);
  if (coreCreated_) {
    if (NPatchCore* core = NPatchCore::GetInstance()) core->Stop();
    NPatchCore::DestroyInstance();
    coreCreated_ = false;
  }
  versionGetter_.Close();
  ReleaseSingleInstanceMutex();
  if (fullDownloadMutex_) {
    fullDownloadMutex_->Release();
    fullDownloadMutex_.reset();
  }
  if (allocatorInstalled_) {
    RemoveStdAllocator();
    allocatorInstalled_ = false;
  }
  return 0;
}

bool CPatchLauncherApp::ConnectFrontServer() {
  std::int32_t server = 0;
  if (!gameOptions_.GetOption("frontserver:", &server)) server = 0;
  // A choice outside the rows read takes the first row.
  if (server < 0 || server >= config_.serverCount || server >= LauncherConfig::kMaxServers) server = 0;
  config_.chosenServer = server;
  const char* first = config_.firstAddresses[server];
  const char* second = config_.secondAddresses[server];
  const std::int32_t port = config_.queryPort != 0 ? config_.queryPort : LauncherConfig::kQueryPort;
  versionGetter_.Request(first, second, static_cast<std::uint16_t>(port), state_.version,
                         lite_ ? state_.liteVersion : 0);
  return true;
}

void CPatchLauncherApp::CompletePatchInfo(std::u16string_view baseUrl, NPatchInfo* info,
                                          std::u16string_view downloadDir,
                                          std::u16string_view installDir) const {
  if (info == nullptr) return;
  CopyCut(info->szBaseURL, 2084, baseUrl);
  CopyCut(info->szDownloadDir, NPatchInfo::kPathCapacity, AbsoluteFolder(downloadDir));
  CopyCut(info->szInstallDir, NPatchInfo::kPathCapacity, AbsoluteFolder(installDir));
}

void CPatchLauncherApp::OnChangeNewPatchLauncher() {
  const std::u16string running = PathGetFileName(modulePath_);
  const std::u16string folder = LauncherFolder();
  const std::string newPath = NativePathOf(CombinePathW(folder, kNewLauncherName));
  if (!platform::FileExists(newPath)) return;
  const std::u16string target = (running.empty() || AsciiLower(running) == AsciiLower(kNewLauncherName))
                                    ? std::u16string(kLauncherName)
                                    : running;
  const std::string targetPath = NativePathOf(CombinePathW(folder, target));
  // The old file moves aside under a free "_old" name.
  std::u16string backup;
  if (platform::FileExists(targetPath) &&
      NPatchUtilities::BackupRenameFile(CombinePathW(folder, target), &backup) != 0) {
    backup.clear();
  }
  if (platform::RenameFile(newPath, targetPath)) {
    platform::SleepMs(50);
    return;
  }
  if (!backup.empty()) platform::RenameFile(NativePathOf(backup), targetPath);
  char16_t text[1024];
  WFormat(text, 1024, u"Failed!! - OnChangeNewPatchLauncher(debug:modulename<%s>, error<%d>)",
          running.c_str(), -1);
  platform::ShowMessageBox(nullptr, text, u"", platform::mb::IconWarning);
  platform::SleepMs(50);
}

bool CPatchLauncherApp::RestartLauncher() {
  ReleaseSingleInstanceMutex();
  // The path is quoted, so that a folder with blanks starts no other program.
  std::u16string line = u"\"" + modulePath_ + u"\" " + arguments_;
  if (line.size() > 259) line.resize(259);
  return hooks_.createProcess && hooks_.createProcess(u"", line, LauncherFolder());
}

void CPatchLauncherApp::StartGame() {
  ClientStarter::Request request;
  request.launcherFolder = LauncherFolder();
  request.installPath = state_.path;
  request.fileName = state_.filename;
  request.arguments = arguments_;
  std::int32_t log = 0;
  launcherOptions_.GetOption("log_gamestart_parameter:", &log);
  request.logParameters = log != 0;
  request.owner = mainWindow_ != nullptr ? mainWindow_->Port().Handle() : nullptr;
  request.runningText = GetTextByNumber(129);
  request.errorCaption = GetTextByNumber(1);
  starter_->StartGame(request);
}
