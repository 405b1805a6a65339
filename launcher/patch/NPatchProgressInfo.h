#pragma once
// The progress record every patch-core event hands to the handler.
#include <cstdint>

struct NPatchProgressInfo {
  static constexpr int kSizeTextCapacity = 10;

  std::int32_t eState;
  std::int32_t bExtra;
  std::int32_t nTotalFileCount;
  std::int32_t nProgressedFileCount;
  std::uint64_t nProgressedSize;
  std::uint64_t nTotalSize;
  const char16_t* pszCurrentName;
  char16_t szTotalSize[kSizeTextCapacity];
  char16_t szProgressedSize[kSizeTextCapacity];
  char16_t szElapsedTime[kSizeTextCapacity];
};

// A copy of the progress record that carries its own copy of the current
// name, so that it stays readable while the run goes on. Copies point at
// their own name.
struct NPatchProgressCopy {
  static constexpr int kNameCapacity = 2600;

  NPatchProgressInfo info;
  char16_t name[kNameCapacity];

  NPatchProgressCopy() : info{}, name{} { info.pszCurrentName = name; }
  NPatchProgressCopy(const NPatchProgressCopy& other) : info(other.info) { CopyName(other.name); }
  NPatchProgressCopy& operator=(const NPatchProgressCopy& other) {
    if (this != &other) {
      info = other.info;
      CopyName(other.name);
    }
    return *this;
  }
  // Takes the name text (cut to the capacity) and points the record at it.
  void CopyName(const char16_t* text) {
    int n = 0;
    if (text != nullptr) {
      for (; n < kNameCapacity - 1 && text[n] != 0; ++n) name[n] = text[n];
    }
    name[n] = 0;
    info.pszCurrentName = name;
  }
};

// Patch modes of a run.
enum NPatchMode : std::int32_t {
  NPATCH_MODE_GENERAL = 0,
  NPATCH_MODE_RESERVE = 1,
  NPATCH_MODE_EXTRA = 2,
};

// The states of a run (eState).
namespace NPatchState {
constexpr std::int32_t kConstructed = 0;
constexpr std::int32_t kLimitExceeded = 1;
constexpr std::int32_t kNothingPending = 2;
constexpr std::int32_t kReady = 3;
constexpr std::int32_t kListsBegin = 4, kListsOne = 5, kListsEnd = 6;
constexpr std::int32_t kFilesBegin = 7, kFilesOne = 8, kFilesEnd = 9;
constexpr std::int32_t kInstallBegin = 10, kInstallOne = 11, kInstallEnd = 12;
constexpr std::int32_t kReserveListsBegin = 13, kReserveListsOne = 14, kReserveListsEnd = 15;
constexpr std::int32_t kReserveFilesBegin = 16, kReserveFilesOne = 17, kReserveFilesEnd = 18;
constexpr std::int32_t kExtraFilesBegin = 19, kExtraFilesOne = 20, kExtraFilesEnd = 21;
constexpr std::int32_t kExtraInstallBegin = 22, kExtraInstallOne = 23, kExtraInstallEnd = 24;
constexpr std::int32_t kStopped = 25;
constexpr std::int32_t kError = 26;
}  // namespace NPatchState
