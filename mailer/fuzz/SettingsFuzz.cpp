// The mailer's settings file "ReportMailer.conf".
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mailer/MailerSettings.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      platform::TempDirectory() + "/vm-mailer-fuzz-" + std::to_string(platform::CurrentProcessId()) + ".conf";
  platform::WriteWholeFile(path, data, size);
  MailerSettings settings;
  std::string problem;
  const bool loaded = settings.Load(path, problem);
  // Usable settings always name a server, a port and a six-digit start code;
  // refused ones always say why.
  if (loaded && (settings.server.empty() || settings.port == 0 || settings.startCode.size() != 6 ||
                 settings.loginPassword.empty() || !problem.empty())) {
    std::abort();
  }
  if (!loaded && problem.empty()) std::abort();
  platform::RemoveFile(path);
  return 0;
}
