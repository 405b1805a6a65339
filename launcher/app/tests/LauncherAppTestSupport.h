#pragma once
// Helpers of the launcher application's tests: a window port that records
// what the window logic asks of the real window, and a small installation
// in a fresh folder (the launcher's own files and text table).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "launcher/app/LauncherWindowPort.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "platform/tests/TempFolder.h"

namespace launchertest {

class RecordingPort : public LauncherWindowPort {
 public:
  struct BarState {
    std::int32_t minimum = 0, maximum = 0, position = 0;
    int draws = 0;
  };

  platform::WindowHandle Handle() const override { return nullptr; }
  void SetStatusLine(const std::u16string& text) override { statusLines.push_back(text); }
  void ShowControl(int id, bool show) override { shown[id] = show; }
  void EnableControl(int id, bool enable) override { enabled[id] = enable; }
  void SetCheck(int id, bool checked) override { checks[id] = checked; }
  void DrawBar(int id, std::int32_t minimum, std::int32_t maximum, std::int32_t position) override {
    BarState& bar = bars[id];
    bar.minimum = minimum, bar.maximum = maximum, bar.position = position;
    ++bar.draws;
  }
  void SetLabel(int id, const std::u16string& text) override { labels[id] = text; }
  void Repaint() override { ++repaints; }
  void SetTimer(int id, std::uint32_t ms) override { timers[id] = ms; }
  void KillTimer(int id) override { timers.erase(id); }
  void EndDialog(int result) override { endResults.push_back(result); }
  bool IsForeground() const override { return foreground; }
  bool IsShownNormally() const override { return shownNormally; }
  void Flash() override { ++flashes; }
  void MinimiseToTray() override { ++minimised; }
  void SetTrayTip(const std::u16string& tip) override { tips.push_back(tip); }
  void ShowBalloon(const std::u16string& text, const std::u16string& title) override {
    balloons.push_back(text + u"|" + title);
  }
  void StartIconCycle(std::uint32_t ms) override { cycleMs = ms, cycling = true; }
  void StopIconCycle() override { cycling = false; }
  void SetWaitCursor(bool wait) override { waitCursor = wait; }
  void ShowPane(int id, int x, int y, int width, int height, const std::u16string& address) override {
    panes.push_back({id, x, y, width, height, address});
  }

  struct Pane {
    int id, x, y, width, height;
    std::u16string address;
  };
  std::vector<Pane> panes;

  std::vector<std::u16string> statusLines, tips, balloons;
  std::map<int, bool> shown, enabled, checks;
  std::map<int, BarState> bars;
  std::map<int, std::u16string> labels;
  std::map<int, std::uint32_t> timers;
  std::vector<int> endResults;
  int repaints = 0, flashes = 0, minimised = 0;
  bool foreground = true, shownNormally = true, cycling = false, waitCursor = false;
  std::uint32_t cycleMs = 0;
};

inline std::string Utf16File(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

inline void Write(const std::string& path, const std::string& bytes) {
  const std::size_t cut = path.find_last_of('/');
  if (cut != std::string::npos) platform::MakeDirectories(path.substr(0, cut));
  ASSERT_TRUE(platform::WriteWholeFile(path, bytes.data(), bytes.size())) << path;
}

inline std::string Read(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

// The launcher texts the tests look for.
inline std::u16string SampleTexts() {
  return u"1\tVerimonde Launcher\r\n2\tFull version\r\n3\tThe game is running.\r\n4\tNotice\r\n"
         u"5\tThe launcher is running.\r\n7\tQuit?\r\n8\tInstall the full package?\r\n"
         u"21\tDownload failed.\r\n26\tNo connection.\r\n27\tReady.\r\n29\tInstalling\r\n"
         u"35\tConnecting\r\n80\tNewest %d\r\n127\tAgree first.\r\n128\tCannot write %s\r\n"
         u"129\tThe client is running.\r\n130\tFile %s is blocked by %s\r\n132\tReserve done.\r\n"
         u"133\tReserve\r\n134\tDownload the next patch?\r\n135\tReserve starts.\r\n136\tInstall failed.\r\n"
         u"154\tLauncher\r\npatch_Launcher\tThe launcher restarts.\r\nFreeSpace1\tNot enough space.\r\n"
         u"FreeSpace2\tFree\r\nFreeSpace3\tNeeded\r\nFullVer_Title\tFull\r\n"
         u"FullVer_DownloadQuestion\tDownload?\r\nFullVer_DownloadStart\tStarting\r\n"
         u"FullVer_InstallQuestion\tInstall?\r\nFullVer_InstallError\tInstall error\r\n"
         u"FullVer_Installing\tInstalling full\r\nFullVer_DownloadComplete\tDownloaded\r\n"
         u"FullVer_InstallComplete\tInstalled\r\nFullDownloadingMutex\tAnother launcher downloads.\r\n"
         u"MultiCore_NoticeURL\thttp://help/multicore\r\n";
}

// A launcher folder with every file the start-up reads.
class Installation {
 public:
  Installation() : savedDirectory_(platform::CurrentDirectory()) {
    const std::string root = folder_.Path();
    Write(root + "/LanguageSelect.ndt", Utf16File(u"<Data>\r\nName\tCode\r\nEnglish\tENG\r\n<End>\r\n"));
    Write(root + "/PatchInfo/PatchInfo.ndt",
          Utf16File(u"<Data>\r\n[Default Language]\r\nENG\r\n\r\n[Live HomePage]\r\nhttp://live/home\r\n\r\n"
                    u"[Test HomePage]\r\nhttp://test/home\r\n"));
    Write(root + "/LANG/ENG/PatchInfo/PatchInfoURL.ndt",
          Utf16File(u"<Data>\r\n[Default Language]\r\nENG\r\n"));
    Write(root + "/PatchInfo/Patch.dat",
          "filename=Verimonde.exe\r\npath=.\r\nversion=812\r\nlangcode=ENG\r\nliteversion=-1\r\n"
          "aggrement=0\r\nlitecheck=0\r\nautostart=0\r\n");
    Write(
        root + "/ServerIP.ndt",
        Utf16File(u"<Data>\r\nAddress1\tAddress2\tName\tKind\tRecommend\r\n"
                  u"127.0.0.1\t127.0.0.2\tLocal\tCT\tY\r\n10.0.0.1\t10.0.0.2\tSecond\tCNC\tN\r\n<End>\r\n"));
    Write(root + "/LANG/ENG/TextMgr/TextMgr_Patch_ENG.ntx", Utf16File(SampleTexts()));
    platform::ClearMessageBoxLog();
    platform::SetMessageBoxAnswer(platform::mb::IdOk);
  }
  ~Installation() {
    platform::ChangeDirectory(savedDirectory_);
    platform::SetMessageBoxAnswer(platform::mb::IdOk);
  }

  const std::string& Root() const { return folder_.Path(); }
  std::string operator/(std::string_view name) const { return folder_ / name; }
  std::u16string ModulePath() const { return platform::Utf8ToUtf16(Root() + "/VerimondeRun.exe"); }

 private:
  platform::TempFolder folder_;
  std::string savedDirectory_;
};

}  // namespace launchertest
