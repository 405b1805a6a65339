#include "game/map/win32/MapListBox.h"

#include "game/map/cltMapManager.h"
#include "platform/win32/WideText.h"

bool MapListBox::Fill(const cltMapManager& maps, HWND dialog, int controlId, bool listAll,
                      int (*countOnMap)(int table, int mapIndex)) {
  MapListBox box(dialog, controlId);
  return maps.FillMapListBox(box, listAll, countOnMap);
}

bool MapListBox::GetSelectedData(std::intptr_t* data) {
  const LRESULT item = ::SendDlgItemMessageW(dialog_, controlId_, LB_GETCURSEL, 0, 0);
  if (item == LB_ERR) return false;
  *data = static_cast<std::intptr_t>(
      ::SendDlgItemMessageW(dialog_, controlId_, LB_GETITEMDATA, static_cast<WPARAM>(item), 0));
  return true;
}

void MapListBox::Reset() { ::SendDlgItemMessageW(dialog_, controlId_, LB_RESETCONTENT, 0, 0); }

void MapListBox::Add(const char16_t* text, std::intptr_t data) {
  const LRESULT item =
      ::SendDlgItemMessageW(dialog_, controlId_, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(platform::AsWide(text != nullptr ? text : u"")));
  if (item >= 0) ::SendDlgItemMessageW(dialog_, controlId_, LB_SETITEMDATA, static_cast<WPARAM>(item), data);
}

bool MapListBox::SelectData(std::intptr_t data) {
  const LRESULT count = ::SendDlgItemMessageW(dialog_, controlId_, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    if (::SendDlgItemMessageW(dialog_, controlId_, LB_GETITEMDATA, static_cast<WPARAM>(i), 0) == data) {
      ::SendDlgItemMessageW(dialog_, controlId_, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
      return true;
    }
  }
  return false;
}
