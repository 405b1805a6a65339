#include "ui/controls/CDUIListBox.h"

CDUIListBox::CDUIListBox(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIListBox;
  m_pDialog = dialog;
}

void CDUIListBox::SetListSetting(std::int16_t value) {
  m_nListSetting = value;
  UpdateRects();
}
