#pragma once
// A fresh folder under the temporary folder as the current directory (the
// start-up works on the installation folder it is started in), with its
// own registry file; and writers for the small files the tests need.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Text.h"

class InstallFolder {
 public:
  InstallFolder() {
    std::random_device random;
    previous_ = platform::CurrentDirectory();
    path_ = platform::TempDirectory() + "/vm-startup-" + std::to_string(random()) + std::to_string(random());
    EXPECT_TRUE(platform::MakeDirectory(path_));
    EXPECT_TRUE(platform::ChangeDirectory(path_));
    platform::SetRegistryFile(path_ + "/registry.txt");
  }
  ~InstallFolder() {
    platform::ChangeDirectory(previous_);
    RemoveTree(path_);
  }
  InstallFolder(const InstallFolder&) = delete;
  InstallFolder& operator=(const InstallFolder&) = delete;

  const std::string& Path() const { return path_; }

  static void Write(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) platform::MakeDirectories(path.substr(0, slash));
    ASSERT_TRUE(platform::WriteWholeFile(path, bytes.data(), bytes.size())) << path;
  }
  // A UTF-16LE table with a byte-order mark and CR LF line ends; `lines`
  // uses '\n' between lines and '\t' between cells.
  static void WriteTable(const std::string& path, std::string_view lines) {
    std::string text(lines);
    std::string withCr;
    for (char c : text) {
      if (c == '\n') withCr += '\r';
      withCr += c;
    }
    const std::u16string wide = platform::Utf8ToUtf16(withCr);
    std::string bytes = "\xFF\xFE";
    for (char16_t c : wide) {
      bytes += static_cast<char>(c & 0xFF);
      bytes += static_cast<char>(c >> 8);
    }
    Write(path, bytes);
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
