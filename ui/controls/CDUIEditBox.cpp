#include "ui/controls/CDUIEditBox.h"

#include "platform/Text.h"

CDUIEditBox::CDUIEditBox(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIEditBox;
  m_pDialog = dialog;
}

void CDUIEditBox::SetText(const char16_t* text, bool selectAll) {
  if (text == nullptr) return;
  m_strText.assign(text, platform::WLength(text));
  m_nCaret = static_cast<int>(m_strText.size());
  m_nSelStart = selectAll ? 0 : m_nCaret;
}
