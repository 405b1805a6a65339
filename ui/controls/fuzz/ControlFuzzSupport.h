#pragma once
// What the control fuzz targets share: the service doubles, the shared
// renderer on the recording device with the real dialog look, an emoticon
// table with animated and still entries, the icon sheets and one dialog.
// Inputs are read as UTF-16 (little-endian pairs of bytes) after a first
// byte of options.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/NDataTable.h"
#include "ui/services/CDUIEmoticonTable.h"
#include "ui/services/CDUIIconSheets.h"
#include "ui/tests/DUITestDoubles.h"
#include "ui/toolkit/CDUIDialogLook.h"
#include "ui/toolkit/CDUIDialogResourceManager.h"
#include "ui/toolkit/CDUIRecordingDrawDevice.h"

struct ControlFuzzWorld {
  ControlFuzzWorld() : sheets(&rm, nullptr) {
    DUIServices::s_pLook = &look;
    device.MeasureTrailingBlanks(false);
    device.KeepContentOnly(true);
    rm.SetIconSheets(&sheets);
    rm.OnCreateDevice(&device, nullptr);
    rm.SetReady(true);
    const std::u16string text =
        u"\uFEFF<data>\r\n"
        u"shortcut\ttag\tflag\td0\td1\td2\td3\td4\tdesc\r\n"
        u":)\t{E105}\t1\t100\t110\t120\t130\t140\tsmile\r\n"
        u":(\t{E012}\t0\t1\t1\t1\t1\t1\tsad\r\n"
        u";;\t{E1\t0\t1\t1\t1\t1\t1\tcut tag\r\n"
        u"<end>\r\n";
    std::vector<std::uint8_t> bytes;
    for (char16_t c : text) {
      bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    NDataTable file;
    if (file.OpenMemory(bytes.data(), bytes.size())) emoticons.LoadTable(file);
    rm.SetEmoticonTable(&emoticons);
    rm.CreateTooltip();
    dialog.Init(&rm, true);
    dialog.Setup(9, kDUIDialogNormal, nullptr, nullptr, u"", 0, 40, 30, 600, 400, 0, 0, 0, 0, false, false,
                 false, 255, 0);
  }
  ~ControlFuzzWorld() { DUIServices::s_pLook = nullptr; }

  // Everything drawn since the last call is forgotten.
  void Forget() { device.calls.clear(); }
  // The dialog's last control goes, with every pointer to it.
  void DropLast() {
    const int last = dialog.m_Controls.GetSize() - 1;
    CDUIControl* control = dialog.m_Controls.GetAt(last);
    if (control == nullptr) return;
    dialog.m_Controls.RemoveAt(last);
    if (dialog.m_pControlMouseOver == control) dialog.m_pControlMouseOver = nullptr;
    if (CDUIDialog::GetFocusControl() == control) CDUIDialog::SetFocusControl(nullptr);
    rm.HideTooltip();
    delete control;
  }

  DUITestServices services;
  CDUIDialogLook look;
  CDUIRecordingDrawDevice device;
  CDUIDialogResourceManager rm;
  CDUIIconSheets sheets;
  CDUIEmoticonTable emoticons;
  CDUIDialog dialog;
};

inline ControlFuzzWorld& FuzzWorld() {
  static ControlFuzzWorld world;
  return world;
}

// The UTF-16 text after the first byte, at most `limit` units.
inline std::u16string FuzzText(const std::uint8_t* data, std::size_t size, std::size_t limit) {
  std::u16string text;
  for (std::size_t i = 1; i + 1 < size && text.size() < limit; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  return text;
}
