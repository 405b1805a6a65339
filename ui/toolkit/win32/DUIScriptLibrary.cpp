// Uniscribe, loaded by full path from the system folder once per process.
#include "ui/toolkit/DUIScriptLibrary.h"

#include <windows.h>
#include <usp10.h>

#include <cstring>

namespace {

using ApplyDigitSubstitutionFn = HRESULT(WINAPI*)(const SCRIPT_DIGITSUBSTITUTE*, SCRIPT_CONTROL*,
                                                  SCRIPT_STATE*);
using StringAnalyseFn = HRESULT(WINAPI*)(HDC, const void*, int, int, int, DWORD, int, SCRIPT_CONTROL*,
                                         SCRIPT_STATE*, const int*, SCRIPT_TABDEF*, const BYTE*,
                                         SCRIPT_STRING_ANALYSIS*);
using StringCPtoXFn = HRESULT(WINAPI*)(SCRIPT_STRING_ANALYSIS, int, BOOL, int*);
using StringFreeFn = HRESULT(WINAPI*)(SCRIPT_STRING_ANALYSIS*);
using LogAttrFn = const SCRIPT_LOGATTR*(WINAPI*)(SCRIPT_STRING_ANALYSIS);
using OutCharsFn = const int*(WINAPI*)(SCRIPT_STRING_ANALYSIS);

HMODULE g_Module = nullptr;
ApplyDigitSubstitutionFn g_Digits = nullptr;
StringAnalyseFn g_Analyse = nullptr;
StringCPtoXFn g_CPtoX = nullptr;
StringFreeFn g_Free = nullptr;
LogAttrFn g_LogAttr = nullptr;
OutCharsFn g_OutChars = nullptr;

static_assert(sizeof(SCRIPT_CONTROL) == 4 && sizeof(SCRIPT_STATE) == 2 && sizeof(SCRIPT_LOGATTR) == 1);

void ToNative(const DUIScriptControl& from, SCRIPT_CONTROL& control, SCRIPT_STATE& state) {
  std::memcpy(&control, &from.control, sizeof(control));
  std::memcpy(&state, &from.state, sizeof(state));
}

DUIResult Digits(DUIScriptControl* out) {
  SCRIPT_CONTROL control = {};
  SCRIPT_STATE state = {};
  ToNative(*out, control, state);
  const HRESULT hr = g_Digits(nullptr, &control, &state);
  std::memcpy(&out->control, &control, sizeof(control));
  std::memcpy(&out->state, &state, sizeof(state));
  return hr;
}

DUIResult Analyse(void* dc, const char16_t* text, int length, int glyphs, const DUIScriptControl* in,
                  void** analysis) {
  SCRIPT_CONTROL control = {};
  SCRIPT_STATE state = {};
  if (in != nullptr) ToNative(*in, control, state);
  SCRIPT_STRING_ANALYSIS result = nullptr;
  const HRESULT hr = g_Analyse(static_cast<HDC>(dc), text, length, glyphs, -1,
                               SSA_LINK | SSA_GLYPHS | SSA_BREAK | SSA_FALLBACK, 0, &control, &state, nullptr,
                               nullptr, nullptr, &result);
  *analysis = result;
  return hr;
}

DUIResult CPtoX(void* analysis, int position, bool trailing, int* x) {
  return g_CPtoX(static_cast<SCRIPT_STRING_ANALYSIS>(analysis), position, trailing ? TRUE : FALSE, x);
}

DUIResult Free(void** analysis) {
  SCRIPT_STRING_ANALYSIS handle = *analysis;
  const HRESULT hr = g_Free(&handle);
  *analysis = handle;
  return hr;
}

const std::uint8_t* LogAttr(void* analysis) {
  return reinterpret_cast<const std::uint8_t*>(g_LogAttr(static_cast<SCRIPT_STRING_ANALYSIS>(analysis)));
}

const int* OutChars(void* analysis) { return g_OutChars(static_cast<SCRIPT_STRING_ANALYSIS>(analysis)); }

template <class T>
bool Resolve(T& target, const char* name) {
  target = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(g_Module, name)));
  return target != nullptr;
}

}  // namespace

void DUILoadScriptLibrary() {
  if (g_Module != nullptr) return;
  wchar_t path[MAX_PATH + 1] = {};
  const UINT length = GetSystemDirectoryW(path, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return;
  static const wchar_t kName[] = L"\\usp10.dll";
  if (length + wcslen(kName) > MAX_PATH) return;
  wcscat(path, kName);
  g_Module = LoadLibraryW(path);
  if (g_Module == nullptr) return;
  DUIScriptFunctions& functions = DUIScript();
  if (Resolve(g_Digits, "ScriptApplyDigitSubstitution")) functions.ApplyDigitSubstitution = Digits;
  if (Resolve(g_Analyse, "ScriptStringAnalyse")) functions.StringAnalyse = Analyse;
  if (Resolve(g_CPtoX, "ScriptStringCPtoX")) functions.StringCPtoX = CPtoX;
  if (Resolve(g_Free, "ScriptStringFree")) functions.StringFree = Free;
  if (Resolve(g_LogAttr, "ScriptString_pLogAttr")) functions.StringLogAttr = LogAttr;
  if (Resolve(g_OutChars, "ScriptString_pcOutChars")) functions.StringOutChars = OutChars;
}

void DUIUnloadScriptLibrary() {
  DUIScript() = DUIScriptFallbacks();
  if (g_Module == nullptr) return;
  FreeLibrary(g_Module);
  g_Module = nullptr;
}

bool DUIScriptLibraryLoaded() { return g_Module != nullptr; }
