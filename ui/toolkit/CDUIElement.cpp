#include "ui/toolkit/CDUIElement.h"

void CDUIElement::SetTexture(int textureIndex, const DUIRect* rect, std::uint32_t color) {
  m_nTextureIndex = textureIndex;
  m_rcTexture = rect != nullptr ? *rect : DUIRect{};
  m_TextureColor.Init(color, kDUIDisabledColor, 0);
}

void CDUIElement::SetFont(int fontIndex, std::uint32_t color, std::uint32_t textFormat) {
  m_nFontIndex = fontIndex;
  m_dwTextFormat = textFormat;
  m_FontColor.Init(color, kDUIDisabledColor, 0);
}

void CDUIElement::Refresh() {
  m_TextureColor.SetCurrent(m_TextureColor.m_States[kDUIStateHidden]);
  m_FontColor.SetCurrent(m_FontColor.m_States[kDUIStateHidden]);
}
