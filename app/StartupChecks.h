#pragma once
// The start-up checks: the first thing WinMain does after installing the
// crash handlers, before the mutex, the window or the engine exist. They
// finish a pending update of the patch launcher, check how the client was
// started, read the run mode from "GameMode.txt" and clear files that older
// versions or earlier runs left behind. Everything is relative to the
// current directory.
#include <cstdint>
#include <string_view>

inline constexpr char kNewLauncherFile[] = "./PatchInfo/VerimondeRun.exe";
inline constexpr char kLauncherFile[] = "./VerimondeRun.exe";
inline constexpr char kGameModeFile[] = "GameMode.txt";
inline constexpr std::int32_t kClientRunMode = 2;

// True when the client may start; `runMode` is then 2. `launcherUpdate` is
// 0 when no new launcher was waiting, 1 when one was installed (the player
// was asked to restart; WinMain ends the process).
bool RunStartupChecks(std::u16string_view commandRemainder, std::int32_t& runMode,
                      std::int32_t& launcherUpdate);

// Copies a launcher that the patcher left in "./PatchInfo/" over the
// launcher, retrying after each OK of the player until it succeeds (the old
// launcher may still be running). 0 when none was waiting, else 1.
using LauncherCopy = bool (*)(std::string_view from, std::string_view to, bool overwrite);
std::int32_t InstallNewLauncher(LauncherCopy copy);

// The four values of "GameMode.txt"; true only for run mode 2. A wrong run
// mode is corrected in the file for the next start.
bool ReadGameMode(std::int32_t& runMode, std::int32_t& second, std::int32_t& third, std::int32_t& fourth);
// Writes "<mode> <second> 0"; only modes 1 and 2.
bool WriteGameMode(std::int32_t mode, std::int32_t second);
