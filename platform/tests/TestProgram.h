#pragma once
// Lets a test start this test program again as a child that does one small
// job (see ChildProcess in ProcessTests.cpp) and exits with a code.
#include <string>
#include <vector>

namespace platform::test {

// Full path of the running test program.
std::string TestProgramPath();

// This program's arguments as the system parsed them for it (POSIX: argv;
// Windows: the shell's CommandLineToArgvW), program name first.
std::vector<std::string> SystemArguments();

// A command line that re-runs this program in child mode `mode` with the
// extra arguments (each passed as one argument).
std::string ChildCommandLine(const std::string& mode, const std::vector<std::string>& arguments = {});

}  // namespace platform::test
