#include "ui/controls/CDUIStatic.h"

#include <cstring>
#include <string_view>

CDUIStatic::CDUIStatic(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIStatic;
  m_pDialog = dialog;
  m_strText[0] = 0;
}

void CDUIStatic::SetText(const char16_t* text) {
  if (text == nullptr) return;
  // At most 259 characters are kept; only those and the terminator are
  // written (the text may lie inside the control's own).
  const std::size_t length = DUITextLength(text, 259);
  const std::u16string_view kept(text, length);
  if (kept == std::u16string_view(m_strText)) return;
  std::memmove(m_strText, text, length * sizeof(char16_t));
  m_strText[length] = 0;
}
