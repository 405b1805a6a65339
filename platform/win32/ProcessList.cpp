// Running processes from a Toolhelp snapshot.
#include <windows.h>
#include <tlhelp32.h>

#include "platform/Process.h"

namespace platform {

namespace {

struct WindowSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<WindowSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

bool StartsWithNoCase(const wchar_t* name, std::u16string_view prefix) {
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (name[i] == 0) return false;
    if (CharLowerW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(name[i])))) !=
        CharLowerW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(prefix[i])))))
      return false;
  }
  return true;
}

}  // namespace

std::uint32_t ActivateRunningProcess(std::u16string_view prefix) {
  if (prefix.empty()) return 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  DWORD found = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (StartsWithNoCase(entry.szExeFile, prefix)) {
      found = entry.th32ProcessID;
      break;
    }
  }
  CloseHandle(snapshot);
  if (found == 0) return 0;
  WindowSearch search{found, nullptr};
  EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found != nullptr) {
    if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
    SetForegroundWindow(search.found);
  }
  return found;
}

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
