#include "ui/controls/CDUICheckBox.h"

#include "ui/toolkit/CDUIDialog.h"

CDUICheckBox::CDUICheckBox(CDUIDialog* dialog) : CDUIButton(dialog) {
  m_Type = kDUICheckBox;
  m_pDialog = dialog;
}

void CDUICheckBox::SetCheckedInternal(bool checked, bool fromInput) {
  m_bChecked = checked;
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventCheckBoxChanged, fromInput, this);
}
