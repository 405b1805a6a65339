#pragma once
// Small helpers of the support tests: UTF-16LE bytes from text and a
// temporary folder that is removed with everything in it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace testdata {

inline std::vector<std::uint8_t> Utf16(std::u16string_view text, bool mark = false) {
  std::vector<std::uint8_t> out;
  if (mark) out = {0xFF, 0xFE};
  for (char16_t c : text) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return out;
}

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

inline std::string U8(const char16_t* text) {
  return text != nullptr ? platform::Utf16ToUtf8(text) : "(null)";
}
inline std::string U8(std::u16string_view text) { return platform::Utf16ToUtf8(text); }

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = platform::TempDirectory() + "/vm_support_" + std::to_string(platform::CurrentProcessId()) + "_" +
            std::to_string(counter++);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  std::string Write(std::string_view name, const std::vector<std::uint8_t>& bytes) const {
    const std::string file = File(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    platform::WriteWholeFile(file, bytes.data(), bytes.size());
    return file;
  }

 private:
  std::string path_;
};

}  // namespace testdata
