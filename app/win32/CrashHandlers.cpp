// The crash handlers on Windows: DbgHelp's MiniDumpWriteDump, loaded when a
// crash happens. Everything works on fixed buffers on the stack.
#include "app/CrashHandlers.h"

#include <windows.h>
// DbgHelp after windows.h.
#include <dbghelp.h>

#include <cstdlib>
#include <cwchar>
#include <exception>

#include "app/CrashDumpRules.h"

namespace {

using MiniDumpWriteDumpFunction = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE,
                                                PMINIDUMP_EXCEPTION_INFORMATION,
                                                PMINIDUMP_USER_STREAM_INFORMATION,
                                                PMINIDUMP_CALLBACK_INFORMATION);

using PureCallHandler = void(__cdecl*)();
PureCallHandler g_pureCallHandler = nullptr;

const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

// "<program folder>\<name>"; false when it does not fit in MAX_PATH.
bool ProgramFilePath(const wchar_t* name, wchar_t (&path)[MAX_PATH]) {
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  std::size_t folder = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (path[i] == L'\\' || path[i] == L'/') folder = i + 1;
  }
  const std::size_t nameLength = std::wcslen(name);
  if (folder + nameLength >= MAX_PATH) return false;
  std::wmemcpy(path + folder, name, nameLength + 1);
  return true;
}

// Reads the start of a file next to the program; 0 bytes when it is missing.
std::size_t ReadProgramFile(const wchar_t* name, char* buffer, std::size_t size) {
  wchar_t path[MAX_PATH];
  if (!ProgramFilePath(name, path)) return 0;
  const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD read = 0;
  if (!ReadFile(file, buffer, static_cast<DWORD>(size), &read, nullptr)) read = 0;
  CloseHandle(file);
  return read;
}

CrashGameMode ReadCrashGameMode() {
  char text[1024];
  const std::size_t length = ReadProgramFile(Wide(kCrashGameModeFile), text, sizeof(text));
  return ScanCrashGameMode(text, length);
}

// The debug-help library of the program folder, else the system's.
MiniDumpWriteDumpFunction LoadMiniDumpWriter() {
  HMODULE library = nullptr;
  wchar_t path[MAX_PATH];
  if (ProgramFilePath(L"DBGHELP.DLL", path)) library = LoadLibraryW(path);
  if (library == nullptr) library = LoadLibraryW(L"DBGHELP.DLL");
  if (library == nullptr) return nullptr;
  return reinterpret_cast<MiniDumpWriteDumpFunction>(
      reinterpret_cast<void*>(GetProcAddress(library, "MiniDumpWriteDump")));
}

// Replaces the file next to the program with a dump of this process; false
// when the file cannot be created.
bool WriteDump(MiniDumpWriteDumpFunction write, const char16_t* name, MINIDUMP_TYPE type,
               EXCEPTION_POINTERS* exception) {
  wchar_t path[MAX_PATH];
  if (!ProgramFilePath(Wide(name), path)) return false;
  const HANDLE file = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  MINIDUMP_EXCEPTION_INFORMATION information = {};
  information.ThreadId = GetCurrentThreadId();
  information.ExceptionPointers = exception;
  information.ClientPointers = FALSE;
  write(GetCurrentProcess(), GetCurrentProcessId(), file, type, exception != nullptr ? &information : nullptr,
        nullptr, nullptr);
  CloseHandle(file);
  return true;
}

LONG WINAPI CrashDumpFilter(EXCEPTION_POINTERS* exception) {
  const CrashGameMode mode = ReadCrashGameMode();
  int grade = 0;
  if (NeedsHeroGrade(mode)) {
    char text[1024];
    const std::size_t length = ReadProgramFile(Wide(kHeroRecordFile), text, sizeof(text));
    grade = ScanHeroGrade(text, length);
  }
  const MiniDumpWriteDumpFunction write = LoadMiniDumpWriter();
  if (write == nullptr) return EXCEPTION_CONTINUE_SEARCH;
  if (!WriteDump(write, kCrashDumpFile, MiniDumpNormal, exception)) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  if (WantsFullDump(mode, grade)) {
    MessageBoxW(nullptr, L"에러관련 풀덤프를 생성합니다.", L"풀덤프만들기", MB_OK);
    WriteDump(write, kFullCrashDumpFile, MiniDumpWithFullMemory, exception);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

void __cdecl PureCallDumpHandler() {
  ReadCrashGameMode();  // read as the filter does; the pure-call dump does not depend on it
  const MiniDumpWriteDumpFunction write = LoadMiniDumpWriter();
  if (write == nullptr) return;
  WriteDump(write, kPureCallDumpFile, MiniDumpNormal, nullptr);
}

}  // namespace

// GCC's code calls this for a pure virtual function (the C runtime's
// _purecall serves only code of Microsoft's compiler): run the installed
// handler as _purecall does, then end the program.
extern "C" void __cxa_pure_virtual() {
  if (g_pureCallHandler != nullptr) g_pureCallHandler();
  std::terminate();
}

void InstallPureCallHandler() {
  g_pureCallHandler = &PureCallDumpHandler;
  _set_purecall_handler(&PureCallDumpHandler);
}

void InstallCrashDumpFilter() { SetUnhandledExceptionFilter(&CrashDumpFilter); }
