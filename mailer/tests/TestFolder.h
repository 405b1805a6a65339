#pragma once
// A fresh folder under the system's temporary folder, removed with all its
// content when the object goes; and small file helpers for the tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& Path() const { return path_; }
  // `relative` may name sub-folders; they are made as needed.
  std::string Write(std::string_view relative, std::string_view content) const;
  std::string File(std::string_view relative) const { return path_ + "/" + std::string(relative); }
  bool Has(std::string_view relative) const;

 private:
  std::string path_;
};

std::string ReadText(std::string_view path);
std::vector<std::uint8_t> ReadBytes(std::string_view path);
// Bytes of every value, in a scrambled order, `size` long.
std::string SampleBinary(std::size_t size);
