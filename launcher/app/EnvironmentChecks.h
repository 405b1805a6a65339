#pragma once
// The main window's checks of the computer before play: the Windows update
// for multi-core processors on Windows XP, the driver for multi-core AMD
// processors, an outdated graphics driver or a card without shader model
// 2.0 (Korean installations), and the runtime-library installer a patch may
// have delivered. Every question the player silences is kept in the option
// files.
#include <cstdint>
#include <string>

#include "launcher/app/EnvironmentProbe.h"

class CPatchLauncherApp;
class CPatchLauncherDlg;
class GraphicsVersions;

class EnvironmentChecks {
 public:
  enum Vendor : std::int32_t { kOtherVendor = 0, kNvidia = 1, kAti = 2, kIntel = 3 };

  static constexpr const char16_t* kInstallingText =
      u"installing Microsoft VC++ 2005 Redistributable... wait.";
  static constexpr const char16_t* kNvidiaDriverPage = u"https://www.nvidia.com/Download/index.aspx";
  static constexpr const char16_t* kAmdDriverPage = u"https://www.amd.com/en/support";
  static constexpr const char16_t* kIntelDriverPage =
      u"https://www.intel.com/content/www/us/en/support/detect.html";

  // `window` may be null (no status line to update).
  EnvironmentChecks(CPatchLauncherApp& app, CPatchLauncherDlg* window, EnvironmentProbe& probe);

  // Decisions, from the facts alone.
  static bool NeedsWindowsUpdate(const EnvironmentProbe& probe, const SystemFacts& facts);
  static bool NeedsAmdDriver(const EnvironmentProbe& probe, const SystemFacts& facts);
  // 1 NVIDIA, 2 ATI, 3 Intel by the adapter's description, else 0.
  static std::int32_t VendorOf(std::u16string_view description);
  // The lowest accepted driver version of a vendor kind (0 for kind 0).
  static std::int32_t LowestDriver(const GraphicsVersions& versions, std::int32_t vendor);
  static const char16_t* DriverPageOf(std::int32_t vendor);

  void CheckMultiCoreEnvironment();
  void CheckGraphicsDriver();
  // Runs "Update\vcredist_x86.exe" of the installation when a patch
  // delivered it; true in every case.
  bool InstallRuntimeRedist();

 private:
  // The three-button question; `silenceKey` is set to 0 on the ignore button.
  void AskMultiCore(const char16_t* textKey, const char* silenceKey);

  CPatchLauncherApp& app_;
  CPatchLauncherDlg* window_;
  EnvironmentProbe& probe_;
};
