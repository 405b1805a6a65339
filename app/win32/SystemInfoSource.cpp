#include "app/SystemInfoSource.h"

#include <windows.h>
#include <d3d9.h>
#include <psapi.h>

#include <cstring>

#include "platform/Text.h"

namespace system_info_source {

namespace {

using GetProcessMemoryInfoFunction = BOOL(WINAPI*)(HANDLE, PPROCESS_MEMORY_COUNTERS, DWORD);
using GlobalMemoryStatusExFunction = BOOL(WINAPI*)(LPMEMORYSTATUSEX);

HMODULE g_psapi = nullptr;
GetProcessMemoryInfoFunction g_getProcessMemoryInfo = nullptr;

template <typename T>
T Lookup(HMODULE module, const char* name) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

bool IsNT() { return (GetVersion() & 0x80000000u) == 0; }

bool ReadOsVersion(OsVersionRecord& version, bool extended) {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = extended ? sizeof(OSVERSIONINFOEXW) : sizeof(OSVERSIONINFOW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) return false;
#pragma GCC diagnostic pop
  version.nt = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.build = info.dwBuildNumber;
  version.servicePack.assign(reinterpret_cast<const char16_t*>(info.szCSDVersion),
                             wcsnlen(info.szCSDVersion, 128));
  if (extended) {
    version.extended = true;
    version.productType = info.wProductType;
    version.suiteMask = info.wSuiteMask;
  }
  return true;
}

std::uint32_t ProcessorCount() {
  SYSTEM_INFO info = {};
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors;
}

bool ReadMemory(bool nt, std::uint32_t major, MemoryFigures& figures) {
  if (nt && major > 4) {
    HMODULE kernel = LoadLibraryW(L"kernel32.dll");
    if (kernel != nullptr) {
      auto status = Lookup<GlobalMemoryStatusExFunction>(kernel, "GlobalMemoryStatusEx");
      MEMORYSTATUSEX ex = {};
      ex.dwLength = sizeof(ex);
      const bool ok = status != nullptr && status(&ex);
      FreeLibrary(kernel);
      if (ok) {
        figures.load = ex.dwMemoryLoad;
        figures.totalPhys = ex.ullTotalPhys;
        figures.availPhys = ex.ullAvailPhys;
        figures.totalPageFile = ex.ullTotalPageFile;
        figures.availPageFile = ex.ullAvailPageFile;
        figures.totalVirtual = ex.ullTotalVirtual;
        figures.availVirtual = ex.ullAvailVirtual;
        return true;
      }
    }
  }
  MEMORYSTATUS status = {};
  status.dwLength = sizeof(status);
  GlobalMemoryStatus(&status);
  figures.load = status.dwMemoryLoad;
  figures.totalPhys = status.dwTotalPhys;
  figures.availPhys = status.dwAvailPhys;
  figures.totalPageFile = status.dwTotalPageFile;
  figures.availPageFile = status.dwAvailPageFile;
  figures.totalVirtual = status.dwTotalVirtual;
  figures.availVirtual = status.dwAvailVirtual;
  return true;
}

bool ReadAdapter(void* direct3d, std::u16string& description, std::uint16_t driver[4]) {
  auto* d3d = static_cast<IDirect3D9*>(direct3d);
  if (d3d == nullptr) return false;
  D3DADAPTER_IDENTIFIER9 identifier = {};
  if (FAILED(d3d->GetAdapterIdentifier(0, 0, &identifier))) return false;
  description =
      platform::AnsiToUtf16(std::string_view(identifier.Description, strnlen(identifier.Description, 512)));
  const LARGE_INTEGER version = identifier.DriverVersion;
  driver[0] = HIWORD(version.HighPart);
  driver[1] = LOWORD(version.HighPart);
  driver[2] = HIWORD(version.LowPart);
  driver[3] = LOWORD(version.LowPart);
  return true;
}

bool LoadProcessMemory() {
  if (g_psapi != nullptr) return true;
  g_psapi = LoadLibraryW(L"psapi.dll");
  if (g_psapi == nullptr) return false;
  g_getProcessMemoryInfo = Lookup<GetProcessMemoryInfoFunction>(g_psapi, "GetProcessMemoryInfo");
  return true;
}

void ReleaseProcessMemory() {
  if (g_psapi != nullptr) FreeLibrary(g_psapi);
  g_psapi = nullptr;
  g_getProcessMemoryInfo = nullptr;
}

std::uint32_t WorkingSetKB() {
  if (g_getProcessMemoryInfo == nullptr) return 0;
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, GetCurrentProcessId());
  if (process == nullptr) return 0;
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  const BOOL ok = g_getProcessMemoryInfo(process, &counters, sizeof(counters));
  CloseHandle(process);
  if (!ok) return 0;
  return static_cast<std::uint32_t>(counters.WorkingSetSize / 1024);
}

}  // namespace system_info_source
