#pragma once
// The patch info record: which versions are pending, where the patch server
// is and where to download and install. The version answer fills it; the
// patch core copies it whole when a run starts.
#include <cstdint>

struct NPatchInfo {
  static constexpr int kMaxListVersions = 101;  // 100 from the answer, plus the lite list 0
  static constexpr int kMaxReserveVersions = 100;
  static constexpr int kUrlCapacity = 2084;
  static constexpr int kPathCapacity = 260;

  std::int32_t nListCount;
  std::int32_t nReserveListCount;
  std::int32_t anListVersion[kMaxListVersions];
  std::int32_t anReserveListVersion[kMaxReserveVersions];
  std::int32_t nCurVersion;
  std::int32_t bLite;
  std::int32_t nLiteParam;
  char16_t szBaseURL[kUrlCapacity];
  char16_t szDownloadDir[kPathCapacity];
  char16_t szInstallDir[kPathCapacity];
};
