#include "ui/controls/CDUIStatic.h"

#include <cstring>
#include <string_view>

#include "ui/toolkit/CDUIDialog.h"

namespace {
std::uint32_t PackByte(float unit) {
  if (!(unit > 0.0f)) return 0;
  if (unit >= 1.0f) return 255;
  return static_cast<std::uint32_t>(unit * 255.0f);
}
}  // namespace

CDUIStatic::CDUIStatic(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIStatic;
  m_pDialog = dialog;
  m_strText[0] = 0;
}

CDUIStatic::~CDUIStatic() { delete[] m_pTooltip; }

int CDUIStatic::SetText(const char16_t* text) {
  if (text == nullptr) return 1;
  // At most 259 characters are kept; only those and the terminator are
  // written (the text may lie inside the control's own).
  // An equal text (compared whole) leaves the buffer untouched.
  const std::size_t length = DUITextLength(text, kTextCapacity - 1);
  if (std::u16string_view(text, DUITextLength(text, kTextCapacity)) == std::u16string_view(m_strText))
    return 0;
  std::memmove(m_strText, text, length * sizeof(char16_t));
  m_strText[length] = 0;
  return 0;
}

int CDUIStatic::SetTextAndFont(const char16_t* text, std::uint32_t format) {
  if (text == nullptr) return 1;
  const int result = SetText(text);
  if (CDUIElement* element = GetElement(0)) element->m_dwTextFormat = format;
  return result;
}

void CDUIStatic::ClearTextAndTooltip() {
  m_strText[0] = 0;
  delete[] m_pTooltip;
  m_pTooltip = nullptr;
  m_bTooltipOn = false;
}

void CDUIStatic::SetTooltipText(const char16_t* text) {
  if (text == nullptr) {
    m_bTooltipOn = false;
    return;
  }
  m_bTooltipOn = true;
  if (m_pTooltip == nullptr) m_pTooltip = new char16_t[kTooltipCapacity];
  std::memset(m_pTooltip, 0, sizeof(char16_t) * kTooltipCapacity);
  DUICopyText(m_pTooltip, kTooltipCapacity, text);
}

void CDUIStatic::SetTextEffect(int mode, int red, int green, int blue, int alpha) {
  m_TextEffect.m_nMode = mode;
  m_TextEffect.m_dwColor =
      (static_cast<std::uint32_t>(alpha & 0xFF) << 24) | (static_cast<std::uint32_t>(red & 0xFF) << 16) |
      (static_cast<std::uint32_t>(green & 0xFF) << 8) | static_cast<std::uint32_t>(blue & 0xFF);
}

void CDUIStatic::SetTextColor(std::uint32_t argb) {
  CDUIElement* element = GetElement(0);
  if (element == nullptr) return;
  for (int state : {kDUIStateNormal, kDUIStateFocus, kDUIStateMouseOver, kDUIStatePressed})
    element->m_FontColor.m_States[state] = argb;
  element->m_FontColor.SetCurrent(argb);
}

void CDUIStatic::SetTextColorF(float red, float green, float blue, float alpha) {
  CDUIElement* element = GetElement(0);
  if (element == nullptr) return;
  element->m_FontColor.SetCurrent((PackByte(alpha) << 24) | (PackByte(red) << 16) | (PackByte(green) << 8) |
                                  PackByte(blue));
}

void CDUIStatic::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (!m_bVisible || m_pDialog == nullptr) return;
  const int state = m_bEnabled ? kDUIStateNormal : kDUIStateDisabled;
  CDUIElement* element = GetElement(0);
  if (element == nullptr) return;
  if (InFrameMode()) {
    const std::uint32_t target = element->m_TextureColor.m_States[state];
    for (int i = 0; i < m_FrameParts.GetSize(); ++i) {
      CDUIFramePart* part = m_FrameParts.GetAt(i);
      if (part == nullptr) continue;
      part->m_Element.m_TextureColor.m_States[state] = target;
      part->m_Element.m_TextureColor.Blend(state, elapsedSeconds, kDUIBlendRate);
      m_pDialog->DrawSprite(drawIndex, &part->m_Element, part->m_rcDest);
    }
  } else if (ShouldDrawTexture(element)) {
    element->m_TextureColor.Blend(state, elapsedSeconds, kDUIBlendRate);
    element->m_FontColor.Blend(state, elapsedSeconds, kDUIBlendRate);
    if (m_bTextureAlphaOverride) element->m_TextureColor.m_Current[3] = m_fTextureAlpha;
    m_pDialog->DrawSprite(drawIndex, element, m_rcBoundingBox);
  }
  if (m_bTextAlphaOverride) element->m_FontColor.m_Current[3] = m_fTextAlpha;
  if (m_strText[0] == 0 || !(element->m_FontColor.m_Current[3] > 0.0f)) return;
  m_pDialog->DrawText(m_strText, element, m_rcBoundingBox, &m_TextEffect, -1);
}
