#include "launcher/app/CPatchLauncherDlg.h"

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/EnvironmentChecks.h"
#include "launcher/config/ServiceTable.h"
#include "launcher/patch/NPatchCore.h"
#include "launcher/patch/NPatchProgressInfo.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Thread.h"
#include "support/LauncherFileFunctions.h"
#include "support/WideFormat.h"

namespace {

std::u16string Format(const char16_t* format, ...) {
  char16_t buffer[CPatchLauncherDlg::kStatusCapacity];
  va_list args;
  va_start(args, format);
  WFormatV(buffer, CPatchLauncherDlg::kStatusCapacity, format, args);
  va_end(args);
  return buffer;
}

std::int32_t OptionOr(const GameOptions& options, std::string_view key, std::int32_t missing) {
  std::int32_t value = missing;
  if (!options.GetOption(key, &value)) return missing;
  return value;
}

}  // namespace

CPatchLauncherDlg::CPatchLauncherDlg(CPatchLauncherApp& app, LauncherWindowPort& port)
    : app_(app), port_(port) {
  windowMode_ = OptionOr(app_.Options(), "fullscreenmode:", 0) == 0;
  autoStart_ = app_.State().autoStart != 0;
}

CPatchLauncherDlg::Layout CPatchLauncherDlg::LayoutOf(std::u16string_view code) {
  const std::u16string lower = AsciiLower(code);
  if (lower == u"chn") return Layout::kChn;
  if (lower == u"twn") return Layout::kTwn;
  return Layout::kOrdinary;
}

std::int32_t CPatchLauncherDlg::Percent(std::int32_t done, std::int32_t total) {
  if (total == 0) return -1;
  const float percent = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
  return static_cast<std::int32_t>(percent);
}

int CPatchLauncherDlg::PlaceServerButtons(const CPatchLauncherApp& app, ButtonPlace (&out)[20]) {
  auto& config = const_cast<CPatchLauncherApp&>(app).Config();
  int x = 33, y = 159, count = 0;
  const int rows = std::min(config.serverCount, kMaxServerButtons);
  for (int i = 0; i < rows; ++i) {
    if (i == 6) x = 168, y = 159;
    if (i == 12) x = 303, y = 159;
    const std::u16string_view kind = config.serverKinds[i];
    const char16_t* picture = nullptr;
    if (std::u16string_view(config.recommendedMarks[i]) == u"Y")
      picture = u"Pacth_ServerListRecommendButton.bmp";
    else if (kind == u"CT")
      picture = u"patch_ServerListCTButton.bmp";
    else if (kind == u"CNC")
      picture = u"Pacth_ServerListCNCButton.bmp";
    if (picture == nullptr) continue;
    out[count++] = {kFirstServerButton + i, x, y, picture};
    y += 33;
  }
  return count;
}

void CPatchLauncherDlg::OnInitDialog() {
  if (NPatchCore* core = NPatchCore::GetInstance()) core->SetParentWindow(port_.Handle());
  layout_ = LayoutOf(app_.LanguageCode());
  considerationVisible_ = layout_ != Layout::kTwn;
  port_.ShowControl(kGameRun, false);
  port_.ShowControl(kGameStop, true);
  port_.ShowControl(kPatchStart, layout_ == Layout::kChn);
  port_.ShowControl(kAutoStart, layout_ != Layout::kChn);
  port_.ShowControl(kChnAgreement, layout_ == Layout::kChn);
  port_.ShowControl(kTwnAgreement, layout_ == Layout::kTwn);
  port_.ShowControl(kVersionLabel, false);
  port_.SetCheck(kWindowMode, windowMode_);
  port_.SetCheck(kAutoStart, autoStart_);
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    status_ = u"00:00:00";
  }
  port_.SetStatusLine(u"00:00:00");
  if (layout_ == Layout::kChn) {
    port_.ShowControl(kPatchStart, false);
    port_.ShowControl(kGameStop, false);
    port_.ShowControl(kStatusLine, false);
    port_.ShowControl(kGameRun, true);
    port_.SetCheck(kChnAgreement, app_.State().agreement == 1);
  }
  port_.SetTimer(kConsiderationTimer, 3000);
  app_.Config().queryPort = LauncherConfig::kQueryPort;
  if (checks_ != nullptr) {
    checks_->CheckMultiCoreEnvironment();
    if (AsciiLower(app_.LanguageCode()) == u"kor") checks_->CheckGraphicsDriver();
  }
  if (layout_ != Layout::kChn) {
    app_.ConnectFrontServer();
    port_.SetTimer(kVersionTimer, 10);
  }
}

void CPatchLauncherDlg::OnTimer(int id) {
  if (id == kVersionTimer) {
    app_.VersionGetter().Update();
  } else if (id == kConsiderationTimer) {
    considerationVisible_ = false;
    port_.KillTimer(kConsiderationTimer);
    port_.Repaint();
  } else if (id == kRestartTimer) {
    NPatchCore* core = NPatchCore::GetInstance();
    if (core == nullptr || !core->IsRunning()) {
      port_.KillTimer(kRestartTimer);
      port_.EndDialog(kIdCancel);
      app_.RestartLauncher();
    }
  }
}

void CPatchLauncherDlg::OnOptionCheck(int id, bool checked) {
  if (id == kWindowMode) {
    windowMode_ = checked;
    app_.Options().SetOption("fullscreenmode:", windowMode_ ? 0 : 1);
    app_.Options().Save();
  } else if (id == kAutoStart) {
    // In the TWN layout the box is shown but only the agreement counts.
    if (layout_ == Layout::kOrdinary) {
      autoStart_ = checked;
      app_.State().autoStart = checked ? 1 : 0;
    }
  } else if (id == kTwnAgreement) {
    twnAgreement_ = checked;
  } else if (id == kChnAgreement) {
    app_.State().agreement = checked ? 1 : 0;
    if (!checked) {
      for (int i = 0; i < kMaxServerButtons; ++i) port_.ShowControl(kFirstServerButton + i, false);
      serverPicked_ = false;
      port_.ShowControl(kPatchStart, false);
      port_.ShowControl(kGameRun, true);
    }
  }
}

void CPatchLauncherDlg::StartClient() {
  port_.Repaint();
  if (!background_.active) {
    app_.StartGame();
    port_.EndDialog(kIdOk);
    return;
  }
  port_.MinimiseToTray();
  app_.State().Save();
  app_.StartGame();
  startedInBackground_ = true;
}

void CPatchLauncherDlg::OnGameRun() {
  if (layout_ == Layout::kChn) {
    if (app_.State().agreement == 0) {
      platform::ShowMessageBox(port_.Handle(), app_.GetTextFromTextMngr(u"127"), u"",
                               platform::mb::IconQuestion);
      return;
    }
    // The server step comes first; once the patch run has ended GameRun
    // starts the client.
    if (!patchFinished_) {
      ButtonPlace places[20];
      const int count = PlaceServerButtons(app_, places);
      for (int i = 0; i < count; ++i) port_.ShowControl(places[i].id, true);
      port_.ShowControl(kPatchStart, true);
      port_.ShowControl(kGameRun, false);
      return;
    }
  } else if (layout_ == Layout::kTwn && !twnAgreement_) {
    platform::ShowMessageBox(port_.Handle(), app_.GetTextFromTextMngr(u"127"), u"",
                             platform::mb::IconQuestion);
    return;
  }
  StartClient();
}

bool CPatchLauncherDlg::OnCancel() {
  NPatchCore* core = NPatchCore::GetInstance();
  if (core != nullptr) core->SetPause(true);
  const int answer =
      platform::ShowMessageBox(port_.Handle(), app_.GetTextFromTextMngr(u"7"), app_.GetTextFromTextMngr(u"1"),
                               platform::mb::YesNo | platform::mb::IconQuestion);
  bool ended = false;
  if (answer == platform::mb::IdYes) {
    port_.KillTimer(kVersionTimer);
    if (core != nullptr) core->Stop();
    port_.EndDialog(kIdCancel);
    ended = true;
  }
  if (core != nullptr) core->SetPause(false);
  return ended;
}

void CPatchLauncherDlg::OnServerButton(int row) {
  if (row < 0 || row >= kMaxServerButtons || row >= app_.Config().serverCount) return;
  port_.SetLabel(kStatusLine + 1, app_.Config().serverNames[row]);
  app_.Options().SetOption("frontserver:", row);
  app_.Options().Save();
  serverPicked_ = true;
  selectedServer_ = row;
  port_.Repaint();
}

void CPatchLauncherDlg::OnPatchStart() {
  const std::int32_t server = OptionOr(app_.Options(), "frontserver:", -1);
  if (server < 0) {
    platform::ShowMessageBox(port_.Handle(), app_.GetTextFromTextMngr(u"Patch_Launcher_choice"), u"",
                             platform::mb::IconQuestion);
    return;
  }
  app_.ConnectFrontServer();
  port_.SetTimer(kVersionTimer, 10);
  port_.ShowControl(kPatchStart, false);
  port_.ShowControl(kGameStop, true);
  port_.ShowControl(kStatusLine, true);
}

void CPatchLauncherDlg::NavigatePanes() {
  const LauncherConfig& config = app_.Config();
  auto show = [&](int pane, int x, int y, int width, int height, int kind) {
    port_.ShowPane(pane, x, y, width, height, config.currentWebAddresses[kind]);
  };
  show(kMenuPane, 33, 4, 680, 30, LauncherConfig::kMenu);
  show(kEventPane, 477, 127, 276, 180, LauncherConfig::kEventNotice);
  show(kPatchNotesPane, 26, 130, 422, 257, LauncherConfig::kPatchText);
  if (layout_ == Layout::kChn) {
    show(kAgreementPane, 26, 130, 422, 257, LauncherConfig::kAgreement);
    show(kCautionPane, 11, 527, 765, 31, LauncherConfig::kCaution);
  } else if (layout_ == Layout::kTwn) {
    show(kCautionPane, 11, 527, 765, 31, LauncherConfig::kCaution);
  }
}

// ---- status, tray and bars ------------------------------------------------

std::u16string CPatchLauncherDlg::Status() const {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return status_;
}

void CPatchLauncherDlg::SetTrayTip(const std::u16string& text) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  trayTip_ = Format(u"%s\n%s", app_.GetTextFromTextMngr(u"1"), text.c_str());
  port_.SetTrayTip(trayTip_);
}

void CPatchLauncherDlg::SetStatusLocked(const std::u16string& text, bool show) {
  status_ = text.substr(0, kStatusCapacity - 1);
  if (show) port_.SetStatusLine(status_);
}

void CPatchLauncherDlg::ShowStatus(const std::u16string& text, bool tip) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  SetStatusLocked(text, true);
  if (tip) SetTrayTip(status_);
}

void CPatchLauncherDlg::AppendStatus(const std::u16string& text) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  SetStatusLocked(status_ + text, true);
}

void CPatchLauncherDlg::SetBarRange(int id, std::int32_t minimum, std::int32_t maximum) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  Bar& bar = id == kBar1 ? bar1_ : bar2_;
  bar.minimum = minimum;
  bar.maximum = maximum;
  bar.position = std::min(std::max(bar.position, minimum), std::max(minimum, maximum));
  port_.DrawBar(id, bar.minimum, bar.maximum, bar.position);
}

void CPatchLauncherDlg::SetBarPos(int id, std::int32_t position) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  Bar& bar = id == kBar1 ? bar1_ : bar2_;
  if (position < bar.minimum) position = bar.minimum;
  if (position > bar.maximum) position = bar.maximum;
  if (position == bar.position) return;
  bar.position = position;
  port_.DrawBar(id, bar.minimum, bar.maximum, bar.position);
}

void CPatchLauncherDlg::SetBarPercentText(int id, bool on) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  (id == kBar1 ? bar1_ : bar2_).percentText = on;
}

void CPatchLauncherDlg::FillBar(int id) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  Bar& bar = id == kBar1 ? bar1_ : bar2_;
  const bool changed = bar.minimum != 0 || bar.maximum != 100 || bar.position != 100;
  bar.minimum = 0;
  bar.maximum = 100;
  bar.position = 100;
  if (changed) port_.DrawBar(id, 0, 100, 100);
}

void CPatchLauncherDlg::Balloon(const std::u16string& text) {
  port_.ShowBalloon(text, app_.GetTextFromTextMngr(u"1"));
}

void CPatchLauncherDlg::FinishBackground() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  background_.active = false;
  port_.StopIconCycle();
}

// ---- progress ----------------------------------------------------------------

void CPatchLauncherDlg::ShowFileProgress(const NPatchProgressInfo& p) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  app_.GetTextFromTextMngr(u"28");
  const std::u16string text = Format(u"%s - %s /%s", p.szElapsedTime, p.szProgressedSize, p.szTotalSize);
  SetBarPos(kBar1, Percent(p.nProgressedFileCount, p.nTotalFileCount));
  SetStatusLocked(text, true);
  SetTrayTip(status_);
}

void CPatchLauncherDlg::ShowExtraFileProgress(const NPatchProgressInfo& p) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  const std::u16string text =
      Format(u"%s %s - %s /%s", p.szElapsedTime, app_.GetTextFromTextMngr(u"FullVer_Title"),
             p.szProgressedSize, p.szTotalSize);
  const std::int32_t percent = Percent(p.nProgressedFileCount, p.nTotalFileCount);
  SetBarPos(kBar1, percent);
  if (background_.active) {
    background_.status = text;
    background_.progress = percent;
    SetTrayTip(text);
  }
  SetStatusLocked(text, true);
  SetTrayTip(status_);
}

void CPatchLauncherDlg::ShowReserveFileProgress(const NPatchProgressInfo& p) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  const std::u16string text = Format(u"%s %s - %s /%s", p.szElapsedTime, app_.GetTextFromTextMngr(u"133"),
                                     p.szProgressedSize, p.szTotalSize);
  const std::int32_t percent = Percent(p.nProgressedFileCount, p.nTotalFileCount);
  SetBarPos(kBar1, percent);
  SetStatusLocked(text, false);
  if (background_.active) {
    background_.status = text;
    background_.progress = percent;
    SetTrayTip(text);
  }
}

void CPatchLauncherDlg::ShowInstallProgress(const NPatchProgressInfo& p) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  const std::u16string text = Format(u"%s %s (%d/%d)", p.szElapsedTime, app_.GetTextFromTextMngr(u"29"),
                                     p.nProgressedFileCount, p.nTotalFileCount);
  SetBarPos(kBar2, p.nProgressedFileCount);
  SetStatusLocked(text, true);
  SetTrayTip(status_);
}

void CPatchLauncherDlg::ShowExtraInstallProgress(const NPatchProgressInfo& p) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  const char16_t* name = p.pszCurrentName != nullptr ? p.pszCurrentName : u"";
  const std::u16string text =
      Format(u"%s (%d/%d) - %s", p.szElapsedTime, p.nProgressedFileCount, p.nTotalFileCount, name);
  extraInstallTip_ = Format(u"%s (%d/%d) - %s", p.szElapsedTime, p.nProgressedFileCount, p.nTotalFileCount,
                            app_.GetTextFromTextMngr(u"FullVer_Installing"));
  const std::int32_t percent = Percent(p.nProgressedFileCount, p.nTotalFileCount);
  SetStatusLocked(text, true);
  SetBarPos(kBar2, percent);
  if (background_.active) {
    background_.status = text;
    background_.progress = percent;
  }
  SetTrayTip(extraInstallTip_);
}

void CPatchLauncherDlg::FillFirstBar() { FillBar(kBar1); }

// ---- completion ------------------------------------------------------------

void CPatchLauncherDlg::OnInstallDone() {
  ShowStatus(app_.GetTextFromTextMngr(u"27"));
  CheckLauncherRestart();
}

void CPatchLauncherDlg::OnLiteInstallDone() {
  FillBar(kBar1);
  FillBar(kBar2);
  const std::u16string text = app_.GetTextFromTextMngr(u"27");
  ShowStatus(text);
  if (!port_.IsShownNormally()) Balloon(text);
  CheckLauncherRestart();
}

void CPatchLauncherDlg::OnPatchFinished() {
  patchFinished_ = true;
  InstallRuntimeRedist();
  if (!background_.active) {
    ShowStatus(app_.GetTextFromTextMngr(u"27"));
    FillBar(kBar1);
    FillBar(kBar2);
  }
  port_.ShowControl(kGameStop, false);
  port_.ShowControl(kGameRun, true);
  if (layout_ == Layout::kChn) port_.EnableControl(kChnAgreement, true);
  port_.Repaint();
  // A run that replaced the launcher's own files restarts it instead.
  if (app_.LauncherFilesChanged()) return;
  if (autoStart_) OnGameRun();
}

void CPatchLauncherDlg::OnReserveDone() {
  const std::u16string text = app_.GetTextFromTextMngr(u"132");
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    SetStatusLocked(text, false);
  }
  Balloon(text);
  if (!background_.active) {
    FillBar(kBar1);
  } else {
    background_.status = text;
    SetTrayTip(text);
    background_.progress = 100;
    FinishBackground();
  }
  if (startedInBackground_) port_.EndDialog(kIdCancel);
}

void CPatchLauncherDlg::OnExtraDownloadDone() {
  const std::u16string text = app_.GetTextFromTextMngr(u"FullVer_DownloadComplete");
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    SetStatusLocked(text, false);
  }
  Balloon(text);
  if (!background_.active) {
    FillBar(kBar1);
  } else {
    background_.status = text;
    SetTrayTip(text);
    background_.progress = 100;
    FinishBackground();
  }
  if (startedInBackground_) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    background_.caption = app_.GetTextFromTextMngr(u"FullVer_Installing");
    background_.status = u"Wait......";
    background_.active = true;
    platform::SleepMs(3000);
  }
}

void CPatchLauncherDlg::OnExtraInstallDone() {
  const std::u16string text = app_.GetTextFromTextMngr(u"FullVer_InstallComplete");
  ShowStatus(text);
  Balloon(text);
  ServiceTable::ClearLiteCheck(app_.State());
  if (background_.active) {
    background_.status = text;
    SetTrayTip(text);
    background_.progress = 100;
    FinishBackground();
    if (startedInBackground_) port_.EndDialog(kIdCancel);
    platform::ShowMessageBox(nullptr, text, app_.GetTextFromTextMngr(u"4"), platform::mb::IconInformation);
    platform::SleepMs(1000);
  }
}

void CPatchLauncherDlg::InstallRuntimeRedist() {
  if (checks_ != nullptr) checks_->InstallRuntimeRedist();
}

void CPatchLauncherDlg::CheckLauncherRestart() {
  if (!app_.LauncherFilesChanged()) return;
  const int answer = platform::ShowMessageBox(port_.Handle(), app_.GetTextFromTextMngr(u"patch_Launcher"),
                                              app_.GetTextFromTextMngr(u"154"), platform::mb::Ok);
  if (answer != platform::mb::IdOk) return;
  if (NPatchCore* core = NPatchCore::GetInstance()) core->Stop();
  port_.SetTimer(kRestartTimer, 10);
}
