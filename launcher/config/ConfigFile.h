#pragma once
// File access of the launcher's state and option files. Paths are UTF-16,
// relative paths are taken from the current folder, and backslashes work as
// separators on every platform.
//
// A file is replaced safely: the new contents go to a temporary file beside
// it, which then takes the file's name. When anything fails on the way the
// old file stays as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ConfigFile {
 public:
  static std::string NativePath(std::u16string_view path);
  static bool Exists(std::u16string_view path);
  // The whole file; false when it is missing or cannot be read.
  static bool Read(std::u16string_view path, std::vector<std::uint8_t>& out);
  // Writes `contents` as the file's new contents; false (and the old file
  // untouched) when the file is read-only or cannot be written.
  static bool Replace(std::u16string_view path, std::string_view contents);
  // The folder part of a path ("" when it names none).
  static std::u16string Folder(std::u16string_view path);
};
