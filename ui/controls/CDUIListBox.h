#pragma once
// A list box of text rows.
#include <cstdint>

#include "ui/toolkit/CDUIControl.h"

class CDUIListBox : public CDUIControl {
 public:
  explicit CDUIListBox(CDUIDialog* dialog);
  void SetListSetting(std::int16_t value);
  void SetStyle(std::uint32_t style) { m_dwStyle = style; }

  std::int16_t m_nListSetting = 0;
  std::uint32_t m_dwStyle = 0;
};
