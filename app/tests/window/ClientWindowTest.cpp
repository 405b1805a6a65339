// Starts the built client under Wine, finds its main window by class and
// closes it the way a player would; the process must end with exit code 0.
// A second client started beside the first one still starts.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/tests/win32/WineTestPaths.h"

#include <cwchar>
#include <string>

namespace {

std::wstring RuntimeDir() { return winetest::OnDriveZ(VM_RUNTIME_DIR); }

// A started client: its process and, once it has one, its main window.
struct StartedClient {
  PROCESS_INFORMATION pi{};
  HWND window = nullptr;
};

// The client windows of class "Verimonde Online" that belong to a process.
struct WindowSearch {
  DWORD process;
  HWND found;
};
BOOL CALLBACK FindProcessWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->process && wcscmp(name, L"Verimonde Online") == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

bool StartClient(StartedClient& client) {
  const std::wstring dir = RuntimeDir();
  std::wstring exe = dir + L"\\" + winetest::Widen(VM_CLIENT_EXE);
  std::wstring cmd = L"\"" + exe + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si,
                      &client.pi)) {
    ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
    return false;
  }
  for (int i = 0; i < 300 && client.window == nullptr; ++i) {
    WindowSearch search{client.pi.dwProcessId, nullptr};
    EnumWindows(&FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    client.window = search.found;
    if (client.window == nullptr) Sleep(100);
  }
  return client.window != nullptr;
}

// Closes the window as a player would; the process must end with 0.
void CloseClient(StartedClient& client) {
  if (client.window != nullptr) PostMessageW(client.window, WM_CLOSE, 0, 0);
  const DWORD wait = WaitForSingleObject(client.pi.hProcess, 30000);
  EXPECT_EQ(wait, WAIT_OBJECT_0);
  DWORD code = 1234;
  GetExitCodeProcess(client.pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  if (wait != WAIT_OBJECT_0) TerminateProcess(client.pi.hProcess, 1);
  CloseHandle(client.pi.hThread);
  CloseHandle(client.pi.hProcess);
}

TEST(ClientWindow, StartsFindsWindowAndClosesWithExitCodeZero) {
  StartedClient first;
  ASSERT_TRUE(StartClient(first)) << "no top-level window of class \"Verimonde Online\"";
  HWND window = first.window;

  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"Verimonde Online");
  // Windowed: a caption, the system menu and the minimise box (0x00CA0000).
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_EQ(style & 0x00CA0000, 0x00CA0000);
  EXPECT_EQ(style & (WS_POPUP | WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_NE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  RECT rc{};
  ASSERT_TRUE(GetWindowRect(window, &rc));
  EXPECT_EQ(rc.right - rc.left, 800);
  EXPECT_EQ(rc.bottom - rc.top, 600);

  // The first client holds the single-instance mutex.
  HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"Verimonde.Client");
  EXPECT_NE(mutex, nullptr) << "no mutex \"Verimonde.Client\"";
  if (mutex != nullptr) CloseHandle(mutex);

  // A second client still starts and makes its own window.
  StartedClient second;
  EXPECT_TRUE(StartClient(second)) << "the second client made no window";
  EXPECT_NE(second.window, window);

  CloseClient(second);
  CloseClient(first);
}

}  // namespace
