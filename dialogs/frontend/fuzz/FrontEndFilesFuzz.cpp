// Feeds the front-end windows' files: byte 0 picks the reader (0 the web
// address list, 1 the site table, 2 the soft-keyboard layouts, 3 the
// remembered account and site files); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/CFSoftKeyboardDlg.h"
#include "dialogs/frontend/cltURLInfo.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    const std::string path =
        platform::TempDirectory() + "/vm_frontend_fuzz_" + std::to_string(platform::CurrentProcessId());
    platform::MakeDirectories(path + "/Config");
    platform::MakeDirectories(path + "/RegistSite");
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The overflow box of the address list is recorded; the log is not kept.
  platform::ClearMessageBoxLog();
  const std::uint8_t* file = data + 1;
  const std::size_t length = size - 1;
  switch (data[0] % 4) {
    case 0: {
      cltURLInfo urls;
      urls.SetOpener([](const std::string&, std::int32_t) -> std::intptr_t { return 0; });
      urls.LoadTable(file, length);
      for (int i = -1; i <= cltURLInfo::kEntries; ++i) urls.OpenURL(i, 1);
      break;
    }
    case 1: {
      CFLoginDlg login(u"/nonexistent-folder");
      login.LoadSites(file, length);
      login.Create();
      for (int p = -1; p < 12; ++p) {
        login.SelectSitePosition(p);
        login.OnEvent(CFLoginDlg::kSiteBox, 0x0201);
      }
      break;
    }
    case 2: {
      CFSoftKeyboardDlg keyboard;
      if (keyboard.LoadTable(file, length)) {
        for (int i = -1; i <= keyboard.GetLayoutCount(); ++i) keyboard.ShowLayout(i);
        for (int k = 0; k < CFSoftKeyboardDlg::kKeyCount; ++k) (void)keyboard.GetKey(k);
      }
      break;
    }
    default: {
      // The first half is "CheckLog.dat", the rest "Log.Dat".
      const std::size_t half = length / 2;
      platform::WriteWholeFile(Folder() + "/Config/CheckLog.dat", file, half);
      platform::WriteWholeFile(Folder() + "/Config/Log.Dat", file + half, length - half);
      std::u16string folder(Folder().begin(), Folder().end());
      CFLoginDlg login(folder);
      login.Create();
      login.ShowLoginMessage(nullptr, false);
      break;
    }
  }
  return 0;
}
