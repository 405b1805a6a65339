#include "launcher/win32/Win32EnvironmentProbe.h"

#include <windows.h>

#include <d3d9.h>
#include <shellapi.h>

#include <string>
#include <vector>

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

std::u16string OsName(const OSVERSIONINFOEXW& v) {
  if (v.dwPlatformId != VER_PLATFORM_WIN32_NT) return u"Windows";
  const bool server = v.wProductType != VER_NT_WORKSTATION;
  const DWORD ver = (v.dwMajorVersion << 8) | v.dwMinorVersion;
  switch (ver) {
    case 0x0500:
      return u"Windows 2000";
    case 0x0501:
      return u"Windows XP";
    case 0x0502:
      return server ? u"Windows Server 2003" : u"Windows XP x64";
    case 0x0600:
      return server ? u"Windows Server 2008" : u"Windows Vista";
    case 0x0601:
      return server ? u"Windows Server 2008 R2" : u"Windows 7";
    case 0x0602:
      return server ? u"Windows Server 2012" : u"Windows 8";
    case 0x0603:
      return server ? u"Windows Server 2012 R2" : u"Windows 8.1";
    case 0x0A00:
      return server ? u"Windows Server" : u"Windows 10";
    default:
      break;
  }
  std::wstring text =
      L"Windows " + std::to_wstring(v.dwMajorVersion) + L"." + std::to_wstring(v.dwMinorVersion);
  return FromWide(text.c_str());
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
  ::GetSystemInfo(&info);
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
    for (const wchar_t* p = version.szCSDVersion; *p != 0; ++p) {
      if (*p >= L'1' && *p <= L'9') {
        facts.servicePack = static_cast<std::uint32_t>(*p - L'0');
        break;
      }
    }
    facts.osName = OsName(version);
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
