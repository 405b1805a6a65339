#include "launcher/patch/FileWriteTime.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "platform/FileSystem.h"

namespace {

// FILETIME of 1970-01-01 UTC.
constexpr std::uint64_t kUnixEpoch = 116444736000000000ull;
constexpr std::uint64_t kTicksPerSecond = 10000000ull;

}  // namespace

bool SetFileWriteTime(std::string_view path, std::uint32_t low, std::uint32_t high) {
  const std::uint64_t ticks = (static_cast<std::uint64_t>(high) << 32) | low;
  if (ticks < kUnixEpoch) return false;
  const std::uint64_t since = ticks - kUnixEpoch;
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // access time unchanged
  times[1].tv_sec = static_cast<time_t>(since / kTicksPerSecond);
  times[1].tv_nsec = static_cast<long>((since % kTicksPerSecond) * 100);
  const std::string native = platform::NativePath(path);
  return utimensat(AT_FDCWD, native.c_str(), times, 0) == 0;
}

bool GetFileWriteTime(std::string_view path, std::uint32_t& low, std::uint32_t& high) {
  struct stat info;
  const std::string native = platform::NativePath(path);
  if (stat(native.c_str(), &info) != 0) return false;
  const std::uint64_t ticks = kUnixEpoch + static_cast<std::uint64_t>(info.st_mtim.tv_sec) * kTicksPerSecond +
                              static_cast<std::uint64_t>(info.st_mtim.tv_nsec) / 100;
  low = static_cast<std::uint32_t>(ticks);
  high = static_cast<std::uint32_t>(ticks >> 32);
  return true;
}
