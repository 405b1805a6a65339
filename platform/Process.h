#pragma once
// Starting programs, the process command line and opening documents.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Thread.h"

namespace platform {

class Process {
 public:
  // Starts `program` with a Windows-style command line (the whole line,
  // program name first, quoted as CreateProcess expects). workDir empty:
  // the current folder. Null when the program cannot be started.
  static std::unique_ptr<Process> Start(std::string_view program, std::string_view commandLine,
                                        std::string_view workDir = {});
  virtual ~Process() = default;
  virtual bool Wait(std::uint32_t timeoutMs = kInfinite) = 0;  // true once ended
  virtual bool ExitCode(std::uint32_t& code) const = 0;        // false while running
  virtual bool Terminate(std::uint32_t code) = 0;
  virtual std::uint32_t Id() const = 0;
};

std::uint32_t CurrentProcessId();
// The whole command line of this process (GetCommandLineW on Windows; on
// POSIX the arguments joined with Windows quoting, or what SetCommandLine set).
std::u16string CommandLine();
void SetCommandLine(std::u16string_view commandLine);  // POSIX tests only
// Splits a Windows command line into its arguments by the C runtime's rules
// (the first is the program name, where only quotes are special; then
// 2n backslashes and a quote give n backslashes and open or close a quoted
// part, 2n+1 backslashes and a quote give n backslashes and a quote, and a
// doubled quote inside a quoted part is one quote). An empty line has none.
std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine);
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
// Joins arguments into a command line that splits back into the same ones.
std::u16string JoinCommandLine(const std::vector<std::u16string>& arguments);
std::string JoinCommandLine(const std::vector<std::string>& arguments);
// Opens a document or web address with the system's handler.
bool ShellOpen(std::string_view target);
// The executable file names (no folder) of the running processes; false when
// no snapshot could be taken.
bool RunningProcessNames(std::vector<std::u16string>& names);
// The id of the first running process, in the system's listing order, whose
// executable file name begins with `prefix` (compared without regard to case
// over the prefix's length). On Windows its first visible top-level window is
// restored when minimised and brought to the front; on POSIX windows belong
// to their own process and nothing is shown. 0 when the prefix is empty, no
// process matches or no listing could be taken.
std::uint32_t ActivateRunningProcess(std::u16string_view prefix);

}  // namespace platform
