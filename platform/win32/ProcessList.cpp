// Running processes from a Toolhelp snapshot.
#include <windows.h>
#include <tlhelp32.h>

#include "platform/Process.h"

namespace platform {

bool RunningProcessNames(std::vector<std::u16string>& names) {
  names.clear();
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    names.emplace_back(reinterpret_cast<const char16_t*>(entry.szExeFile));
  }
  CloseHandle(snapshot);
  return true;
}

}  // namespace platform
