// Win32 processes: CreateProcessW, GetCommandLineW and ShellExecuteW.
#include "platform/Process.h"

#include <windows.h>
#include <shellapi.h>

#include <mutex>
#include <vector>

#include "platform/win32/WideText.h"

namespace platform {
namespace {

class Win32Process final : public Process {
 public:
  Win32Process(HANDLE handle, DWORD id) : handle_(handle), id_(id) {}
  ~Win32Process() override { ::CloseHandle(handle_); }

  bool Wait(std::uint32_t timeoutMs) override {
    return ::WaitForSingleObject(handle_, timeoutMs == kInfinite ? INFINITE : timeoutMs) == WAIT_OBJECT_0;
  }

  bool ExitCode(std::uint32_t& code) const override {
    // STILL_ACTIVE is also a possible exit code, so ask the handle first.
    if (::WaitForSingleObject(handle_, 0) != WAIT_OBJECT_0) return false;
    DWORD exitCode = 0;
    if (!::GetExitCodeProcess(handle_, &exitCode)) return false;
    code = exitCode;
    return true;
  }

  bool Terminate(std::uint32_t code) override {
    if (::WaitForSingleObject(handle_, 0) == WAIT_OBJECT_0) return false;
    return ::TerminateProcess(handle_, code) != FALSE;
  }

  std::uint32_t Id() const override { return id_; }

 private:
  HANDLE handle_;
  DWORD id_;
};

std::mutex gCommandLineMutex;
bool gCommandLineSet = false;
std::u16string gCommandLine;

}  // namespace

std::unique_ptr<Process> Process::Start(std::string_view program, std::string_view commandLine,
                                        std::string_view workDir) {
  if (program.empty() && commandLine.empty()) return nullptr;
  const std::wstring application = WideFromUtf8(program);
  // CreateProcessW may write into the command line, so it gets its own copy.
  std::wstring line = commandLine.empty()
                          ? WideFromUtf8(JoinCommandLine(std::vector<std::string>{std::string(program)}))
                          : WideFromUtf8(commandLine);
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(L'\0');
  const std::wstring folder = WideFromUtf8(workDir);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(application.empty() ? nullptr : application.c_str(), buffer.data(), nullptr, nullptr,
                        FALSE, 0, nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    return nullptr;
  }
  ::CloseHandle(info.hThread);
  return std::make_unique<Win32Process>(info.hProcess, info.dwProcessId);
}

std::uint32_t CurrentProcessId() { return ::GetCurrentProcessId(); }

std::u16string CommandLine() {
  {
    std::lock_guard<std::mutex> lock(gCommandLineMutex);
    if (gCommandLineSet) return gCommandLine;
  }
  return std::u16string(FromWide(::GetCommandLineW()));
}

void SetCommandLine(std::u16string_view commandLine) {
  std::lock_guard<std::mutex> lock(gCommandLineMutex);
  gCommandLine.assign(commandLine);
  gCommandLineSet = true;
}

bool ShellOpen(std::string_view target) {
  if (target.empty()) return false;
  const std::wstring wide = WideFromUtf8(target);
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;  // values up to 32 are errors
}

}  // namespace platform
