#include "ui/controls/CDUISlider.h"

#include <algorithm>

#include "platform/Window.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
constexpr float kSliderRate = 0.8f;
}

CDUISlider::CDUISlider(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUISlider;
  m_pDialog = dialog;
}

bool CDUISlider::ContainsPoint(int x, int y) {
  return CDUIControl::ContainsPoint(x, y) ||
         (x >= m_rcButton.left && x < m_rcButton.right && y >= m_rcButton.top && y < m_rcButton.bottom);
}

void CDUISlider::UpdateRects() {
  CDUIControl::UpdateRects();
  m_rcButton = m_rcBoundingBox;
  m_rcButton.right = DUIClampedSum(m_rcButton.left, m_rcButton.Height());
  const int half = m_rcButton.Width() / 2;
  m_rcButton.left = DUIClampedSum(m_rcButton.left, -half);
  m_rcButton.right = DUIClampedSum(m_rcButton.right, -half);
  const double span = static_cast<double>(m_nMax) - m_nMin;
  // An empty range leaves the button at the left edge.
  const double x = span != 0.0 ? static_cast<double>(m_rcBoundingBox.Width()) *
                                     (static_cast<double>(m_nValue) - m_nMin) / span
                               : 0.0;
  m_nButtonX = static_cast<std::int32_t>(std::clamp(x, -2147483648.0, 2147483647.0));
  m_rcButton.left = DUIClampedSum(m_rcButton.left, m_nButtonX);
  m_rcButton.right = DUIClampedSum(m_rcButton.right, m_nButtonX);
}

void CDUISlider::SetRange(int minimum, int maximum) {
  m_nMin = minimum;
  m_nMax = maximum;
  ChangeValue(m_nValue, false);
}

void CDUISlider::ChangeValue(int value, bool fromInput) {
  value = std::max(value, m_nMin);
  value = std::min(value, m_nMax);
  if (value == m_nValue) return;
  m_nValue = value;
  UpdateRects();
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventSliderValueChanged, fromInput, this);
}

int CDUISlider::PositionToValue(int x) const {
  const int width = m_rcBoundingBox.Width();
  const float perPixel =
      width != 0 ? static_cast<float>(static_cast<double>(m_nMax) - m_nMin) / static_cast<float>(width)
                 : 0.0f;
  const double value = m_nMin + 0.5 + (static_cast<double>(x) - m_rcBoundingBox.left) * perPixel;
  return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

bool CDUISlider::HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
  if (!m_bEnabled || !m_bVisible || message != platform::wm::KeyDown) return false;
  const int page = std::max(static_cast<int>((static_cast<std::int64_t>(m_nMax) - m_nMin) / 10), 10);
  switch (static_cast<int>(wParam)) {
    case kDUIKeyPrior:
      ChangeValue(DUIClampedSum(m_nValue, page), true);
      return true;
    case kDUIKeyNext:
      ChangeValue(DUIClampedSum(m_nValue, -page), true);
      return true;
    case kDUIKeyEnd:
      ChangeValue(m_nMax, true);
      return true;
    case kDUIKeyHome:
      ChangeValue(m_nMin, true);
      return true;
    case kDUIKeyLeft:
    case kDUIKeyDown:
      ChangeValue(DUIClampedSum(m_nValue, -1), true);
      return true;
    case kDUIKeyRight:
    case kDUIKeyUp:
      ChangeValue(DUIClampedSum(m_nValue, 1), true);
      return true;
    default:
      return false;
  }
}

bool CDUISlider::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t) {
  if (!m_bEnabled || !m_bVisible) return false;
  switch (message) {
    case platform::wm::LButtonDown:
    case platform::wm::LButtonDblClk:
      if (x >= m_rcButton.left && x < m_rcButton.right && y >= m_rcButton.top && y < m_rcButton.bottom) {
        m_bPressed = true;
        CaptureMouse();
        m_nDragX = x;
        m_nDragOffset = m_nButtonX - x;
        AskForFocus();
        return true;
      }
      if (CDUIControl::ContainsPoint(x, y)) {
        m_nDragX = x;
        m_nDragOffset = 0;
        m_bPressed = true;
        AskForFocus();
        const std::int64_t buttonX = static_cast<std::int64_t>(m_x) + m_nButtonX;
        if (x > buttonX) {
          ChangeValue(DUIClampedSum(m_nValue, 1), true);
          return true;
        }
        if (x < buttonX) {
          ChangeValue(DUIClampedSum(m_nValue, -1), true);
          return true;
        }
      }
      return false;
    case platform::wm::MouseMove:
      if (!m_bPressed) return false;
      ChangeValue(PositionToValue(DUIClampedSum(DUIClampedSum(m_x, x), m_nDragOffset)), true);
      return true;
    case platform::wm::LButtonUp:
      if (!m_bPressed) return false;
      m_bPressed = false;
      ReleaseMouse();
      if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventSliderValueChanged, true, this);
      return true;
    case platform::wm::MouseWheel:
      ChangeValue(DUIClampedSum(m_nValue, -(DUIHighWordSigned(static_cast<std::intptr_t>(wParam)) / 120)),
                  true);
      return true;
    default:
      return false;
  }
}

void CDUISlider::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (m_pDialog == nullptr) return;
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
  const float rate = m_bPressed ? 0.0f : kSliderRate;
  if (CDUIElement* track = GetElement(0)) {
    track->m_TextureColor.Blend(state, elapsedSeconds, rate);
    if (InFrameMode())
      DrawFrameParts(drawIndex, elapsedSeconds, track->m_TextureColor.m_States[state]);
    else if (ShouldDrawTexture(track))
      m_pDialog->DrawSprite(drawIndex, track, m_rcBoundingBox);
  }
  if (CDUIElement* button = GetElement(1); button != nullptr && ShouldDrawTexture(button)) {
    button->m_TextureColor.Blend(state, elapsedSeconds, rate);
    m_pDialog->DrawSprite(drawIndex, button, m_rcButton);
  }
}
