// Fuzz target: the launcher's configuration tables (PatchInfo.ndt and
// PatchInfoURL.ndt, ServerIP.ndt, LanguageSelect.ndt, Graphics.ndt). The
// first byte chooses the table; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "launcher/config/GraphicsVersions.h"
#include "launcher/config/LauncherConfig.h"
#include "support/NDataTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int which = data[0] % 4;
  NDataTable table;
  table.OpenMemory(data + 1, size - 1);
  auto config = std::make_unique<LauncherConfig>();
  switch (which) {
    case 0: {
      config->ReadPatchInfo(table);
      // What was read is written and read back unchanged.
      const std::u16string text = config->SerializePatchInfo();
      auto again = std::make_unique<LauncherConfig>();
      NDataTable written;
      written.OpenMemory(text.data(), text.size() * sizeof(char16_t));
      again->ReadPatchInfo(written);
      if (again->SerializePatchInfo() != text) std::abort();
      break;
    }
    case 1:
      config->ReadServerList(table);
      if (config->serverCount < 0 || config->serverCount > LauncherConfig::kMaxServers) std::abort();
      break;
    case 2:
      config->ReadLanguageSelect(table);
      if (config->languageCount < 0 || config->languageCount > LauncherConfig::kMaxLanguages) {
        std::abort();
      }
      break;
    default: {
      GraphicsVersions versions;
      versions.Read(table);
      break;
    }
  }
  return 0;
}
