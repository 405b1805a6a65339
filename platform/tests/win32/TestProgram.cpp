#include "platform/tests/TestProgram.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

#include "platform/win32/WideText.h"

namespace platform::test {

std::string TestProgramPath() {
  wchar_t path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  return length > 0 && length < std::size(path) ? Utf8FromWide(path, length) : std::string();
}

std::vector<std::string> SystemArguments() {
  int count = 0;
  LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (list == nullptr) return arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(list[i], std::wcslen(list[i])));
  LocalFree(list);
  return arguments;
}

}  // namespace platform::test
