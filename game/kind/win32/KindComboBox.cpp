#include "game/kind/win32/KindComboBox.h"

#include "game/kind/cltKindInfoSet.h"
#include "platform/win32/WideText.h"

void KindComboBox::Fill(const cltKindInfoSet& kinds, HWND dialog, int controlId) {
  KindComboBox box(dialog, controlId);
  kinds.FillKindComboBox(box);
}

void KindComboBox::Reset() { ::SendDlgItemMessageW(dialog_, controlId_, CB_RESETCONTENT, 0, 0); }

void KindComboBox::Add(const char16_t* name, int kind) {
  const LRESULT item =
      ::SendDlgItemMessageW(dialog_, controlId_, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(platform::AsWide(name != nullptr ? name : u"")));
  if (item >= 0) ::SendDlgItemMessageW(dialog_, controlId_, CB_SETITEMDATA, static_cast<WPARAM>(item), kind);
}
