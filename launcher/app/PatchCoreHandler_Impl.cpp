#include "launcher/app/PatchCoreHandler_Impl.h"

#include <cmath>
#include <ctime>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/SystemInfo.h"
#include "launcher/patch/FileWriteTime.h"
#include "launcher/patch/NPatchCore.h"
#include "launcher/patch/NPatchProgressInfo.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"
#include "support/NLogFileW.h"
#include "support/SafeFormat.h"
#include "support/WideFormat.h"

namespace {

// The file's last-write time in the local "%c" form; empty when unknown.
std::u16string WriteTimeText(const std::string& path) {
  std::uint32_t low = 0, high = 0;
  if (!GetFileWriteTime(path, low, high)) return {};
  const std::uint64_t ticks = (static_cast<std::uint64_t>(high) << 32) | low;
  const std::int64_t seconds = static_cast<std::int64_t>(ticks / 10000000ull) - 11644473600ll;
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!platform::LocalTimeOf(when, local)) return {};
  char text[128];
  if (std::strftime(text, sizeof text, "%c", &local) == 0) return {};
  return platform::Utf8ToUtf16(text);
}

}  // namespace

PatchCoreHandler_Impl::PatchCoreHandler_Impl(CPatchLauncherApp& app) : app_(app) {}

void PatchCoreHandler_Impl::SetStatus(const std::u16string& text) {
  status_ = text.substr(0, kStatusCapacity - 1);
}

void PatchCoreHandler_Impl::OnPatchLists(NPatchProgressInfo* p) {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (window == nullptr || p == nullptr) return;
  if (p->eState == NPatchState::kListsBegin) {
    window->ShowStatus(u" Patch Lists : Downloading.", false);
    lastDotTick_ = platform::TimeGetTime();
  } else if (p->eState == NPatchState::kListsOne) {
    const std::uint32_t now = platform::TimeGetTime();
    if (now - lastDotTick_ >= kDotIntervalMs) {
      window->AppendStatus(u".");
      lastDotTick_ = now;
    }
  }
}

void PatchCoreHandler_Impl::OnPatchFiles(NPatchProgressInfo* p) {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (window == nullptr || p == nullptr) return;
  switch (p->eState) {
    case NPatchState::kFilesBegin:
      window->Port().StartIconCycle(500);
      window->SetBarPercentText(CPatchLauncherDlg::kBar1, false);
      window->SetBarPos(CPatchLauncherDlg::kBar2, 0);
      window->SetBarPercentText(CPatchLauncherDlg::kBar2, false);
      break;
    case NPatchState::kFilesOne:
      window->ShowFileProgress(*p);
      break;
    case NPatchState::kFilesEnd:
      window->ShowFileProgress(*p);
      if (p->bExtra == 0) window->FillFirstBar();
      break;
    default:
      break;
  }
}

void PatchCoreHandler_Impl::OnPatchInstall(NPatchProgressInfo* p) {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (p == nullptr) return;
  if (p->eState == NPatchState::kInstallBegin) {
    bool changed = false;
    if (NPatchCore* core = NPatchCore::GetInstance()) {
      static const char16_t* const kOwnFiles[] = {u"PatchInfo.ndt", u"ServerIP.ndt", u"VerimondeRun.exe"};
      changed = core->MarkLauncherFiles(3, kOwnFiles);
      if (core->MarkNewLauncher()) changed = true;
    }
    app_.SetLauncherFilesChanged(changed);
    if (window == nullptr) return;
    window->SetBarPercentText(CPatchLauncherDlg::kBar1, false);
    window->SetBarPercentText(CPatchLauncherDlg::kBar2, false);
    window->SetBarRange(CPatchLauncherDlg::kBar2, 0, p->nTotalFileCount);
    window->SetBarPos(CPatchLauncherDlg::kBar2, 0);
  } else if (window == nullptr) {
    return;
  } else if (p->eState == NPatchState::kInstallOne) {
    window->ShowInstallProgress(*p);
  } else if (p->eState == NPatchState::kInstallEnd) {
    window->InstallRuntimeRedist();
    window->Port().StopIconCycle();
    if (!window->Port().IsForeground()) window->Port().Flash();
    if (p->bExtra != 0)
      window->OnLiteInstallDone();
    else
      window->OnInstallDone();
    window->OnPatchFinished();
  }
}

void PatchCoreHandler_Impl::OnReserveFiles(NPatchProgressInfo* p) {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (window == nullptr || p == nullptr) return;
  if (p->eState == NPatchState::kReserveFilesBegin) {
    window->Port().ShowBalloon(app_.GetTextByNumber(135), app_.GetTextByNumber(1));
    CPatchLauncherDlg::Background& background = window->BackgroundDialog();
    background.status = u"Wait......";
    background.active = true;
    window->Port().StartIconCycle(500);
  } else if (p->eState == NPatchState::kReserveFilesOne) {
    window->ShowReserveFileProgress(*p);
  } else if (p->eState == NPatchState::kReserveFilesEnd) {
    window->Port().StopIconCycle();
    window->OnReserveDone();
  }
}

void PatchCoreHandler_Impl::OnExtraFiles(NPatchProgressInfo* p) {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (window == nullptr || p == nullptr) return;
  if (p->eState == NPatchState::kExtraFilesBegin)
    window->Port().SetWaitCursor(false);
  else if (p->eState == NPatchState::kExtraFilesOne)
    window->ShowExtraFileProgress(*p);
  else if (p->eState == NPatchState::kExtraFilesEnd)
    window->OnExtraDownloadDone();
}

void PatchCoreHandler_Impl::OnExtraInstall(NPatchProgressInfo* p) {
  CPatchLauncherDlg* window = app_.MainWindow();
  if (window == nullptr || p == nullptr) return;
  if (p->eState == NPatchState::kExtraInstallOne) {
    window->ShowExtraInstallProgress(*p);
  } else if (p->eState == NPatchState::kExtraInstallEnd) {
    window->OnExtraInstallDone();
    window->OnPatchFinished();
  }
}

void PatchCoreHandler_Impl::OnVersionInstalled(std::int32_t newVersion) {
  app_.State().version = newVersion;
  app_.State().Save();
  app_.LauncherOpts().SetOption("msgbox_winupdate:", 1);
  app_.LauncherOpts().SetOption("msgbox_amdcpu:", 1);
}

std::uint64_t PatchCoreHandler_Impl::NeededBytes(std::uint64_t total, std::uint64_t present) {
  const double need =
      2.8 * (static_cast<double>(total) + static_cast<double>(present)) + static_cast<double>(total);
  return static_cast<std::uint64_t>(std::floor(need));
}

char16_t PatchCoreHandler_Impl::InstallDrive() const {
  const std::u16string_view path = app_.State().path;
  if (path.size() < 2 || path[1] != u':') return 0;
  char16_t letter = path[0];
  if (letter >= u'a' && letter <= u'z') letter = static_cast<char16_t>(letter - u'a' + u'A');
  return letter;
}

std::int32_t PatchCoreHandler_Impl::CheckFreeSpace(std::uint64_t total, std::uint64_t present) {
  std::u16string caption = app_.GetTextByNumber(1);
  // The three texts are joined as they stand (a '%' of theirs is doubled):
  // only the placeholders added here are filled, whatever the texts hold.
  std::u16string templ;
  auto appendText = [&templ](std::u16string_view text) {
    for (const char16_t c : text) {
      templ += c;
      if (c == u'%') templ += u'%';
    }
  };
  appendText(app_.GetTextFromTextMngr(u"FreeSpace1"));
  templ += u"\r\n\r\n";
  appendText(app_.GetTextFromTextMngr(u"FreeSpace2"));
  templ += u" - %s:\\ %s\r\n";
  appendText(app_.GetTextFromTextMngr(u"FreeSpace3"));
  templ += u" - %s \r\n";
  std::int32_t forced = 0;
  app_.LauncherOpts().GetOption("test_env_not_enough_freespace:", &forced);
  if (forced != 0) caption = u"TEST: 강제 환경 구성 테스트";
  const std::uint64_t needed = NeededBytes(total, present);
  for (;;) {
    const char16_t drive = InstallDrive();
    if (drive < u'A' || drive > u'Z') return 1;
    std::uint64_t freeBytes = 0;
    if (!driveFreeBytes_ || !driveFreeBytes_(drive, freeBytes)) return 1;
    if (forced != 0) freeBytes = 1;
    if (freeBytes >= needed) return 1;
    char16_t text[4096];
    const char16_t driveText[2] = {drive, 0};
    SafeFormat(text, 4096, templ.c_str(),
               {driveText, FormatByteSize(system_info::kAutomaticUnit, freeBytes).c_str(),
                FormatByteSize(system_info::kAutomaticUnit, needed).c_str()});
    CPatchLauncherDlg* window = app_.MainWindow();
    const int answer =
        platform::ShowMessageBox(window != nullptr ? window->Port().Handle() : nullptr, text, caption,
                                 platform::mb::AbortRetryIgnore | platform::mb::IconWarning);
    if (answer == platform::mb::IdAbort) return 0;
    if (answer == platform::mb::IdIgnore && freeBytes >= total) return 1;
    // Retry, or an Ignore the free space cannot cover: look again.
  }
}

std::int32_t PatchCoreHandler_Impl::AskReservePatch() {
  CPatchLauncherDlg* window = app_.MainWindow();
  const int answer =
      platform::ShowMessageBox(window ? window->Port().Handle() : nullptr, app_.GetTextByNumber(134),
                               app_.GetTextByNumber(133), platform::mb::YesNo | platform::mb::IconQuestion);
  return answer == platform::mb::IdYes ? 1 : 0;
}

std::int32_t PatchCoreHandler_Impl::AskExtraDownload() {
  CPatchLauncherDlg* window = app_.MainWindow();
  const int answer = platform::ShowMessageBox(
      window ? window->Port().Handle() : nullptr, app_.GetTextFromTextMngr(u"FullVer_DownloadQuestion"),
      app_.GetTextByNumber(2), platform::mb::YesNo | platform::mb::IconQuestion);
  if (answer != platform::mb::IdYes) return 0;
  const std::u16string start = app_.GetTextFromTextMngr(u"FullVer_DownloadStart");
  if (window != nullptr) {
    window->Port().EnableControl(CPatchLauncherDlg::kGameRun, false);
    window->ShowStatus(start);
    window->Port().SetWaitCursor(true);
    CPatchLauncherDlg::Background& background = window->BackgroundDialog();
    background.caption = app_.GetTextFromTextMngr(u"FullVer_Title");
    background.status = u"Wait......";
    background.active = true;
  }
  app_.CreateFullDownloadMutex();
  if (window != nullptr) {
    window->Port().EnableControl(CPatchLauncherDlg::kGameRun, true);
    window->Port().ShowBalloon(start, app_.GetTextByNumber(1));
    window->Port().StartIconCycle(500);
    window->SetBarPercentText(CPatchLauncherDlg::kBar1, false);
  }
  return 1;
}

std::int32_t PatchCoreHandler_Impl::AskExtraInstall() {
  CPatchLauncherDlg* window = app_.MainWindow();
  const int answer = platform::ShowMessageBox(
      window ? window->Port().Handle() : nullptr, app_.GetTextFromTextMngr(u"FullVer_InstallQuestion"),
      app_.GetTextFromTextMngr(u"FullVer_Title"), platform::mb::YesNo | platform::mb::IconQuestion);
  if (answer != platform::mb::IdYes) return 0;
  if (window != nullptr) {
    window->Port().ShowControl(CPatchLauncherDlg::kGameStop, true);
    window->Port().ShowControl(CPatchLauncherDlg::kGameRun, false);
    window->Port().Repaint();
  }
  return 1;
}

std::int32_t PatchCoreHandler_Impl::AskFullPackage() {
  CPatchLauncherDlg* window = app_.MainWindow();
  const int answer =
      platform::ShowMessageBox(window ? window->Port().Handle() : nullptr, app_.GetTextByNumber(8),
                               app_.GetTextByNumber(1), platform::mb::YesNo | platform::mb::IconQuestion);
  if (answer != platform::mb::IdYes) return 0;
  // Only a web address goes to the shell.
  const char16_t* homePage = app_.Config().currentWebAddresses[LauncherConfig::kHomePage];
  if (CPatchLauncherApp::IsWebAddress(homePage)) platform::ShellOpen(platform::Utf16ToUtf8(homePage));
  return 1;
}

void PatchCoreHandler_Impl::OnPatchEnd() {
  if (CPatchLauncherDlg* window = app_.MainWindow()) window->OnPatchFinished();
}

std::int32_t PatchCoreHandler_Impl::OnError(std::int32_t code) {
  CPatchLauncherDlg* window = app_.MainWindow();
  platform::WindowHandle owner = window ? window->Port().Handle() : nullptr;
  if (window != nullptr) window->Port().StopIconCycle();
  auto box = [&](const std::u16string& text) {
    SetStatus(text);
    platform::ShowMessageBox(owner, text, u"", platform::mb::Ok);
  };
  switch (code) {
    case 1:
    case 3: {
      const std::u16string text = code == 1 ? u"Error! Install Full Package!" : u"Error! No Free Space!";
      SetStatus(text);
      if (window != nullptr) window->ShowStatus(text, false);
      return 0;
    }
    case 4:
    case 5:
      box(app_.GetTextByNumber(21));
      return 0;
    case 6: {
      NPatchCore* core = NPatchCore::GetInstance();
      const char16_t* name = core != nullptr ? core->Progress().pszCurrentName : nullptr;
      if (ReportInstallError(name != nullptr ? name : u"") == platform::mb::IdRetry)
        return platform::mb::IdRetry;
      box(app_.GetTextByNumber(136));
      return 0;
    }
    case 7: {
      const std::u16string text = app_.GetTextFromTextMngr(u"FullVer_InstallError");
      SetStatus(text);
      platform::ShowMessageBox(nullptr, text, app_.GetTextByNumber(4), platform::mb::IconWarning);
      if (window != nullptr) window->FinishBackground();
      return 0;
    }
    default:
      box(u"NPATCH_STATE_ERROR!");
      return 0;
  }
}

std::int32_t PatchCoreHandler_Impl::ReportInstallError(const char16_t* failedPath) {
  CPatchLauncherDlg* window = app_.MainWindow();
  platform::WindowHandle owner = window ? window->Port().Handle() : nullptr;
  const std::u16string caption = app_.GetTextByNumber(4);
  std::u16string failed(failedPath);
  if (failed.size() > 259) failed.resize(259);
  // Walk up the path: a file standing where a folder is needed blocks it.
  std::u16string blocking;
  std::u16string walk = failed;
  NormalizePathW(walk);
  for (;;) {
    const std::u16string parent = PathRemoveFileName(walk);
    if (parent.empty() || parent == walk) break;
    walk = parent;
    if (walk.size() <= 3 && walk.size() >= 2 && walk[1] == u':') break;  // a drive root
    const std::string native = NativePathOf(walk);
    if (platform::FileExists(native)) {
      blocking = walk;
      break;
    }
  }
  char16_t text[4096];
  if (blocking.empty()) {
    SafeFormat(text, 4096, app_.GetTextByNumber(128), {failed.c_str()});
    return platform::ShowMessageBox(owner, text, caption,
                                    platform::mb::RetryCancel | platform::mb::IconWarning);
  }
  const std::string native = NativePathOf(blocking);
  NLogFileW log;
  if (log.OpenDated(kInstallErrorLog)) {
    log.Write(std::u16string(65, u'-'));
    log.Write(NLogFileW::TimeText());
    log.Write(u"\r\n");
    char16_t report[4096];
    WFormat(report, 4096,
            u" * 실패한 파일 : %s \r\n * 파일로 변경된 디렉토리 : %s \r\n   - 만든 날짜 : %s \r\n"
            u"   - 수정 날짜 : %s \r\n   - 접근 날짜 : %s \r\n   - 파일 크기 : %d \r\n   - 파일 속성 : %d "
            u"\r\n\r\n",
            // The platform reports only the last-write time; creation and
            // access times stay empty.
            failed.c_str(), blocking.c_str(), u"", WriteTimeText(native).c_str(), u"",
            static_cast<int>(platform::FileSize(native)), platform::IsReadOnly(native) ? 1 : 0);
    log.Write(report);
    log.Close();
  }
  SafeFormat(text, 4096, app_.GetTextByNumber(130), {failed.c_str(), blocking.c_str()});
  const int answer =
      platform::ShowMessageBox(owner, text, caption, platform::mb::RetryCancel | platform::mb::IconWarning);
  if (answer == platform::mb::IdRetry) platform::RemoveFile(native);
  return answer;
}
