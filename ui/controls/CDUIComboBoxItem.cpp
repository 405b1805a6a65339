#include "ui/controls/CDUIComboBoxItem.h"

#include "ui/toolkit/CDUIControl.h"

void CDUIComboBoxItem::Clear() {
  *this = CDUIComboBoxItem{};
  m_dwColor = 0xFFFFFFFFu;
}

void CDUIComboBoxItem::Set(std::int32_t data, const char16_t* text) {
  m_nData = data;
  if (text == nullptr) {
    m_strText[0] = 0;
    return;
  }
  // At most 126 characters; the last character stays zero.
  DUICopyText(m_strText, kTextCapacity - 1, text);
  m_strText[kTextCapacity - 1] = 0;
}
