#include "ui/controls/CDUIScrollBar.h"

#include "platform/Window.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIDialogLook.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

std::int32_t CDUIScrollBar::s_nThumbOffsetY = 0;

namespace {
constexpr DUIRect kThumbTexture{18, 86, 31, 95};
constexpr int kMinThumbHeight = 9;
constexpr double kArrowDelay = 0.33;
constexpr double kArrowRepeat = 0.05;
constexpr float kScrollBarRate = 0.8f;
}  // namespace

CDUIScrollBar::CDUIScrollBar(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIScrollBar;
  m_pDialog = dialog;
  // The thumb is drawn as three rows cut from the shared control texture.
  m_nFrameMode = kDUIFrameRows;
  if (dialog != nullptr && DUIServices::s_pLook != nullptr) {
    DUIServices::s_pLook->BuildFrameParts(*dialog, kDUIFrameRows, &m_FrameParts, 0, kThumbTexture, m_rcThumb);
    for (int i = 0; i < m_FrameParts.GetSize(); ++i)
      if (CDUIFramePart* part = m_FrameParts.GetAt(i)) part->m_Element.m_TextureColor.Init(0xFFFFFFFFu);
  }
}

double CDUIScrollBar::NowSeconds() {
  return static_cast<float>(static_cast<double>(DUIServices::Input().GetTickCount()) / 1000.0);
}

void CDUIScrollBar::UpdateRects() {
  CDUIControl::UpdateRects();
  const DUIRect& b = m_rcBoundingBox;
  m_rcUpButton = {b.left, b.top, b.right, DUIClampedSum(b.top, m_width)};
  m_rcDownButton = {b.left, DUIClampedSum(b.bottom, -static_cast<std::int64_t>(m_width)), b.right, b.bottom};
  m_rcTrack = {m_rcUpButton.left, m_rcUpButton.bottom, m_rcDownButton.right, m_rcDownButton.top};
  m_rcThumb.left = m_rcUpButton.left;
  m_rcThumb.right = m_rcUpButton.right;
  UpdateThumbRect();
}

void CDUIScrollBar::UpdateThumbRect() {
  const std::int64_t range = static_cast<std::int64_t>(m_nEnd) - m_nStart;
  const std::int64_t trackHeight = m_rcTrack.Height();
  if (m_nPageSize < range) {
    std::int64_t thumbHeight = trackHeight * m_nPageSize / range;
    if (thumbHeight <= kMinThumbHeight) thumbHeight = kMinThumbHeight;
    const std::int64_t free = trackHeight - thumbHeight;
    const std::int64_t steps = range - m_nPageSize;
    m_rcThumb.top =
        DUIClampedSum(m_rcTrack.top, free * (static_cast<std::int64_t>(m_nPosition) - m_nStart) / steps);
    m_rcThumb.bottom = DUIClampedSum(m_rcThumb.top, thumbHeight);
    m_bShowThumb = true;
  } else {
    m_rcThumb.bottom = m_rcThumb.top;
    m_bShowThumb = false;
  }
  if (InFrameMode() && m_pDialog != nullptr && DUIServices::s_pLook != nullptr)
    DUIServices::s_pLook->LayoutFrameParts(*m_pDialog, &m_FrameParts, m_nFrameMode, m_rcThumb);
}

void CDUIScrollBar::Cap() {
  if (m_nPosition < m_nStart || static_cast<std::int64_t>(m_nEnd) - m_nStart <= m_nPageSize) {
    m_nPosition = m_nStart;
  } else if (static_cast<std::int64_t>(m_nPosition) + m_nPageSize > m_nEnd) {
    m_nPosition = m_nEnd - m_nPageSize;
  }
}

void CDUIScrollBar::SetTrackRange(int start, int end) {
  m_nStart = start;
  m_nEnd = end;
  Cap();
  UpdateThumbRect();
}

void CDUIScrollBar::SetPageSize(int size) {
  m_nPageSize = size;
  Cap();
  UpdateThumbRect();
}

void CDUIScrollBar::SetPosition(int position) {
  m_nPosition = position;
  Cap();
  UpdateThumbRect();
}

void CDUIScrollBar::Scroll(int delta) {
  m_nPosition = DUIClampedSum(m_nPosition, delta);
  Cap();
  UpdateThumbRect();
}

void CDUIScrollBar::ScrollToItem(int index) {
  if (m_nPageSize < 1) return;
  if (index < 0) index = 0;
  if (index >= m_nEnd) index = m_nEnd - 1;
  if (index < m_nPosition)
    m_nPosition = index;
  else if (static_cast<std::int64_t>(index) >= static_cast<std::int64_t>(m_nPosition) + m_nPageSize)
    m_nPosition = index - m_nPageSize + 1;
  UpdateThumbRect();
}

bool CDUIScrollBar::MsgProc(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  if (message != kDUIWmCaptureChanged) return false;
  platform::WindowHandle window =
      m_pDialog != nullptr && m_pDialog->m_pManager != nullptr ? m_pDialog->m_pManager->GetWindow() : nullptr;
  if (reinterpret_cast<platform::WindowHandle>(lParam) != window) m_bDrag = false;
  return false;
}

bool CDUIScrollBar::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t, std::intptr_t) {
  if (!m_bVisible) return false;
  m_LastMouse = {x, y};
  switch (message) {
    case platform::wm::LButtonDown:
    case platform::wm::LButtonDblClk:
      if (In(m_rcUpButton, x, y)) {
        CaptureMouse();
        if (m_nPosition > m_nStart) --m_nPosition;
        UpdateThumbRect();
        m_Arrow = kClickedUp;
        m_dArrowTime = NowSeconds();
        return true;
      }
      if (In(m_rcDownButton, x, y)) {
        CaptureMouse();
        if (static_cast<std::int64_t>(m_nPosition) + m_nPageSize < m_nEnd) ++m_nPosition;
        UpdateThumbRect();
        m_Arrow = kClickedDown;
        m_dArrowTime = NowSeconds();
        return true;
      }
      if (In(m_rcThumb, x, y)) {
        CaptureMouse();
        m_bDrag = true;
        s_nThumbOffsetY = y - m_rcThumb.top;
        return true;
      }
      if (m_rcThumb.left <= x && x < m_rcThumb.right) {
        CaptureMouse();
        if (m_rcTrack.top <= y && y < m_rcThumb.top) {
          Scroll(-(m_nPageSize - 1));
          return true;
        }
        if (m_rcThumb.bottom <= y && y < m_rcTrack.bottom) {
          Scroll(m_nPageSize - 1);
          return true;
        }
      }
      return false;
    case platform::wm::LButtonUp:
      m_bDrag = false;
      ReleaseMouse();
      UpdateThumbRect();
      m_Arrow = kClear;
      return ContainsPoint(x, y);
    case platform::wm::MouseMove: {
      if (!m_bDrag) return false;
      const int height = m_rcThumb.Height();
      m_rcThumb.top = y - s_nThumbOffsetY;
      m_rcThumb.bottom = DUIClampedSum(m_rcThumb.top, height);
      if (m_rcThumb.top < m_rcTrack.top) {
        m_rcThumb.top = m_rcTrack.top;
        m_rcThumb.bottom = DUIClampedSum(m_rcThumb.top, height);
      } else if (m_rcThumb.bottom > m_rcTrack.bottom) {
        m_rcThumb.bottom = m_rcTrack.bottom;
        m_rcThumb.top = DUIClampedSum(m_rcThumb.bottom, -static_cast<std::int64_t>(height));
      }
      const std::int64_t steps = static_cast<std::int64_t>(m_nEnd) - m_nStart - m_nPageSize;
      const std::int64_t free = static_cast<std::int64_t>(m_rcTrack.Height()) - height;
      if (steps > 0 && free > 0) {
        const std::int64_t offset = static_cast<std::int64_t>(m_rcThumb.top) - m_rcTrack.top;
        m_nPosition = static_cast<std::int32_t>((offset + free / (2 * steps)) * steps / free + m_nStart);
      }
      UpdateThumbRect();
      return true;
    }
    default:
      return false;
  }
}

void CDUIScrollBar::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  // A held arrow steps while the mouse stays on its button.
  if (m_Arrow != kClear) {
    const double now = NowSeconds();
    if (In(m_rcUpButton, m_LastMouse.x, m_LastMouse.y)) {
      if (m_Arrow == kClickedUp && now - m_dArrowTime > kArrowDelay) {
        Scroll(-1);
        m_Arrow = kHeldUp;
        m_dArrowTime = now;
      } else if (m_Arrow == kHeldUp && now - m_dArrowTime > kArrowRepeat) {
        Scroll(-1);
        m_dArrowTime = now;
      }
    } else if (In(m_rcDownButton, m_LastMouse.x, m_LastMouse.y)) {
      if (m_Arrow == kClickedDown && now - m_dArrowTime > kArrowDelay) {
        Scroll(1);
        m_Arrow = kHeldDown;
        m_dArrowTime = now;
      } else if (m_Arrow == kHeldDown && now - m_dArrowTime > kArrowRepeat) {
        Scroll(1);
        m_dArrowTime = now;
      }
    }
  }
  if (m_pDialog == nullptr) return;

  int state = kDUIStateNormal;
  if (!m_bVisible)
    state = kDUIStateHidden;
  else if (!m_bEnabled || !m_bShowThumb)
    state = kDUIStateDisabled;
  else if (m_bMouseOver)
    state = kDUIStateMouseOver;
  else if (m_bHasFocus)
    state = kDUIStateFocus;

  const DUIRect* places[3] = {&m_rcTrack, &m_rcUpButton, &m_rcDownButton};
  for (int i = 0; i < 3; ++i) {
    CDUIElement* element = GetElement(i);
    if (element == nullptr) continue;
    element->m_TextureColor.Blend(state, elapsedSeconds, kScrollBarRate);
    m_pDialog->DrawSprite(drawIndex, element, *places[i]);
  }
  if (CDUIElement* thumb = GetElement(3)) {
    thumb->m_TextureColor.Blend(state, elapsedSeconds, kScrollBarRate);
    if (InFrameMode()) DrawFrameParts(drawIndex, elapsedSeconds, thumb->m_TextureColor.m_States[state]);
  }
}
