#include "launcher/win32/Win32EnvironmentProbe.h"

#include <windows.h>

#include <d3d9.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "launcher/app/SystemInfo.h"
#include "platform/Registry.h"

namespace {

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::u16string FromWide(const wchar_t* text) {
  return text != nullptr ? std::u16string(reinterpret_cast<const char16_t*>(text)) : std::u16string();
}

std::u16string FromAnsi(const char* text) {
  const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (n <= 1) return {};
  std::vector<wchar_t> wide(static_cast<std::size_t>(n));
  ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
  return FromWide(wide.data());
}

// The version record and the system facts the display name needs.
OsVersionInfo ReadOsVersion(const OSVERSIONINFOEXW& v, const SYSTEM_INFO& system) {
  OsVersionInfo info;
  info.platformId = v.dwPlatformId;
  info.major = v.dwMajorVersion;
  info.minor = v.dwMinorVersion;
  info.build = v.dwBuildNumber;
  info.productType = v.wProductType;
  info.suiteMask = v.wSuiteMask;
  info.servicePack = FromWide(v.szCSDVersion);
  info.processorArchitecture = system.wProcessorArchitecture;
  info.tabletPc = ::GetSystemMetrics(SM_TABLETPC) != 0;
  info.mediaCenter = ::GetSystemMetrics(SM_MEDIACENTER) != 0;
  info.starterEdition = ::GetSystemMetrics(SM_STARTER) != 0;
  info.serverR2 = ::GetSystemMetrics(SM_SERVERR2) != 0;
  DWORD product = 0;
  if (v.dwMajorVersion >= 6 && ::GetProductInfo(6, 0, 0, 0, &product)) info.productInfo = product;
  return info;
}

// The labels for the next message box of this thread and its hook.
thread_local std::wstring t_labels[3];
thread_local HHOOK t_hook = nullptr;

LRESULT CALLBACK RelabelHook(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = t_hook;
  if (code == HCBT_ACTIVATE) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    ::SetDlgItemTextW(box, IDYES, t_labels[0].c_str());
    ::SetDlgItemTextW(box, IDNO, t_labels[1].c_str());
    ::SetDlgItemTextW(box, IDCANCEL, t_labels[2].c_str());
    ::UnhookWindowsHookEx(hook);
    t_hook = nullptr;
    return 0;
  }
  return ::CallNextHookEx(hook, code, wParam, lParam);
}

void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
          (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        RemoveTree(path);
      } else {
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(path.c_str());
      }
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
  }
  ::RemoveDirectoryW(folder.c_str());
}

}  // namespace

SystemFacts Win32EnvironmentProbe::ReadSystemFacts() const {
  SystemFacts facts;
  SYSTEM_INFO info{};
  ::GetNativeSystemInfo(&info);
  facts.processors = info.dwNumberOfProcessors;

  // RtlGetVersion tells the true version whatever the program's manifest.
  OSVERSIONINFOEXW version{};
  version.dwOSVersionInfoSize = sizeof version;
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  const auto rtlGetVersion = ntdll != nullptr ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(
                                                    ::GetProcAddress(ntdll, "RtlGetVersion")))
                                              : nullptr;
  if (rtlGetVersion != nullptr && rtlGetVersion(&version) == 0) {
    facts.osMajor = version.dwMajorVersion;
    facts.osMinor = version.dwMinorVersion;
    facts.osPlatform = version.dwPlatformId;
    facts.servicePack = ServicePackNumber(FromWide(version.szCSDVersion));
    if (GetOsDisplayName(ReadOsVersion(version, info), facts.osName) == 0) facts.osName = u"Windows";
  }
  if (auto key = platform::RegistryKey::Open(platform::RegistryRoot::LocalMachine,
                                             u"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", false)) {
    key->GetString(u"ProcessorNameString", facts.processorName);
  }
  return facts;
}

bool Win32EnvironmentProbe::ReadGraphicsFacts(GraphicsFacts& facts) const {
  IDirect3D9* d3d = ::Direct3DCreate9(D3D_SDK_VERSION);
  if (d3d == nullptr) return false;
  D3DADAPTER_IDENTIFIER9 id{};
  D3DCAPS9 caps{};
  const bool haveId = SUCCEEDED(d3d->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &id));
  const bool haveCaps = SUCCEEDED(d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps));
  d3d->Release();
  if (!haveId) return false;
  id.Description[sizeof id.Description - 1] = 0;
  facts.description = FromAnsi(id.Description);
  facts.driverVersionLow = id.DriverVersion.LowPart;
  facts.shaders20 = haveCaps && caps.VertexShaderVersion >= D3DVS_VERSION(2, 0) &&
                    caps.PixelShaderVersion >= D3DPS_VERSION(2, 0);
  return true;
}

void Win32EnvironmentProbe::OpenAddress(std::u16string_view address) {
  const std::wstring target = Wide(address);
  ::ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32EnvironmentProbe::RelabelNextMessageBox(std::u16string_view yes, std::u16string_view no,
                                                  std::u16string_view cancel) {
  t_labels[0] = Wide(yes);
  t_labels[1] = Wide(no);
  t_labels[2] = Wide(cancel);
  if (t_hook != nullptr) ::UnhookWindowsHookEx(t_hook);
  t_hook = ::SetWindowsHookExW(WH_CBT, &RelabelHook, nullptr, ::GetCurrentThreadId());
}

std::int32_t Win32EnvironmentProbe::RunAndWait(std::u16string_view commandLine) {
  std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
  line.push_back(0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
    return -1;
  }
  ::Sleep(1000);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  const BOOL got = ::GetExitCodeProcess(process.hProcess, &code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return got ? static_cast<std::int32_t>(code) : -1;
}

bool Win32EnvironmentProbe::FileExists(std::u16string_view path) const {
  return ::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::uint32_t Win32EnvironmentProbe::RemoveFile(std::u16string_view path) {
  if (::DeleteFileW(Wide(path).c_str())) return 0;
  const DWORD error = ::GetLastError();
  return error != 0 ? error : ERROR_GEN_FAILURE;
}

void Win32EnvironmentProbe::RemoveFolderTree(std::u16string_view path) {
  if (!path.empty()) RemoveTree(Wide(path));
}

std::u16string Win32EnvironmentProbe::TemporaryFolder() const {
  wchar_t buffer[MAX_PATH + 1] = {};
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
  if (n == 0 || n > MAX_PATH) return u"";
  return FromWide(buffer);
}

void Win32EnvironmentProbe::Sleep(std::uint32_t ms) { ::Sleep(ms); }
