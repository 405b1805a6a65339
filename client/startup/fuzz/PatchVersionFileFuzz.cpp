// The installation's version file as the client's start-up reads it, and
// its rewrite into memory-only text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/startup/PatchVersionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PatchVersionFile file;
  file.ReadText(std::string_view(reinterpret_cast<const char*>(data), size), "/install");
  if (file.Version() == 0 && !file.VersionText().empty()) return 1;
  file.SetVersion(file.Version() / 2);
  return 0;
}
