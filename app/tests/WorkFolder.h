#pragma once
// Runs a test inside a fresh folder under the temporary folder (the
// start-up checks work on the current directory) and goes back afterwards.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

class WorkFolder {
 public:
  WorkFolder() {
    std::random_device random;
    previous_ = platform::CurrentDirectory();
    path_ = platform::TempDirectory() + "/vm-app-" + std::to_string(random()) + std::to_string(random());
    EXPECT_TRUE(platform::MakeDirectory(path_));
    EXPECT_TRUE(platform::ChangeDirectory(path_));
  }
  ~WorkFolder() {
    platform::ChangeDirectory(previous_);
    RemoveTree(path_);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // Writes a file (folders made as needed), relative to the work folder.
  static void Write(const std::string& path, std::string_view text) {
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) platform::MakeDirectories(path.substr(0, slash));
    ASSERT_TRUE(platform::WriteWholeFile(path, text.data(), text.size())) << path;
  }
  static std::string Read(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadWholeFile(path, bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  static void RemoveTree(const std::string& folder) {
    std::vector<platform::DirectoryEntry> entries;
    if (!platform::ListDirectory(folder, entries)) return;
    for (const auto& entry : entries) {
      const std::string child = folder + "/" + entry.name;
      if (entry.isDirectory) {
        RemoveTree(child);
      } else {
        platform::SetReadOnly(child, false);
        platform::RemoveFile(child);
      }
    }
    platform::RemoveEmptyDirectory(folder);
  }

  std::string previous_;
  std::string path_;
};
