// The input-method manager, the version library and the input method's own
// module, loaded by full path from the system folder; the keyboard-layout,
// locale and key calls of the window system.
#include <windows.h>
#include <imm.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/toolkit/CDUIImeLibraries.h"

namespace {

using LockFn = void*(WINAPI*)(HIMC);
using GetContextFn = HIMC(WINAPI*)(HWND);
using ReleaseContextFn = BOOL(WINAPI*)(HWND, HIMC);
using AssociateContextFn = HIMC(WINAPI*)(HWND, HIMC);
using GetOpenStatusFn = BOOL(WINAPI*)(HIMC);
using GetConversionStatusFn = BOOL(WINAPI*)(HIMC, LPDWORD, LPDWORD);
using GetImeFileNameFn = UINT(WINAPI*)(HKL, LPSTR, UINT);
using NotifyImeFn = BOOL(WINAPI*)(HIMC, DWORD, DWORD, DWORD);
using IsImeFn = BOOL(WINAPI*)(HKL);
using DisableTextFrameServiceFn = BOOL(WINAPI*)(DWORD);
using GetCompositionStringFn = LONG(WINAPI*)(HIMC, DWORD, LPVOID, DWORD);
using GetCandidateListFn = DWORD(WINAPI*)(HIMC, DWORD, LPCANDIDATELIST, DWORD);
using VerQueryValueFn = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);
using GetFileVersionInfoFn = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
using GetFileVersionInfoSizeFn = DWORD(WINAPI*)(LPCSTR, LPDWORD);
using GetReadingStringFn = UINT(WINAPI*)(HIMC, UINT, LPWSTR, PINT, BOOL*, PUINT);
using ShowReadingWindowFn = BOOL(WINAPI*)(HIMC, BOOL);

HMODULE g_Imm = nullptr;
HMODULE g_Version = nullptr;
HMODULE g_ImeModule = nullptr;

GetContextFn g_GetContext = nullptr;
ReleaseContextFn g_ReleaseContext = nullptr;
AssociateContextFn g_AssociateContext = nullptr;
GetOpenStatusFn g_GetOpenStatus = nullptr;
GetConversionStatusFn g_GetConversionStatus = nullptr;
GetImeFileNameFn g_GetImeFileName = nullptr;
NotifyImeFn g_NotifyIme = nullptr;
IsImeFn g_IsIme = nullptr;
DisableTextFrameServiceFn g_DisableTextFrameService = nullptr;
GetCompositionStringFn g_GetCompositionString = nullptr;
GetCandidateListFn g_GetCandidateList = nullptr;
VerQueryValueFn g_VerQueryValue = nullptr;
GetFileVersionInfoFn g_GetFileVersionInfo = nullptr;
GetFileVersionInfoSizeFn g_GetFileVersionInfoSize = nullptr;
GetReadingStringFn g_GetReadingString = nullptr;
ShowReadingWindowFn g_ShowReadingWindow = nullptr;

template <class T>
bool Resolve(HMODULE module, T& target, const char* name) {
  target = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return target != nullptr;
}

HMODULE LoadFromSystemFolder(const char* name) {
  char path[MAX_PATH + 1] = {};
  const UINT length = GetSystemDirectoryA(path, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return nullptr;
  if (length + 1 + std::strlen(name) > MAX_PATH) return nullptr;
  std::strcat(path, "\\");
  std::strcat(path, name);
  return LoadLibraryA(path);
}

HWND Hwnd(platform::WindowHandle window) { return static_cast<HWND>(window); }
HIMC Himc(DUIInputContext context) { return static_cast<HIMC>(context); }

bool FileVersion(const char* fileName, std::uint32_t* ms, std::uint32_t* ls) {
  if (g_GetFileVersionInfoSize == nullptr || g_GetFileVersionInfo == nullptr || g_VerQueryValue == nullptr)
    return false;
  DWORD handle = 0;
  const DWORD size = g_GetFileVersionInfoSize(fileName, &handle);
  if (size == 0) return false;
  std::vector<char> block(size);
  if (!g_GetFileVersionInfo(fileName, handle, size, block.data())) return false;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoSize = 0;
  if (!g_VerQueryValue(block.data(), "\\", reinterpret_cast<LPVOID*>(&info), &infoSize) || info == nullptr ||
      infoSize < sizeof(VS_FIXEDFILEINFO))
    return false;
  *ms = info->dwFileVersionMS;
  *ls = info->dwFileVersionLS;
  return true;
}

}  // namespace

DUIImeFunctions DUIImePlatformFallbacks() {
  DUIImeFunctions f{};
  f.GetContext = [](platform::WindowHandle) -> DUIInputContext { return nullptr; };
  f.ReleaseContext = [](platform::WindowHandle, DUIInputContext) { return false; };
  f.AssociateContext = [](platform::WindowHandle, DUIInputContext) -> DUIInputContext { return nullptr; };
  f.GetOpenStatus = [](DUIInputContext) { return false; };
  f.GetConversionStatus = [](DUIInputContext, std::uint32_t*, std::uint32_t*) { return false; };
  f.GetImeFileName = [](DUIKeyboardLayout, char*, std::uint32_t) { return std::uint32_t{0}; };
  f.NotifyIme = [](DUIInputContext, std::uint32_t, std::uint32_t, std::uint32_t) { return false; };
  f.IsIme = [](DUIKeyboardLayout) { return false; };
  f.DisableTextFrameService = [](std::uint32_t) { return true; };
  f.GetCompositionString = [](DUIInputContext, std::uint32_t, void*, std::uint32_t) {
    return kDUIImeErrorGeneral;
  };
  f.GetCandidateList = [](DUIInputContext, std::uint32_t, void*, std::uint32_t) { return std::uint32_t{0}; };
  f.GetFileVersion = [](const char*, std::uint32_t*, std::uint32_t*) { return false; };
  f.GetReadingString = nullptr;
  f.ShowReadingWindow = nullptr;
  f.GetKeyboardLayout = [] { return reinterpret_cast<DUIKeyboardLayout>(GetKeyboardLayout(0)); };
  f.GetLanguageAbbreviation = [](std::uint16_t language, char16_t name[5]) {
    wchar_t buffer[5] = {};
    if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, buffer, 5) == 0)
      return false;
    std::memcpy(name, buffer, sizeof(buffer));
    return true;
  };
  f.GetAnsiCodePage = [](std::uint16_t language) {
    wchar_t buffer[8] = {};
    if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE, buffer, 8) == 0)
      return std::uint32_t{CP_ACP};
    return static_cast<std::uint32_t>(wcstoul(buffer, nullptr, 10));
  };
  f.MultiByteToWide = [](std::uint32_t codePage, const char* text, int bytes, char16_t* out, int capacity) {
    return MultiByteToWideChar(codePage, 0, text, bytes, reinterpret_cast<wchar_t*>(out), capacity);
  };
  f.IsLeadByte = [](std::uint32_t codePage, char byte) {
    return IsDBCSLeadByteEx(codePage, static_cast<BYTE>(byte)) != FALSE;
  };
  f.PressKey = [](int key) {
    keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  };
  f.IsKeyPhysicallyDown = [](int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; };
  f.PostKeyMessage = [](platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) { PostMessageW(Hwnd(window), message, wParam, lParam); };
  return f;
}

bool DUIImeLoadPlatformLibraries(DUIImeFunctions& f) {
  if (g_Imm == nullptr) g_Imm = LoadFromSystemFolder("imm32.dll");
  if (g_Imm != nullptr) {
    if (Resolve(g_Imm, g_GetContext, "ImmGetContext"))
      f.GetContext = [](platform::WindowHandle w) -> DUIInputContext { return g_GetContext(Hwnd(w)); };
    if (Resolve(g_Imm, g_ReleaseContext, "ImmReleaseContext"))
      f.ReleaseContext = [](platform::WindowHandle w, DUIInputContext c) {
        return g_ReleaseContext(Hwnd(w), Himc(c)) != FALSE;
      };
    if (Resolve(g_Imm, g_AssociateContext, "ImmAssociateContext"))
      f.AssociateContext = [](platform::WindowHandle w, DUIInputContext c) -> DUIInputContext {
        return g_AssociateContext(Hwnd(w), Himc(c));
      };
    if (Resolve(g_Imm, g_GetOpenStatus, "ImmGetOpenStatus"))
      f.GetOpenStatus = [](DUIInputContext c) { return g_GetOpenStatus(Himc(c)) != FALSE; };
    if (Resolve(g_Imm, g_GetConversionStatus, "ImmGetConversionStatus"))
      f.GetConversionStatus = [](DUIInputContext c, std::uint32_t* conversion, std::uint32_t* sentence) {
        DWORD a = 0, b = 0;
        const bool ok = g_GetConversionStatus(Himc(c), &a, &b) != FALSE;
        *conversion = a;
        *sentence = b;
        return ok;
      };
    if (Resolve(g_Imm, g_GetImeFileName, "ImmGetIMEFileNameA"))
      f.GetImeFileName = [](DUIKeyboardLayout layout, char* name, std::uint32_t capacity) {
        return static_cast<std::uint32_t>(g_GetImeFileName(reinterpret_cast<HKL>(layout), name, capacity));
      };
    if (Resolve(g_Imm, g_NotifyIme, "ImmNotifyIME"))
      f.NotifyIme = [](DUIInputContext c, std::uint32_t action, std::uint32_t index, std::uint32_t value) {
        return g_NotifyIme(Himc(c), action, index, value) != FALSE;
      };
    if (Resolve(g_Imm, g_IsIme, "ImmIsIME"))
      f.IsIme = [](DUIKeyboardLayout layout) { return g_IsIme(reinterpret_cast<HKL>(layout)) != FALSE; };
    if (Resolve(g_Imm, g_DisableTextFrameService, "ImmDisableTextFrameService"))
      f.DisableTextFrameService = [](std::uint32_t thread) {
        return g_DisableTextFrameService(thread) != FALSE;
      };
    if (Resolve(g_Imm, g_GetCompositionString, "ImmGetCompositionStringW"))
      f.GetCompositionString = [](DUIInputContext c, std::uint32_t index, void* buffer, std::uint32_t bytes) {
        return static_cast<std::int32_t>(g_GetCompositionString(Himc(c), index, buffer, bytes));
      };
    if (Resolve(g_Imm, g_GetCandidateList, "ImmGetCandidateListW"))
      f.GetCandidateList = [](DUIInputContext c, std::uint32_t index, void* buffer, std::uint32_t bytes) {
        return static_cast<std::uint32_t>(
            g_GetCandidateList(Himc(c), index, static_cast<LPCANDIDATELIST>(buffer), bytes));
      };
  }
  if (g_Version == nullptr) g_Version = LoadFromSystemFolder("version.dll");
  if (g_Version != nullptr) {
    Resolve(g_Version, g_VerQueryValue, "VerQueryValueA");
    Resolve(g_Version, g_GetFileVersionInfo, "GetFileVersionInfoA");
    Resolve(g_Version, g_GetFileVersionInfoSize, "GetFileVersionInfoSizeA");
    f.GetFileVersion = FileVersion;
  }
  return g_Imm != nullptr;
}

void DUIImeUnloadPlatformLibraries() {
  for (HMODULE* module : {&g_Imm, &g_ImeModule, &g_Version}) {
    if (*module != nullptr) FreeLibrary(*module);
    *module = nullptr;
  }
  g_GetReadingString = nullptr;
  g_ShowReadingWindow = nullptr;
  g_VerQueryValue = nullptr;
  g_GetFileVersionInfo = nullptr;
  g_GetFileVersionInfoSize = nullptr;
}

bool DUIImeLoadPlatformImeModule(DUIImeFunctions& f, const char* fileName) {
  if (g_ImeModule != nullptr) FreeLibrary(g_ImeModule);
  g_GetReadingString = nullptr;
  g_ShowReadingWindow = nullptr;
  // Only a plain file name is looked for, and only in the system folder.
  if (std::strpbrk(fileName, "\\/:") != nullptr) return false;
  g_ImeModule = LoadFromSystemFolder(fileName);
  if (g_ImeModule == nullptr) return false;
  if (Resolve(g_ImeModule, g_GetReadingString, "GetReadingString"))
    f.GetReadingString = [](DUIInputContext c, std::uint32_t capacity, char16_t* text, std::int32_t* error,
                            bool* vertical, std::uint32_t* maxLength) {
      INT err = 0;
      BOOL vert = FALSE;
      UINT max = 0;
      const UINT n = g_GetReadingString(Himc(c), capacity, reinterpret_cast<LPWSTR>(text), &err, &vert, &max);
      if (error != nullptr) *error = err;
      if (vertical != nullptr) *vertical = vert != FALSE;
      if (maxLength != nullptr) *maxLength = max;
      return static_cast<std::uint32_t>(n);
    };
  if (Resolve(g_ImeModule, g_ShowReadingWindow, "ShowReadingWindow"))
    f.ShowReadingWindow = [](DUIInputContext c, bool show) {
      return g_ShowReadingWindow(Himc(c), show) != FALSE;
    };
  return true;
}
