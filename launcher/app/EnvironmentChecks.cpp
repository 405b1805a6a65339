#include "launcher/app/EnvironmentChecks.h"

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/DirectXVersion.h"
#include "launcher/app/SystemInfo.h"
#include "launcher/config/GraphicsVersions.h"
#include "platform/MessageBox.h"
#include "support/WideFormat.h"

namespace {

constexpr const char16_t* kLauncherOptionsPath = u"./Config/PatchLauncher.conf";
constexpr const char16_t* kGameOptionsPath = u"./Config/SoundConfig.dat";

constexpr std::uint32_t High(std::uint32_t a, std::uint32_t b) { return (a << 16) | b; }
constexpr std::uint32_t Low(std::uint32_t c, std::uint32_t d) { return (c << 16) | d; }

std::int32_t Option(const GameOptions& options, const char* key, std::int32_t fallback) {
  std::int32_t value = fallback;
  if (!options.GetOption(key, &value)) value = fallback;
  return value;
}

}  // namespace

EnvironmentChecks::EnvironmentChecks(CPatchLauncherApp& app, CPatchLauncherDlg* window,
                                     EnvironmentProbe& probe)
    : app_(app), window_(window), probe_(probe) {}

bool EnvironmentChecks::NeedsWindowsUpdate(const EnvironmentProbe& probe, const SystemFacts& facts) {
  if (facts.processors <= 1) return false;
  if (facts.osMajor != 5 || facts.osMinor != 1 || facts.osPlatform != EnvironmentProbe::kNtPlatform)
    return false;
  if (facts.servicePack >= 3) return false;
  std::u16string folder;
  std::uint32_t low = 0, high = 0;
  // A kernel whose version cannot be read counts as too old.
  if (!probe.SystemDirectory(folder) || !probe.FileFixedVersion(folder + u"\\ntoskrnl.exe", low, high))
    return true;
  return CompareFileVersion(low, high, Low(2600, 2765), High(5, 1)) < 0;
}

bool EnvironmentChecks::NeedsAmdDriver(const EnvironmentProbe& probe, const SystemFacts& facts) {
  if (facts.processors <= 1) return false;
  if (!IsAmdProcessorName(facts.processorName)) return false;
  std::u16string folder;
  std::uint32_t low = 0, high = 0;
  if (!probe.SystemDirectory(folder) ||
      !probe.FileFixedVersion(folder + u"\\drivers\\AmdK8.sys", low, high)) {
    return true;
  }
  return CompareFileVersion(low, high, Low(4, 0), High(1, 1)) <= 0;
}

std::int32_t EnvironmentChecks::VendorOf(std::u16string_view description) {
  if (description.find(u"NVIDIA") != std::u16string_view::npos) return kNvidia;
  if (description.find(u"ATI") != std::u16string_view::npos) return kAti;
  if (description.find(u"Intel") != std::u16string_view::npos) return kIntel;
  return kOtherVendor;
}

std::int32_t EnvironmentChecks::LowestDriver(const GraphicsVersions& versions, std::int32_t vendor) {
  switch (vendor) {
    case kNvidia:
      return versions.nvidia;
    case kAti:
      return versions.ati;
    case kIntel:
      return versions.intel;
    default:
      return 0;
  }
}

const char16_t* EnvironmentChecks::DriverPageOf(std::int32_t vendor) {
  switch (vendor) {
    case kNvidia:
      return kNvidiaDriverPage;
    case kAti:
      return kAmdDriverPage;
    case kIntel:
      return kIntelDriverPage;
    default:
      return nullptr;
  }
}

void EnvironmentChecks::AskMultiCore(const char16_t* textKey, const char* silenceKey) {
  const std::u16string caption = app_.GetTextFromTextMngr(u"2");
  const std::u16string address = app_.GetTextFromTextMngr(u"MultiCore_NoticeURL");
  probe_.RelabelNextMessageBox(app_.GetTextFromTextMngr(u"MB_DETAIL"), app_.GetTextFromTextMngr(u"MB_OK"),
                               app_.GetTextFromTextMngr(u"MB_IGNORE"));
  const platform::WindowHandle owner = window_ != nullptr ? window_->Port().Handle() : nullptr;
  const int answer = platform::ShowMessageBox(owner, app_.GetTextFromTextMngr(textKey), caption,
                                              platform::mb::YesNoCancel | platform::mb::IconInformation);
  if (answer == platform::mb::IdYes) {
    // Only a web address goes to the shell.
    if (CPatchLauncherApp::IsWebAddress(address)) probe_.OpenAddress(address);
  } else if (answer == platform::mb::IdCancel) {
    app_.LauncherOpts().SetOption(silenceKey, 0);
    app_.LauncherOpts().Save(kLauncherOptionsPath);
  }
}

void EnvironmentChecks::CheckMultiCoreEnvironment() {
  const SystemFacts facts = probe_.ReadSystemFacts();
  const bool needUpdate = NeedsWindowsUpdate(probe_, facts);
  const bool needDriver = NeedsAmdDriver(probe_, facts);
  const LauncherOptions& options = app_.LauncherOpts();
  if ((needUpdate && Option(options, "msgbox_winupdate:", 1) == 1) ||
      Option(options, "test_env_need_windows_update:", 0) != 0) {
    AskMultiCore(u"MultiCore_WinUpdate", "msgbox_winupdate:");
  }
  if ((needDriver && Option(options, "msgbox_amdcpu:", 1) != 0) ||
      Option(options, "test_env_need_amdcpudriver_update:", 0) != 0) {
    AskMultiCore(u"MultiCore_AMDDriver", "msgbox_amdcpu:");
  }
}

void EnvironmentChecks::CheckGraphicsDriver() {
  GraphicsFacts adapter;
  const bool haveAdapter = probe_.ReadGraphicsFacts(adapter);
  const SystemFacts system = probe_.ReadSystemFacts();
  const platform::WindowHandle owner = window_ != nullptr ? window_->Port().Handle() : nullptr;
  const std::u16string caption = app_.GetTextFromTextMngr(u"154");
  if (!haveAdapter) return;
  if (!adapter.shaders20) {
    platform::ShowMessageBox(owner, app_.GetTextFromTextMngr(u"151"), caption, platform::mb::Ok);
  }
  const std::int32_t check = Option(app_.Options(), "checkgraphic:", 1);
  const std::int32_t vendor = VendorOf(adapter.description);
  if (vendor == kOtherVendor) return;
  const std::int32_t driver = static_cast<std::int32_t>(adapter.driverVersionLow);
  if (driver >= LowestDriver(app_.Graphics(), vendor) || check <= 0) return;
  probe_.OpenAddress(DriverPageOf(vendor));
  char16_t text[2048];
  WFormat(text, 2048, u"%s\n%s : %s\n%s : %s\n", app_.GetTextFromTextMngr(u"152"),
          app_.GetTextFromTextMngr(u"119"), system.osName.c_str(), app_.GetTextFromTextMngr(u"1213"),
          adapter.description.c_str());
  if (platform::ShowMessageBox(owner, text, caption, platform::mb::Ok) == platform::mb::IdOk) {
    app_.Options().SetOption("checkgraphic:", 0);
    app_.Options().Save(kGameOptionsPath);
  }
}

bool EnvironmentChecks::InstallRuntimeRedist() {
  std::u16string folder = app_.State().path;
  if (!folder.empty() && folder.back() != u'\\' && folder.back() != u'/') folder += u'\\';
  const std::u16string installer = folder + u"Update\\vcredist_x86.exe";
  if (!probe_.FileExists(installer)) return true;
  if (window_ != nullptr) {
    window_->ShowStatus(kInstallingText);
    window_->Port().Repaint();
  }
  // The installer unpacks into a folder of the system's temporary folder.
  std::u16string root = probe_.TemporaryFolder();
  while (!root.empty() && (root.back() == u'\\' || root.back() == u'/')) root.pop_back();
  const std::u16string temporary = root + u"\\temp_ms_vcpp_redist";
  // The installer's path is quoted: an installation folder with blanks
  // must not make the system search for a program along the path.
  char16_t line[1024];
  WFormat(line, 1024, u"\"%s\" /q /t:%s", installer.c_str(), temporary.c_str());
  const platform::WindowHandle owner = window_ != nullptr ? window_->Port().Handle() : nullptr;

  bool installed = false;
  for (;;) {
    const std::int32_t code = probe_.RunAndWait(line);
    if (code == 0) {
      installed = true;
      break;
    }
    char16_t text[256];
    WFormat(text, 256, u"Failed to vcredist setup(code:%d). After a while, Please try to [Retry].", code);
    if (platform::ShowMessageBox(owner, text, u"Warning",
                                 platform::mb::RetryCancel | platform::mb::IconWarning) !=
        platform::mb::IdRetry)
      break;
  }
  if (installed) {
    probe_.Sleep(1000);
    for (;;) {
      const std::uint32_t error = probe_.RemoveFile(installer);
      if (error == 0) break;
      char16_t text[512];
      WFormat(
          text, 512,
          u"Failed to delete vcredist setup file\nafter completing the installation of vcredist.(Error:%d)\n"
          u"If not deleted the setup file will re-install on the next execution.\n"
          u"Please try to delete by pressing [Retry].",
          static_cast<int>(error));
      if (platform::ShowMessageBox(owner, text, u"Warning",
                                   platform::mb::RetryCancel | platform::mb::IconWarning) !=
          platform::mb::IdRetry) {
        break;
      }
      probe_.Sleep(1000);
    }
  }
  probe_.RemoveFolderTree(temporary);
  return true;
}
