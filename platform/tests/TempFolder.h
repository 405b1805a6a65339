#pragma once
// A fresh folder under the temporary folder for one test, removed with
// everything in it (read-only files included) when the test ends.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace platform {

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = TempDirectory() + "/vm-platform-" + (info ? info->name() : "test") + "-" +
            std::to_string(random()) + std::to_string(random());
    EXPECT_TRUE(MakeDirectory(path_)) << path_;
  }
  ~TempFolder() { RemoveTree(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  static void RemoveTree(const std::string& folder) {
    std::vector<DirectoryEntry> entries;
    if (!ListDirectory(folder, entries)) return;
    for (const DirectoryEntry& entry : entries) {
      const std::string child = folder + "/" + entry.name;
      if (entry.isDirectory) {
        RemoveTree(child);
      } else {
        SetReadOnly(child, false);
        RemoveFile(child);
      }
    }
    RemoveEmptyDirectory(folder);
  }

 private:
  std::string path_;
};

}  // namespace platform
