#include "ui/controls/CDUIButton.h"

#include "platform/Window.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"

namespace {
constexpr float kButtonRate = 0.8f;

DUIRect Shifted(const DUIRect& r, int dx, int dy) {
  return {DUIClampedSum(r.left, dx), DUIClampedSum(r.top, dy), DUIClampedSum(r.right, dx),
          DUIClampedSum(r.bottom, dy)};
}
}  // namespace

CDUIButton::CDUIButton(CDUIDialog* dialog) : CDUIStatic(dialog) {
  m_Type = kDUIButton;
  m_pDialog = dialog;
}

bool CDUIButton::IsHeldDown() const {
  return m_bEnabled && m_bVisible && m_bMouseOver && m_bHasFocus && m_bPressed;
}

void CDUIButton::OnHotkey() {
  if (m_pDialog == nullptr) return;
  if (DialogTakesKeys()) m_pDialog->RequestFocus(this);
  m_pDialog->SendEvent(kDUIEventButtonClicked, true, this);
}

void CDUIButton::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (m_bHighlight) m_bMouseOver = true;
  int state = kDUIStateNormal;
  int frame = 0;
  int dx = 0;
  if (!m_bVisible) {
    state = kDUIStateHidden;
  } else if (!m_bEnabled || m_bLocked) {
    state = kDUIStateDisabled;
    frame = 3;
  } else if (m_bPressed) {
    state = kDUIStatePressed;
    frame = 1;
    dx = 1;
  } else if (m_bMouseOver) {
    state = kDUIStateMouseOver;
    frame = 2;
    dx = -1;
  } else if (m_bHasFocus) {
    state = kDUIStateFocus;
  }
  m_nDrawState = state;
  if (state == kDUIStateHidden || m_pDialog == nullptr) return;
  CDUIElement* element = GetElement(0);
  if (element == nullptr) return;

  const DUIRect saved = element->m_rcTexture;
  const int frameWidth = saved.Width();
  element->m_rcTexture = Shifted(saved, frame * frameWidth, 0);
  element->m_FontColor.SetCurrent(element->m_FontColor.m_States[state]);

  if (InFrameMode()) {
    // The parts of one frame are three parts wide in the texture.
    for (int i = 0; i < m_FrameParts.GetSize(); ++i)
      if (CDUIFramePart* part = m_FrameParts.GetAt(i))
        part->m_Element.m_rcTexture =
            Shifted(part->m_Element.m_rcTexture, 3 * part->m_Element.m_rcTexture.Width() * frame, 0);
    DrawFrameParts(drawIndex, elapsedSeconds, element->m_TextureColor.m_States[state]);
    for (int i = 0; i < m_FrameParts.GetSize(); ++i)
      if (CDUIFramePart* part = m_FrameParts.GetAt(i))
        part->m_Element.m_rcTexture =
            Shifted(part->m_Element.m_rcTexture, -3 * part->m_Element.m_rcTexture.Width() * frame, 0);
  } else if (ShouldDrawTexture(element)) {
    const float rate = m_bPressed ? 0.0f : kButtonRate;
    element->m_TextureColor.Blend(state, elapsedSeconds, rate);
    element->m_FontColor.Blend(state, elapsedSeconds, rate);
    if (m_bTextureAlphaOverride) element->m_TextureColor.m_Current[3] = m_fTextureAlpha;
    m_pDialog->DrawSprite(drawIndex, element, m_rcBoundingBox);
  }
  element->m_rcTexture = saved;

  if (m_strText[0] != 0) {
    if (m_bTextAlphaOverride) element->m_FontColor.m_Current[3] = m_fTextAlpha;
    m_pDialog->DrawText(m_strText, element, Shifted(m_rcBoundingBox, dx, dx), &m_TextEffect, -1);
  }
}

bool CDUIButton::PressLeft() {
  if (m_nClickSound == 1 && DUIServices::s_pClient != nullptr)
    DUIServices::s_pClient->PlaySound(kClickSound, 0, 0);
  if (TestStateFlags(kDUIStateClickOnPress)) {
    if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventButtonClicked, true, this);
    return true;
  }
  m_bPressed = true;
  CaptureMouse();
  AskForFocus();
  return true;
}

bool CDUIButton::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t, std::intptr_t) {
  if (!m_bEnabled || !m_bVisible) return false;
  switch (message) {
    case platform::wm::MouseMove:
      m_nLastMouseX = x;
      m_nLastMouseY = y;
      if (ContainsPoint(x, y) && IsTooltipOn() && GetTooltipText() != nullptr && m_pDialog != nullptr &&
          m_pDialog->m_pManager != nullptr)
        m_pDialog->m_pManager->ShowTooltip(GetTooltipText(), this, 0);
      return false;
    case platform::wm::LButtonDown:
    case platform::wm::LButtonDblClk:
      if (m_bLocked || !ContainsPoint(x, y)) return false;
      return PressLeft();
    case platform::wm::LButtonUp:
      if (m_bLocked || !m_bPressed) return false;
      m_bPressed = false;
      ReleaseMouse();
      if (!DialogTakesKeys() && m_pDialog != nullptr) m_pDialog->ReleaseFocus();
      if (ContainsPoint(x, y) && m_pDialog != nullptr)
        m_pDialog->SendEvent(kDUIEventButtonClicked, true, this);
      return true;
    case platform::wm::RButtonDown:
      if (!ContainsPoint(x, y)) return false;
      if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventButtonRClicked, true, this);
      AskForFocus();
      return true;
    default:
      return false;
  }
}
