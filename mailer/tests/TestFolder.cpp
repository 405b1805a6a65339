#include "TestFolder.h"

#include <atomic>
#include <stdexcept>

#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

std::atomic<int> gFolderCount{0};

void RemoveTree(const std::string& path) {
  std::vector<platform::DirectoryEntry> entries;
  if (platform::ListDirectory(path, entries)) {
    for (const auto& entry : entries) {
      const std::string child = path + "/" + entry.name;
      if (entry.isDirectory) {
        RemoveTree(child);
      } else {
        platform::SetReadOnly(child, false);
        platform::RemoveFile(child);
      }
    }
  }
  platform::RemoveEmptyDirectory(path);
}

}  // namespace

TestFolder::TestFolder() {
  path_ = platform::TempDirectory() + "/vm-mailer-" + std::to_string(platform::CurrentProcessId()) + "-" +
          std::to_string(gFolderCount++);
  RemoveTree(path_);
  if (!platform::MakeDirectories(path_)) throw std::runtime_error("cannot make " + path_);
}

TestFolder::~TestFolder() { RemoveTree(path_); }

std::string TestFolder::Write(std::string_view relative, std::string_view content) const {
  const std::string path = File(relative);
  const std::size_t cut = path.find_last_of('/');
  platform::MakeDirectories(path.substr(0, cut));
  if (!platform::WriteWholeFile(path, content.data(), content.size())) {
    throw std::runtime_error("cannot write " + path);
  }
  return path;
}

bool TestFolder::Has(std::string_view relative) const { return platform::FileExists(File(relative)); }

std::string ReadText(std::string_view path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return {};
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> ReadBytes(std::string_view path) {
  std::vector<std::uint8_t> bytes;
  platform::ReadWholeFile(path, bytes);
  return bytes;
}

std::string SampleBinary(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 0x12345678u;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>((state >> 16) ^ i);
  }
  return bytes;
}
