// Runs the crash program under the emulator and checks the dumps that the
// crash handlers leave next to it.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/tests/win32/WineTestPaths.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The Unix folder of the crash program as drive Z: shows it.
std::wstring CrashDir() { return winetest::OnDriveZ(VM_CRASH_DIR); }

std::wstring InDir(const wchar_t* name) { return CrashDir() + L"\\" + name; }

void WriteText(const std::wstring& path, const char* text) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, text, static_cast<DWORD>(strlen(text)), &written, nullptr);
  CloseHandle(file);
}

// The first bytes of a file; empty when it is missing.
std::string Head(const wchar_t* name, size_t count) {
  HANDLE file = CreateFileW(InDir(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes(count, '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(count), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

bool Exists(const wchar_t* name) {
  return GetFileAttributesW(InDir(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// How often the full-dump notice was found and answered.
int g_noticesAnswered = 0;

// Runs the program with one argument; its exit code.
DWORD RunCrashProgram(const wchar_t* how) {
  const std::wstring exe = InDir(winetest::Widen(VM_CRASH_PROGRAM).c_str());
  std::wstring command = L"\"" + exe + L"\" " + how;
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, CrashDir().c_str(),
                      &si, &pi)) {
    ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
    return 0xFFFFFFFFu;
  }
  // The full-dump notice waits for its OK; it is pressed as a player would.
  DWORD wait = WAIT_TIMEOUT;
  // A full-memory dump may take a while under the emulator.
  for (int i = 0; i < 1800 && wait == WAIT_TIMEOUT; ++i) {
    wait = WaitForSingleObject(pi.hProcess, 100);
    HWND notice = FindWindowW(nullptr, L"\uD480\uB364\uD504\uB9CC\uB4E4\uAE30");
    if (notice != nullptr) {
      ++g_noticesAnswered;
      PostMessageW(notice, WM_COMMAND, IDOK, 0);
    }
  }
  EXPECT_EQ(wait, WAIT_OBJECT_0);
  if (wait != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return code;
}

struct CrashCase {
  const char* title;
  const wchar_t* how;
  const char* gameMode;    // null: no GameMode.txt
  const char* heroRecord;  // null: no config\pd.dat
  bool normalDump;
  bool pureDump;
  bool fullDump = false;
};

// Under Wine an unhandled exception ends in Wine's debugger, which would
// show its crash dialog and wait for a click; the program's error mode does
// not stop it (Windows itself honours the program's SEM_NOGPFAULTERRORBOX).
// The dialog is switched off for the run and the setting put back after.
class WineCrashDialogOff {
 public:
  WineCrashDialogOff() {
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\WineDbg", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    DWORD size = sizeof(previous_);
    had_ = RegQueryValueExW(key_, kValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&previous_), &size) ==
           ERROR_SUCCESS;
    const DWORD off = 0;
    RegSetValueExW(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off), sizeof(off));
  }
  ~WineCrashDialogOff() {
    if (key_ == nullptr) return;
    if (had_) {
      RegSetValueExW(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_),
                     sizeof(previous_));
    } else {
      RegDeleteValueW(key_, kValue);
    }
    RegCloseKey(key_);
  }

 private:
  static constexpr const wchar_t* kValue = L"ShowCrashDialog";
  HKEY key_ = nullptr;
  DWORD previous_ = 0;
  bool had_ = false;
};

class CrashDumpTest : public ::testing::TestWithParam<CrashCase> {
 protected:
  static void SetUpTestSuite() { dialogOff_ = new WineCrashDialogOff(); }
  static void TearDownTestSuite() {
    delete dialogOff_;
    dialogOff_ = nullptr;
  }
  static WineCrashDialogOff* dialogOff_;

  void SetUp() override {
    for (const wchar_t* name : {L"Verimonde.log", L"Verimonde_FULL.dmp", L"Verimonde_Pure.log",
                                L"GameMode.txt", L"config\\pd.dat"}) {
      DeleteFileW(InDir(name).c_str());
    }
    CreateDirectoryW(InDir(L"config").c_str(), nullptr);
  }
};

WineCrashDialogOff* CrashDumpTest::dialogOff_ = nullptr;

TEST_P(CrashDumpTest, LeavesTheDumpsOfItsKind) {
  const CrashCase& c = GetParam();
  if (c.gameMode != nullptr) WriteText(InDir(L"GameMode.txt"), c.gameMode);
  if (c.heroRecord != nullptr) WriteText(InDir(L"config\\pd.dat"), c.heroRecord);
  g_noticesAnswered = 0;
  const DWORD code = RunCrashProgram(c.how);
  if (c.normalDump || c.pureDump) {
    EXPECT_NE(code, 0u) << "the program should have ended by its failure";
  } else {
    EXPECT_EQ(code, 0u);
  }
  // A minidump begins with its signature "MDMP".
  EXPECT_EQ(Head(L"Verimonde.log", 4), c.normalDump ? "MDMP" : "");
  EXPECT_EQ(Head(L"Verimonde_Pure.log", 4), c.pureDump ? "MDMP" : "");
  EXPECT_EQ(Head(L"Verimonde_FULL.dmp", 4), c.fullDump ? "MDMP" : "");
  // The notice comes only with the full dump.
  EXPECT_EQ(g_noticesAnswered > 0, c.fullDump);
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashDumpTest,
    ::testing::Values(
        CrashCase{"AccessViolation", L"access", "2 0 0 0", nullptr, true, false},
        CrashCase{"NoGameModeFile", L"access", nullptr, nullptr, true, false},
        // The dump switch is on, but the hero is no developer: no full dump.
        CrashCase{"DumpSwitchGrade99", L"access", "2 0 1 0", "a\nb\nc\nd\n\n99\n", true, false},
        // A developer (grade on the sixth line, after a blank fifth): the
        // notice, then the full dump.
        CrashCase{"DumpSwitchGrade100", L"access", "2 0 1 0", "a\nb\nc\nd\n\n100\n", true, false, true},
        // The same hero without the dump switch: no full dump.
        CrashCase{"NoDumpSwitchGrade100", L"access", "2 0 0 0", "a\nb\nc\nd\n\n100\n", true, false},
        CrashCase{"PureVirtualCall", L"pure", "2 0 0 0", nullptr, false, true},
        CrashCase{"NoCrash", L"none", "2 0 0 0", nullptr, false, false}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.title); });

}  // namespace
