#include "ui/controls/CDUIImageStatic.h"

#include <cstring>
#include <string_view>

#include "platform/Window.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

CDUIImageStatic::CDUIImageStatic(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIImageStatic;
  m_pDialog = dialog;
  m_strText[0] = 0;
}

CDUIImageStatic::~CDUIImageStatic() { delete[] m_pTooltip; }

int CDUIImageStatic::SetText(const char16_t* text) {
  if (text == nullptr) return 1;
  if (std::u16string_view(text, DUITextLength(text, kTextCapacity)) == std::u16string_view(m_strText))
    return 0;
  DUICopyText(m_strText, kTextCapacity, text);
  return 0;
}

void CDUIImageStatic::SetTooltipText(const char16_t* text) {
  if (text == nullptr) {
    m_bTooltipOn = false;
    return;
  }
  m_bTooltipOn = true;
  if (m_pTooltip == nullptr) m_pTooltip = new char16_t[kTooltipCapacity];
  std::memset(m_pTooltip, 0, sizeof(char16_t) * kTooltipCapacity);
  DUICopyText(m_pTooltip, kTooltipCapacity, text);
}

bool CDUIImageStatic::HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
  if (m_bEnabled && m_bVisible && !TestStateFlags(kDUIStateMouseTransparent) &&
      message == platform::wm::KeyDown && wParam == static_cast<std::uintptr_t>(kDUIKeyReturn) &&
      m_pDialog != nullptr)
    m_pDialog->SendEvent(kDUIEventImageReturn, true, this);
  return false;
}

bool CDUIImageStatic::Release(bool& pressed, std::uint32_t event, int x, int y) {
  if (!pressed) return false;
  pressed = false;
  ReleaseMouse();
  if (!DialogTakesKeys() && m_pDialog != nullptr) m_pDialog->ReleaseFocus();
  if (ContainsPoint(x, y) && m_pDialog != nullptr) m_pDialog->SendEvent(event, true, this);
  return true;
}

bool CDUIImageStatic::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t) {
  if (!m_bEnabled || !m_bVisible || TestStateFlags(kDUIStateMouseTransparent) || m_pDialog == nullptr)
    return false;
  const bool on = ContainsPoint(x, y);
  switch (message) {
    case platform::wm::MouseMove:
      m_LastMouse = {x, y};
      if (!on) return false;
      if (m_bTooltipOn && m_pTooltip != nullptr && m_pDialog->m_pManager != nullptr)
        m_pDialog->m_pManager->ShowTooltip(m_pTooltip, this, 0);
      m_pDialog->SendEvent(kDUIEventImageMouseMove, true, this);
      return true;
    case platform::wm::LButtonDown:
      if (!on) return false;
      CaptureMouse();
      m_bLeftPressed = true;
      m_LeftPress = {x, y};
      m_pDialog->SendEvent(kDUIEventImageLButtonDown, true, this);
      AskForFocus();
      return true;
    case platform::wm::LButtonDblClk:
      if (!on) return false;
      CaptureMouse();
      m_bLeftPressed = true;
      m_pDialog->SendEvent(kDUIEventImageLDblClk, true, this);
      AskForFocus();
      return true;
    case platform::wm::LButtonUp:
      return Release(m_bLeftPressed, kDUIEventImageLButtonUp, x, y);
    case platform::wm::RButtonDown:
      if (!on) return false;
      CaptureMouse();
      m_bRightPressed = true;
      m_RightPress = {x, y};
      m_pDialog->SendEvent(kDUIEventImageRButtonDown, true, this);
      AskForFocus();
      return true;
    case platform::wm::RButtonUp:
      return Release(m_bRightPressed, kDUIEventImageRButtonUp, x, y);
    case platform::wm::MouseWheel:
      if (!on) return false;
      m_nWheelSteps = DUIHighWordSigned(static_cast<std::intptr_t>(wParam)) / 120;
      m_pDialog->SendEvent(kDUIEventImageWheel, true, this);
      return true;
    default:
      return false;
  }
}

void CDUIImageStatic::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (!m_bVisible || !m_bDraw || m_nShownElement < 0 || m_pDialog == nullptr) return;
  CDUIElement* element = GetElement(m_nShownElement);
  if (element == nullptr) return;
  const int state = m_bEnabled ? kDUIStateNormal : kDUIStateDisabled;
  if (InFrameMode()) {
    DrawFrameParts(drawIndex, elapsedSeconds, element->m_TextureColor.m_States[state]);
  } else if (ShouldDrawTexture(element)) {
    element->m_TextureColor.Blend(state, elapsedSeconds, kDUIBlendRate);
    element->m_FontColor.Blend(state, elapsedSeconds, kDUIBlendRate);
    if (m_bTextureAlphaOverride) element->m_TextureColor.m_Current[3] = m_fTextureAlpha;
    m_pDialog->DrawSprite(drawIndex, element, m_rcBoundingBox);
  }
  if (m_bTextAlphaOverride) element->m_FontColor.m_Current[3] = m_fTextAlpha;
  if (m_strText[0] != 0) m_pDialog->DrawText(m_strText, element, m_rcBoundingBox, &m_TextEffect, -1);
}
