#include "ui/controls/CDUIColorStatic.h"

#include "platform/Text.h"

CDUIColorStatic::CDUIColorStatic(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIColorStatic;
  m_pDialog = dialog;
}

void CDUIColorStatic::SetText(const char16_t* text, std::uint32_t color) {
  if (text == nullptr) return;
  std::u16string copy(text, platform::WLength(text));
  if (copy.size() > 4096) copy.resize(4096);
  if (copy == m_strText) return;
  m_strText = std::move(copy);
  m_dwTextColor = color;
}

void CDUIColorStatic::SetColorValue(float red, float green, float blue, float alpha) {
  m_ColorValue[0] = red;
  m_ColorValue[1] = green;
  m_ColorValue[2] = blue;
  m_ColorValue[3] = alpha;
}

void ArgbToColorValue(std::uint32_t argb, float out[4]) {
  out[0] = static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
  out[1] = static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
  out[2] = static_cast<float>(argb & 0xFF) / 255.0f;
  out[3] = static_cast<float>((argb >> 24) & 0xFF) / 255.0f;
}
