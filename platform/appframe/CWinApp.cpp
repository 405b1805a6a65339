#include "platform/appframe/CWinApp.h"

#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace platform::appframe {

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Main() { return Start(platform::CommandLine(), platform::ExecutablePath()); }

int CWinApp::Start(std::u16string_view commandLine, std::string_view moduleFileName) {
  commandLine_.assign(commandLine);
  moduleFileName_.assign(moduleFileName);
  InitInstance();
  return ExitInstance();
}

}  // namespace platform::appframe
