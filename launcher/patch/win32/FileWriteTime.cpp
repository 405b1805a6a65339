#include "launcher/patch/FileWriteTime.h"

#include <windows.h>

#include <string>

#include "platform/Text.h"

namespace {

std::wstring Wide(std::string_view path) {
  const std::u16string text = platform::Utf8ToUtf16(path);
  return std::wstring(text.begin(), text.end());
}

}  // namespace

bool SetFileWriteTime(std::string_view path, std::uint32_t low, std::uint32_t high) {
  const HANDLE file =
      CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  FILETIME time;
  time.dwLowDateTime = low;
  time.dwHighDateTime = high;
  const BOOL ok = SetFileTime(file, nullptr, nullptr, &time);
  CloseHandle(file);
  return ok != 0;
}

bool GetFileWriteTime(std::string_view path, std::uint32_t& low, std::uint32_t& high) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) return false;
  low = data.ftLastWriteTime.dwLowDateTime;
  high = data.ftLastWriteTime.dwHighDateTime;
  return true;
}
