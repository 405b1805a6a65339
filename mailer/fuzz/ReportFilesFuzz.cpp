// The version and position files of a failed client are read into the error
// report. The input is both files, split at its first zero byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mailer/ErrorReport.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string base =
      platform::TempDirectory() + "/vm-mailer-fuzz-" + std::to_string(platform::CurrentProcessId());
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view version = input.substr(0, split);
  const std::string_view position =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  const std::string versionPath = base + "-Patch.dat";
  const std::string positionPath = base + "-pd.dat";
  platform::WriteWholeFile(versionPath, version.data(), version.size());
  platform::WriteWholeFile(positionPath, position.data(), position.size());

  ErrorReport report(ErrorReport::kTitle);
  report.AddVersionFile(versionPath);
  report.AddPositionFile(positionPath);
  if (report.Text().size() > ErrorReport::kMaxLength) std::abort();
  if (report.Text().rfind("Verimonde Error Report", 0) != 0) std::abort();

  platform::RemoveFile(versionPath);
  platform::RemoveFile(positionPath);
  return 0;
}
