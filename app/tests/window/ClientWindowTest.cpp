// Starts the built client under Wine, finds its main window by class and
// closes it the way a player would; the process must end with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/tests/win32/WineTestPaths.h"

#include <string>

namespace {

std::wstring RuntimeDir() { return winetest::OnDriveZ(VM_RUNTIME_DIR); }

TEST(ClientWindow, StartsFindsWindowAndClosesWithExitCodeZero) {
  const std::wstring dir = RuntimeDir();
  std::wstring exe = dir + L"\\" + winetest::Widen(VM_CLIENT_EXE);
  std::wstring cmd = L"\"" + exe + L"\"";

  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             dir.c_str(), &si, &pi))
      << "CreateProcessW failed: " << GetLastError();

  HWND window = nullptr;
  for (int i = 0; i < 300 && !window; ++i) {
    window = FindWindowW(L"Verimonde Online", nullptr);
    if (!window) Sleep(100);
  }
  ASSERT_NE(window, nullptr) << "no top-level window of class \"Verimonde Online\"";

  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"Verimonde Online");
  RECT rc{};
  ASSERT_TRUE(GetWindowRect(window, &rc));
  EXPECT_EQ(rc.right - rc.left, 800);
  EXPECT_EQ(rc.bottom - rc.top, 600);

  PostMessageW(window, WM_CLOSE, 0, 0);
  DWORD wait = WaitForSingleObject(pi.hProcess, 30000);
  EXPECT_EQ(wait, WAIT_OBJECT_0);
  DWORD code = 1234;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  if (wait != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

}  // namespace
