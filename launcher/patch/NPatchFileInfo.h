#pragma once
// One file named by a patch file list.
#include <cstdint>
#include <string>

struct NPatchFileInfo {
  // Install flags.
  static constexpr std::uint32_t kLauncherFile = 1;     // installed last
  static constexpr std::uint32_t kRunningLauncher = 2;  // the running launcher program itself
  static constexpr std::uint32_t kNewLauncher = 4;      // the downloaded new launcher program
  static constexpr std::uint32_t kInstalled = 8;        // installed by an interrupted earlier run

  std::u16string targetName;    // relative to the install folder; the key
  std::u16string downloadName;  // relative to the download folder and the version's folder
  std::uint32_t size = 0;       // compressed size as downloaded
  std::int32_t version = 0;     // version of the list that supplied the entry
  std::uint32_t fileTimeLow = 0;
  std::uint32_t fileTimeHigh = 0;
  std::int32_t extra = -1;  // 1: only a full installation needs it
  std::uint32_t installFlags = 0;
};
