#pragma once
// The application object of a Windows program without a main window: the
// program derives from CWinApp, does its work in InitInstance and ends.
//
// Start-up order is the usual one for such programs: the object learns the
// whole command line and the full path of its program file, InitInstance
// runs, and ExitInstance gives the exit code. The programs built on this
// layer open no window, so there is no message loop: whether InitInstance
// succeeds or not, the application ends right after it.
#include <string>
#include <string_view>

namespace platform::appframe {

class CWinApp {
 public:
  CWinApp() = default;
  virtual ~CWinApp() = default;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The program's work. The result says whether the application initialised
  // (true) or should end at once (false); both end the application here.
  virtual bool InitInstance() = 0;
  // Called last; its result is the process exit code.
  virtual int ExitInstance();

  // Runs the application for this process: the command line and program file
  // are the process's own.
  int Main();
  // Runs the application with the given start-up values: `commandLine` is the
  // whole line, program name first; `moduleFileName` the full path of the
  // program file.
  int Start(std::u16string_view commandLine, std::string_view moduleFileName);

  const std::u16string& CommandLine() const { return commandLine_; }
  const std::string& ModuleFileName() const { return moduleFileName_; }

 private:
  std::u16string commandLine_;
  std::string moduleFileName_;
};

}  // namespace platform::appframe
