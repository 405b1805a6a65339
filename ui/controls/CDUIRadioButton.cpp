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

void CDUIRadioButton::OnHotkey() {
  if (m_pDialog != nullptr && DialogTakesKeys()) m_pDialog->RequestFocus(this);
  SetCheckedInternal(true, true, true);
}

bool CDUIRadioButton::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t, std::intptr_t) {
  return HandleClick(message, x, y, [this] {
    if (m_pDialog != nullptr) m_pDialog->ClearRadioButtonGroup(m_nButtonGroup);
    m_bChecked = !m_bChecked;
    if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventRadioButtonChanged, true, this);
  });
}
