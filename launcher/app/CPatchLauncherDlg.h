#pragma once
// The logic of the launcher's main window: its layout by language, the
// status line, the two progress bars, the tray tip, the phases of a patch
// run and their end, the front-server choice and the start of the client.
// The real controls sit behind `LauncherWindowPort`; the display operations
// are called from the patch core's threads and serialise on one lock.
#include <cstdint>
#include <mutex>
#include <string>

#include "launcher/app/LauncherWindowPort.h"
#include "platform/MessageBox.h"

class CPatchLauncherApp;
class EnvironmentChecks;
struct NPatchProgressInfo;

class CPatchLauncherDlg {
 public:
  // Control and command ids.
  static constexpr int kClose = 200, kGameRun = 201, kGameStop = 202, kGameConfig = 203, kHomePage = 204,
                       kPatchStart = 205, kFirstServerButton = 206, kWindowMode = 224, kAutoStart = 225,
                       kChnAgreement = 226, kTwnAgreement = 227, kBar1 = 232, kBar2 = 233,
                       kVersionLabel = 234, kStatusLine = 235;
  static constexpr int kMaxServerButtons = 18;  // commands 206..223
  // Web panes: patch notes, menu bar, event notice, caution line, agreement.
  static constexpr int kPatchNotesPane = 1000, kMenuPane = 1001, kEventPane = 1002, kCautionPane = 1003,
                       kAgreementPane = 1004;
  static constexpr int kVersionTimer = 0, kConsiderationTimer = 1, kRestartTimer = 2;
  static constexpr std::size_t kStatusCapacity = 1024;
  static constexpr int kIdOk = platform::mb::IdOk, kIdCancel = platform::mb::IdCancel;

  enum class Layout { kOrdinary, kChn, kTwn };

  struct Bar {
    std::int32_t minimum = 0;
    std::int32_t maximum = 100;
    std::int32_t position = 0;
    bool percentText = false;
  };

  // The state of the background progress dialog as this window drives it
  // (no window shows it).
  struct Background {
    bool active = false;
    std::u16string caption;
    std::u16string status;
    std::int32_t progress = 0;
  };

  struct ButtonPlace {
    int id;
    int x, y;
    const char16_t* picture;
  };

  CPatchLauncherDlg(CPatchLauncherApp& app, LauncherWindowPort& port);

  // Layout by language code.
  static Layout LayoutOf(std::u16string_view languageCode);
  // The server buttons of the CHN layout: one per row with a picture, in
  // three columns; `count` is set to the number placed.
  static int PlaceServerButtons(const CPatchLauncherApp& app, ButtonPlace (&out)[20]);
  // Done files / total × 100, truncated; -1 for a total of 0.
  static std::int32_t Percent(std::int32_t done, std::int32_t total);

  // The window's start, after its controls exist (the core's parent window,
  // layout flags and visible controls, the query start and timer 0).
  void OnInitDialog();
  void OnTimer(int id);
  void OnGameRun();
  // The quit question; true when the window ends.
  bool OnCancel();
  void OnServerButton(int row);
  void OnPatchStart();
  void OnOptionCheck(int id, bool checked);
  // Shows the web panes of the layout with the current addresses: the menu
  // bar, the event notice and the patch notes, then the agreement and the
  // caution line (CHN) or the caution line (TWN).
  void NavigatePanes();

  // Display operations (patch-core threads).
  void SetTrayTip(const std::u16string& text);
  void ShowFileProgress(const NPatchProgressInfo& p);
  void ShowExtraFileProgress(const NPatchProgressInfo& p);
  void ShowReserveFileProgress(const NPatchProgressInfo& p);
  void ShowInstallProgress(const NPatchProgressInfo& p);
  void ShowExtraInstallProgress(const NPatchProgressInfo& p);
  void FillFirstBar();
  void OnInstallDone();
  void OnLiteInstallDone();
  void OnPatchFinished();
  void OnReserveDone();
  void OnExtraDownloadDone();
  void OnExtraInstallDone();
  void CheckLauncherRestart();
  // The checks of the computer that run when the window opens and after an
  // install; none when not set.
  void SetEnvironmentChecks(EnvironmentChecks* checks) { checks_ = checks; }
  // The runtime installer a patch delivered, when the checks are set.
  void InstallRuntimeRedist();

  // Status line and bars for the handlers.
  // The status line shows the text; the tray tip follows unless `tip` is
  // false.
  void ShowStatus(const std::u16string& text, bool tip = true);
  void AppendStatus(const std::u16string& text);
  void SetBarRange(int id, std::int32_t minimum, std::int32_t maximum);
  void SetBarPos(int id, std::int32_t position);
  void SetBarPercentText(int id, bool on);
  void FillBar(int id);

  const Bar& BarOf(int id) const { return id == kBar1 ? bar1_ : bar2_; }
  std::u16string Status() const;
  Background& BackgroundDialog() { return background_; }
  void FinishBackground();
  Layout GetLayout() const { return layout_; }
  bool WindowMode() const { return windowMode_; }
  bool ServerPicked() const { return serverPicked_; }
  int SelectedServer() const { return selectedServer_; }
  bool StartedInBackground() const { return startedInBackground_; }
  bool ConsiderationVisible() const { return considerationVisible_; }
  LauncherWindowPort& Port() { return port_; }
  CPatchLauncherApp& App() { return app_; }
  const std::u16string& TrayTip() const { return trayTip_; }

 private:
  void StartClient();
  void Balloon(const std::u16string& text);
  void SetStatusLocked(const std::u16string& text, bool show);

  CPatchLauncherApp& app_;
  LauncherWindowPort& port_;
  mutable std::recursive_mutex lock_;
  std::u16string status_;
  std::u16string trayTip_;
  std::u16string extraInstallTip_;
  Bar bar1_;
  Bar bar2_;
  Background background_;
  Layout layout_ = Layout::kOrdinary;
  bool windowMode_ = false;
  bool autoStart_ = false;
  bool twnAgreement_ = false;
  bool startedInBackground_ = false;
  bool serverPicked_ = false;
  int selectedServer_ = -1;
  bool considerationVisible_ = false;
  bool patchFinished_ = false;
  EnvironmentChecks* checks_ = nullptr;
};
