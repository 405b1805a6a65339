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
  char16_t copy[260];
  DUICopyText(copy, 260, text);
  if (std::u16string_view(copy) == std::u16string_view(m_strText)) return;
  std::memcpy(m_strText, copy, sizeof(copy));
}
