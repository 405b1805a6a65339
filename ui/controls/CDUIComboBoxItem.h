#pragma once
// One entry of a combo box: a text of at most 126 characters, the colour
// of its row, where the row was last drawn and whether it was shown, a
// value for the caller and further caller data the combo box only copies.
#include <cstdint>

#include "ui/toolkit/DUIRect.h"

struct CDUIComboBoxItem {
  static constexpr int kTextCapacity = 128;

  // Zero, with a white row colour.
  void Clear();
  // Stores the value and copies the text (null clears it).
  void Set(std::int32_t data, const char16_t* text);

  char16_t m_strText[kTextCapacity] = {};
  std::uint32_t m_dwColor = 0xFFFFFFFFu;
  DUIRect m_rcActive;
  bool m_bVisible = false;
  std::int32_t m_nData = 0;
  std::int64_t m_llExtra[2] = {};
};
