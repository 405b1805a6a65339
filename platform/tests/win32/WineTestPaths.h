#pragma once
// For tests that start built Windows programs under Wine: build-time paths
// (UTF-8, Unix form) turned into the Windows paths Wine's drive Z: shows.
#include <windows.h>

#include <cstddef>
#include <string>

namespace winetest {

inline std::wstring Widen(const char* text) {
  int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
  if (n > 1) MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
  return out;
}

// "/a/b" becomes "Z:\a\b".
inline std::wstring OnDriveZ(const char* unixPath) {
  std::wstring dir = L"Z:" + Widen(unixPath);
  for (auto& c : dir)
    if (c == L'/') c = L'\\';
  return dir;
}

}  // namespace winetest
