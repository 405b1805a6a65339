#include "app/StartupChecks.h"

#include <cstdio>
#include <string>

#include "app/TextScan.h"
#include "client/ProcessGlobals.h"
#include "net/NApplicationDirectory.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Thread.h"
#include "support/MemCheckpoint.h"
#include "support/ShowMessage.h"

namespace {

constexpr char16_t kPatchTitle[] = u"Verimonde Patch";
constexpr char16_t kPatchRetryText[] = u"After download patch file\r\nclick on [OK] to complete game patch.";
constexpr char16_t kPatchDoneText[] = u"The patch is completed.\rPlease restart the game.";
constexpr char16_t kWebLoginText[] =
    u"베리몬드 홈페이지에서 로그인 후\r\n웹페이지의 메뉴에서 게임을 실행하셔야 합니다.\r\n\r\n"
    u"확인 버튼을 누르면 베리몬드 홈페이지로 이동합니다.";
constexpr char16_t kWebLoginTitle[] = u"웹로그인 필요";
constexpr char16_t kWebLaunchPrefix[] = u"###";

// Left behind by older versions and earlier runs; removed at every start.
constexpr const char* kStaleFiles[] = {
    "Config\\ErrorLog.txt",
    "NiMemory-Leaks.xml",
    "NiMemory-Overview.xml ",
    "Config/ErrorLog.txt",
    "Config/pd.dat",
    "Config\\AreaNameShowed.txt",
    "Config\\DialogDrawError.txt",
    "Config\\MakeNPCChar.txt",
    "NChar3D\\char\\HEROFSTF2\\HEROFSTF2_G596.nif",
    "SmallSetup.exe",
};
constexpr const char16_t* kStaleFolders[] = {
    u".\\ServerInfo",       u".\\TextMgr", u".\\NGImg\\TexAni",      u".\\EventScn",
    u".\\LANG\\KOR\\QUEST", u".\\Font",    u".\\Shaders\\Generated",
};
constexpr const char* kStaleBuildFiles[] = {
    "Verimonde.map",
    "Verimonde.pdb",
    "Verimonde_STRIPPED.pdb",
    "NChar3D\\Effect\\ITEM\\WPN_BOW1.kfm",
    "NChar3D\\Effect\\ITEM\\WPN_BOW1.kf",
    "NChar3D\\Effect\\ITEM\\WPN_BOW2.kfm",
    "NChar3D\\Effect\\ITEM\\WPN_BOW2.kf",
    "NChar3D\\Effect\\ITEM\\WPN_BOW3.kfm",
    "NChar3D\\Effect\\ITEM\\WPN_BOW3.kf",
};
constexpr const char* kRunLogs[] = {
    "Config\\CurrentProcess.txt",
    "Config\\CrashedMemory.Txt",
    "Config\\ClientMemCheck.Txt",
};

// The process command line; the launch parameter points into it.
std::u16string& CommandLineText() {
  static std::u16string text;
  return text;
}

bool CanOpenForReading(const char* path) {
  platform::File file;
  return file.Open(path, platform::OpenMode::Read);
}

void RemoveStaleFiles() {
  for (const char* file : kStaleFiles) platform::RemoveFile(file);
  for (const char16_t* folder : kStaleFolders) NApplicationDirectory::RemoveFolderTree(folder);
  for (const char* file : kStaleBuildFiles) platform::RemoveFile(file);
  for (const char* file : kRunLogs) platform::RemoveFile(file);
}

}  // namespace

std::int32_t InstallNewLauncher(LauncherCopy copy) {
  if (!CanOpenForReading(kNewLauncherFile)) return 0;
  platform::SleepMs(100);
  while (!copy(kNewLauncherFile, kLauncherFile, true)) {
    // The old launcher still runs: the player closes it and presses OK.
    platform::ShowMessageBox(nullptr, kPatchRetryText, kPatchTitle, platform::mb::TopMost);
    platform::SleepMs(10);
  }
  platform::ShowMessageBox(nullptr, kPatchDoneText, kPatchTitle, platform::mb::TopMost);
  platform::SleepMs(10);
  platform::RemoveFile(kNewLauncherFile);
  return 1;
}

bool RunStartupChecks(std::u16string_view commandRemainder, std::int32_t& runMode,
                      std::int32_t& launcherUpdate) {
  launcherUpdate = InstallNewLauncher(&platform::CopyFileTo);

  std::u16string& commandLine = CommandLineText();
  commandLine = platform::CommandLine();
  g_bWebLaunch = 0;
  g_pwszLaunchParam = commandLine.c_str();

  // The client takes no arguments of its own.
  if (!commandRemainder.empty()) return false;
  if (commandLine.empty()) {
    platform::ShowMessageBox(nullptr, kWebLoginText, kWebLoginTitle, platform::mb::TopMost);
    return false;
  }
  if (std::u16string_view(commandLine).starts_with(kWebLaunchPrefix)) {
    if (commandLine.size() != 3) g_bWebLaunch = 1;
    g_pwszLaunchParam = commandLine.c_str() + 3;
  }

  std::int32_t second = 0;
  std::int32_t third = 0;
  std::int32_t fourth = 0;
  if (!ReadGameMode(runMode, second, third, fourth)) return false;

  RemoveStaleFiles();
  MemCheckpoint("MAIN_START");
  runMode = kClientRunMode;
  return true;
}

bool ReadGameMode(std::int32_t& runMode, std::int32_t& second, std::int32_t& third, std::int32_t& fourth) {
  runMode = second = third = fourth = 0;
  platform::File file;
  if (!file.Open(kGameModeFile, platform::OpenMode::Read)) {
    ShowMessage(u" No <GameMode.txt> file", u"Error");
    return false;
  }
  // The first line, at most 1023 characters.
  char line[1024];
  const std::int64_t got = file.Read(line, sizeof(line) - 1);
  file.Close();
  std::size_t length = got > 0 ? static_cast<std::size_t>(got) : 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (line[i] == '\n') {
      length = i;
      break;
    }
  }
  int values[4] = {0, 0, 0, 0};
  const int scanned = ScanDecimals(line, length, values, 4);
  if (scanned == 0) {
    values[0] = kClientRunMode;
    values[1] = 0;
  } else if (scanned < 4) {
    values[1] = 0;
  }
  runMode = values[0];
  second = values[1];
  third = values[2];
  fourth = values[3];
  if (runMode == kClientRunMode) return true;
  platform::ShowMessageBox(nullptr, u"Please ReStart Verimonde Client", u"Restart", platform::mb::Ok);
  WriteGameMode(kClientRunMode, second);
  return false;
}

bool WriteGameMode(std::int32_t mode, std::int32_t second) {
  if (mode != 1 && mode != 2) return false;
  platform::File file;
  if (!file.Open(kGameModeFile, platform::OpenMode::Write)) {
    ShowMessage(u" Fail to Create <GameMode.txt> file", u"Error");
    return false;
  }
  char text[40];
  const int length =
      std::snprintf(text, sizeof(text), "%d %d 0", static_cast<int>(mode), static_cast<int>(second));
  file.Write(text, static_cast<std::size_t>(length));
  return true;
}
