#include "ui/controls/CDUICheckBox.h"

#include "platform/Window.h"
#include "ui/toolkit/CDUIDialog.h"

namespace {
constexpr float kCheckRate = 0.8f;
}

CDUICheckBox::CDUICheckBox(CDUIDialog* dialog) : CDUIButton(dialog) {
  m_Type = kDUICheckBox;
  m_pDialog = dialog;
}

void CDUICheckBox::SetCheckedInternal(bool checked, bool fromInput) {
  m_bChecked = checked;
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventCheckBoxChanged, fromInput, this);
}

void CDUICheckBox::OnHotkey() {
  if (m_pDialog != nullptr && DialogTakesKeys()) m_pDialog->RequestFocus(this);
  SetCheckedInternal(!m_bChecked, true);
}

bool CDUICheckBox::ContainsPoint(int x, int y) { return CDUIControl::ContainsPoint(x, y) || InBox(x, y); }

void CDUICheckBox::SetTextColor(std::uint32_t argb) {
  CDUIElement* element = GetElement(0);
  if (element == nullptr) return;
  element->m_FontColor.m_States[kDUIStateNormal] = argb;
  element->m_FontColor.m_States[kDUIStateFocus] = argb;
  element->m_FontColor.SetCurrent(argb);
}

void CDUICheckBox::UpdateRects() {
  CDUIButton::UpdateRects();
  m_rcButton = m_rcBoundingBox;
  m_rcButton.right = DUIClampedSum(m_rcButton.left, m_rcButton.Height());
  m_rcText = m_rcBoundingBox;
  m_rcText.left =
      DUIClampedSum(m_rcText.left, static_cast<std::int64_t>(1.25f * static_cast<float>(m_rcButton.Width())));
}

bool CDUICheckBox::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t, std::intptr_t) {
  return HandleClick(message, x, y, [this] { SetCheckedInternal(!m_bChecked, true); });
}

void CDUICheckBox::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  int state = kDUIStateNormal;
  if (!m_bVisible)
    state = kDUIStateHidden;
  else if (!m_bEnabled)
    state = kDUIStateDisabled;
  else if (m_bPressed)
    state = kDUIStatePressed;
  else if (m_bMouseOver)
    state = kDUIStateMouseOver;
  else if (m_bHasFocus)
    state = kDUIStateFocus;
  m_nDrawState = state;
  if (state == kDUIStateHidden || m_pDialog == nullptr) return;
  const float rate = m_bPressed ? 0.0f : kCheckRate;

  CDUIElement* box = GetElement(0);
  if (box != nullptr) {
    // The text fades in with the box, also when the box has no picture.
    box->m_FontColor.Blend(state, elapsedSeconds, rate);
    if (InFrameMode()) {
      DrawFrameParts(drawIndex, elapsedSeconds, box->m_TextureColor.m_States[state]);
    } else if (ShouldDrawTexture(box)) {
      box->m_TextureColor.Blend(state, elapsedSeconds, rate);
      m_pDialog->DrawSprite(drawIndex, box, m_rcButton);
    }
    if (m_strText[0] != 0) m_pDialog->DrawText(m_strText, box, m_rcText, &m_TextEffect, -1);
  }
  CDUIElement* mark = GetElement(1);
  if (mark != nullptr && ShouldDrawTexture(mark)) {
    mark->m_TextureColor.Blend(m_bChecked ? state : kDUIStateHidden, elapsedSeconds, rate);
    m_pDialog->DrawSprite(drawIndex, mark, m_rcButton);
  }
}
