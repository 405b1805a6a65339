// Starts the built launcher under Wine on the sample installation, where no
// front server answers, finds its main window, checks its title and closes
// it the way a player would: the close asks whether to quit, the test
// answers Yes, and the process must end with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/tests/win32/WineTestPaths.h"

#include <string>

namespace {

std::wstring RuntimeDir() { return winetest::OnDriveZ(VM_RUNTIME_DIR); }

struct BoxSearch {
  DWORD process;
  HWND box;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<BoxSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (owner == s->process && std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
    s->box = window;
    return FALSE;
  }
  return TRUE;
}

// A message box of the launcher's process.
HWND FindBox(DWORD process) {
  BoxSearch search{process, nullptr};
  EnumWindows(&MatchBox, reinterpret_cast<LPARAM>(&search));
  return search.box;
}

TEST(LauncherWindow, StartsWithoutFrontServerShowsTitleAndQuitsWithExitCodeZero) {
  const std::wstring dir = RuntimeDir();
  std::wstring exe = dir + L"\\" + winetest::Widen(VM_LAUNCHER_EXE);
  std::wstring cmd = L"\"" + exe + L"\"";

  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(
      CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi))
      << "CreateProcessW failed: " << GetLastError();

  HWND window = nullptr;
  for (int i = 0; i < 300 && !window; ++i) {
    window = FindWindowW(L"VerimondeRunMain", nullptr);
    if (!window) {
      // A start-up failure shows a box instead of the window.
      if (HWND box = FindBox(pi.dwProcessId)) {
        wchar_t text[512] = {};
        GetWindowTextW(box, text, 512);
        ADD_FAILURE() << "start-up box instead of the window";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        break;
      }
      Sleep(100);
    }
  }
  ASSERT_NE(window, nullptr) << "no top-level window of class \"VerimondeRunMain\"";

  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"Verimonde Patch Launcher");
  RECT rc{};
  ASSERT_TRUE(GetWindowRect(window, &rc));
  EXPECT_EQ(rc.right - rc.left, 777);
  EXPECT_EQ(rc.bottom - rc.top, 593);

  // Close: the quit question comes up; Yes ends the launcher. A failed
  // connection's box, should it come first, is answered with OK.
  PostMessageW(window, WM_CLOSE, 0, 0);
  bool asked = false;
  DWORD wait = WAIT_TIMEOUT;
  for (int i = 0; i < 300 && wait != WAIT_OBJECT_0; ++i) {
    if (HWND box = FindBox(pi.dwProcessId)) {
      wchar_t caption[128] = {};
      GetWindowTextW(box, caption, 128);
      if (std::wstring(caption) == L"Verimonde Patch Launcher") {
        asked = true;
        PostMessageW(box, WM_COMMAND, IDYES, 0);
      } else {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
      }
    }
    wait = WaitForSingleObject(pi.hProcess, 100);
  }
  EXPECT_TRUE(asked) << "no quit question";
  EXPECT_EQ(wait, WAIT_OBJECT_0);
  DWORD code = 1234;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  if (wait != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

}  // namespace
