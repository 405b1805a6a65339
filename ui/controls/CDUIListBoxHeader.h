#pragma once
// The title line of a list box: one title per column, drawn above the rows.
#include <cstdint>

#include "ui/toolkit/CDUIElement.h"

struct CDUIListBoxHeader {
  static constexpr int kColumns = 9;
  static constexpr int kTitleCapacity = 128;

  std::int32_t m_nHeight = 0;
  bool m_bVisible = true;
  char16_t m_strTitles[kColumns][kTitleCapacity] = {};
  CDUIElement m_Element;
};
