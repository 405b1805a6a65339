#include "launcher/config/ConfigFile.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"

std::string ConfigFile::NativePath(std::u16string_view path) { return platform::Utf16ToUtf8(path); }

bool ConfigFile::Exists(std::u16string_view path) {
  return !path.empty() && platform::FileExists(NativePath(path));
}

bool ConfigFile::Read(std::u16string_view path, std::vector<std::uint8_t>& out) {
  out.clear();
  if (path.empty()) return false;
  return platform::ReadWholeFile(NativePath(path), out);
}

std::u16string ConfigFile::Folder(std::u16string_view path) {
  const std::size_t cut = path.find_last_of(u"/\\");
  if (cut == std::u16string_view::npos) return std::u16string();
  return std::u16string(path.substr(0, cut == 0 ? 1 : cut));
}

bool ConfigFile::Replace(std::u16string_view path, std::string_view contents) {
  if (path.empty()) return false;
  const std::string target = NativePath(path);
  // A read-only file is not to be written, and would not be by opening it.
  if (platform::FileExists(target) && platform::IsReadOnly(target)) return false;
  if (platform::DirectoryExists(target)) return false;
  const std::string temporary = target + ".tmp";
  bool written = false;
  {
    platform::File file;
    if (file.Open(temporary, platform::OpenMode::Write)) {
      written = file.Write(contents.data(), contents.size()) == static_cast<std::int64_t>(contents.size()) &&
                file.Flush();
      file.Close();
    }
  }
  if (written && platform::RenameFile(temporary, target)) return true;
  platform::RemoveFile(temporary);
  return false;
}
