#include "ui/controls/CDUIComboBox.h"

CDUIComboBox::CDUIComboBox(CDUIDialog* dialog) : CDUIButton(dialog) {
  m_Type = kDUIComboBox;
  m_pDialog = dialog;
}

void CDUIComboBox::SetDropHeight(int height) {
  m_nDropHeight = height;
  UpdateRects();
}
