// The patch launcher's entry point: registers the common controls, builds
// the application with the Win32 pieces it needs (the main window, process
// start, free disk space) and runs its start-up and shutdown.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/win32/LanguageSelectWindow.h"
#include "launcher/win32/LauncherMainWindow.h"
#include "launcher/win32/Win32EnvironmentProbe.h"

namespace {

// The command line without the program name (quoted or not) and the blanks
// behind it.
std::u16string ArgumentsOf(const wchar_t* line) {
  const wchar_t* p = line;
  if (*p == L'"') {
    ++p;
    while (*p != 0 && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p != 0 && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return std::u16string(reinterpret_cast<const char16_t*>(p));
}

bool CreateProcessFor(const std::u16string& program, const std::u16string& line,
                      const std::u16string& folder) {
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const BOOL made = ::CreateProcessW(
      program.empty() ? nullptr : reinterpret_cast<const wchar_t*>(program.c_str()), buffer.data(), nullptr,
      nullptr, FALSE, 0, nullptr, folder.empty() ? nullptr : reinterpret_cast<const wchar_t*>(folder.c_str()),
      &startup, &info);
  if (!made) return false;
  ::CloseHandle(info.hThread);
  ::CloseHandle(info.hProcess);
  return true;
}

bool DriveFreeBytes(char16_t drive, std::uint64_t& freeBytes) {
  const wchar_t root[] = {static_cast<wchar_t>(drive), L':', L'\\', 0};
  ULARGE_INTEGER available{}, total{}, free{};
  if (!::GetDiskFreeSpaceExW(root, &available, &total, &free)) return false;
  freeBytes = available.QuadPart;
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = 8;
  controls.dwICC = 0xFF;
  ::InitCommonControlsEx(&controls);

  wchar_t module[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, module, MAX_PATH);

  CPatchLauncherApp app;
  app.SetProcessInfo(ArgumentsOf(::GetCommandLineW()), reinterpret_cast<const char16_t*>(module));
  CPatchLauncherApp::Hooks hooks;
  hooks.runMainWindow = [](CPatchLauncherApp& a, CPatchLauncherDlg*& published) {
    LauncherMainWindow window(a);
    return window.DoModal(published);
  };
  hooks.createProcess = &CreateProcessFor;
  hooks.runLanguageDialog = [](CPatchLauncherApp& a, CSelectLanguageDlg*& published) {
    LanguageSelectWindow window(a);
    return window.DoModal(published);
  };
  hooks.driveFreeBytes = &DriveFreeBytes;
  auto probe = std::make_shared<Win32EnvironmentProbe>();
  hooks.directX = probe;
  hooks.environment = probe;
  app.SetHooks(hooks);
  app.InitInstance();
  return app.ExitInstance();
}
