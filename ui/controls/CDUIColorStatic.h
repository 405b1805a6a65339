#pragma once
// A rich-text static: a coloured text of at most 4096 characters with a
// colour value, a line height and one option set at creation.
#include <cstdint>
#include <string>

#include "ui/toolkit/CDUIControl.h"

class CDUIColorStatic : public CDUIControl {
 public:
  explicit CDUIColorStatic(CDUIDialog* dialog);
  // colour -1: the control's default colour. An unchanged text is ignored.
  void SetText(const char16_t* text, std::uint32_t color = 0xFFFFFFFFu);
  const std::u16string& GetText() const { return m_strText; }
  void SetColorValue(float red, float green, float blue, float alpha);
  void SetLineHeight(int fontHeight) { m_nLineHeight = fontHeight + m_nLineSpacing; }

  std::u16string m_strText;
  std::uint32_t m_dwTextColor = 0xFFFFFFFFu;
  float m_ColorValue[4] = {};
  int m_nLineSpacing = 0;
  int m_nLineHeight = 0;
  bool m_bOption = false;
};

// Four floats red, green, blue, alpha: each byte of the ARGB value over 255.
void ArgbToColorValue(std::uint32_t argb, float out[4]);
