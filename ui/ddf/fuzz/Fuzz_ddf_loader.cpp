// Fuzz target: dialog descriptions (.ddf) read from a file, their records,
// and building a top-level dialog, a child dialog and every control of the
// file from them, with the toolkit's services standing in memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "ui/ddf/CDUIDdfLoader.h"
#include "ui/tests/DUITestDoubles.h"
#include "ui/toolkit/CDUIDialog.h"

namespace {
const std::string& InputPath() {
  static const std::string path =
      platform::TempDirectory() + "/fuzz_ddf_loader_" + std::to_string(platform::CurrentProcessId()) + ".ddf";
  return path;
}

void BindEveryRecord(CDUIDdfLoader& loader) {
  for (int j = 0; j < loader.GetRecordCount(); ++j) {
    CDUIControl* member = nullptr;
    loader.BindControl(&member, 100 + j, nullptr, j);
    loader.BindControl(&member, 300 + j, loader.GetRecord(j)->m_szName);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!platform::WriteWholeFile(InputPath(), data, size)) return 0;
  DUITestServices services;

  CDUIDdfLoader loader;
  loader.Load(platform::Utf8ToUtf16(InputPath()).c_str());
  // The first record, as a window places itself after creation.
  if (const CDUIDdfRecord* first = loader.GetRecord(0)) {
    volatile int x = first->m_x;
    (void)x;
  }
  for (int i = 0; i < loader.GetRecordCount(); ++i) {
    const CDUIDdfRecord* record = loader.GetRecord(i);
    if (record->m_nKind != kDdfDialog) continue;
    auto* dialog = new CDUIDialog();
    if (loader.CreateDialog(dialog, 7, record->m_szName, nullptr, 0, 0)) {
      BindEveryRecord(loader);
      auto* child = new CDUIDialog();
      if (loader.CreateChildDialog(child, 8, record->m_szName, nullptr, dialog, 0))
        BindEveryRecord(loader);
      else
        delete child;
      // Input over the built window, then its end (the child goes with it).
      dialog->MsgProc(nullptr, platform::wm::MouseMove, 0, (20 << 16) | 30, 7);
      dialog->Refresh();
    }
    delete dialog;
    break;
  }
  services.manager.ClearDialog(8);
  return 0;
}
