#pragma once
// The launcher's exception log and the one-time repair of installations
// whose switch from the lite to the full version left files out of the file
// list: when the patch delivered the request file and the repair has not
// run yet, the installed version goes back to the lite version so that the
// next patch run fetches everything again.
#include <cstdarg>
#include <string>
#include <string_view>

#include "launcher/config/PatchState.h"
#include "support/NLogFileA.h"

namespace VerimondeRunException {

constexpr const char16_t* kRequestFile = u"VerimondeRun.Exception.FullFileOmission";
constexpr const char16_t* kDoneFile = u"VerimondeRun.Exception.FullFileOmission.Checked";

// "Log Files\VerimondeRunException.log" below the launcher's folder, opened
// unbuffered for appending.
class LogFile : public NLogFileA {
 public:
  explicit LogFile(std::u16string_view launcherFolder);
};

// A stamped line with CR LF in the log (when open) and the text on the
// debugger output. Texts are UTF-8 here and written in the system code page.
void LogException(LogFile& log, std::string_view text);
void LogExceptionFormat(LogFile& log, const char* format, ...);

// The comment block written into both marker files.
std::string CommentBlock();

// The repair, once per installation. `state` is the loaded state file
// (saved to its own path when the version changes); `lite` the registry's
// lite flag.
void FullFileOmissionCheck(std::u16string_view launcherFolder, PatchState& state, bool lite);

}  // namespace VerimondeRunException
