// ShellOpen on POSIX hands the target to xdg-open as one argument.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Process.h"
#include "platform/Thread.h"

namespace platform {
namespace {

// Points PATH at one folder for the life of the object.
class PathOverride {
 public:
  explicit PathOverride(const std::string& path) {
    const char* old = std::getenv("PATH");
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() {
    if (had_) {
      ::setenv("PATH", old_.c_str(), 1);
    } else {
      ::unsetenv("PATH");
    }
  }

 private:
  bool had_ = false;
  std::string old_;
};

std::filesystem::path FreshFolder(const char* what) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("verimonde-shellopen-" + std::to_string(::getpid()) + "-" + what);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(ShellOpenPosix, FalseWithoutAnOpener) {
  const auto folder = FreshFolder("none");
  {
    PathOverride path(folder.string());
    EXPECT_FALSE(ShellOpen("https://example.com/"));
  }
  std::filesystem::remove_all(folder);
}

TEST(ShellOpenPosix, TargetReachesTheOpenerAsOneArgument) {
  const auto folder = FreshFolder("fake");
  const auto record = folder / "record.txt";
  const auto opener = folder / "xdg-open";
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << record.string() << ".tmp\"\n/bin/mv \""
           << record.string() << ".tmp\" \"" << record.string() << "\"\n";
  }
  ASSERT_EQ(::chmod(opener.c_str(), 0700), 0);
  const std::string target = "file name; $(touch pwned) `x` & 'q' \"d\".txt";
  {
    PathOverride path(folder.string());
    ASSERT_TRUE(ShellOpen(target));
  }
  std::string seen;
  for (int i = 0; i < 500 && seen.empty(); ++i) {
    std::ifstream in(record);
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      seen = text.str();
    }
    if (seen.empty()) SleepMs(10);
  }
  EXPECT_EQ(seen, "1|" + target);
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
