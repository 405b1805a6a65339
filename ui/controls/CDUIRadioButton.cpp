#include "ui/controls/CDUIRadioButton.h"

#include "ui/toolkit/CDUIDialog.h"

CDUIRadioButton::CDUIRadioButton(CDUIDialog* dialog) : CDUICheckBox(dialog) {
  m_Type = kDUIRadioButton;
  m_pDialog = dialog;
}

void CDUIRadioButton::SetCheckedInternal(bool checked, bool clearGroup, bool fromInput) {
  if (checked && clearGroup && m_pDialog != nullptr) m_pDialog->ClearRadioButtonGroup(m_nButtonGroup);
  m_bChecked = checked;
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventRadioButtonChanged, fromInput, this);
}
