#include "ui/manager/cltDialogBase.h"

#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"

cltDialogBase::cltDialogBase() : m_pClient(DUIServices::s_pClient) {}

void cltDialogBase::Show(bool show) {
  if (show == m_bVisible) return;
  m_bVisible = show;
  if (!show) return;
  IDUIResourceManager* renderer = GetResourceManager();
  CDUIDialog* focus = renderer != nullptr ? renderer->GetActiveDialog() : nullptr;
  if (focus == nullptr || focus == this || CDUIDialog::IsTypingInEditBox()) return;
  auto* game = dynamic_cast<cltDialogBase*>(focus);
  if (game != nullptr && !game->m_bYieldsFocus) return;
  SetFocus(true);
}

void cltDialogBase::SetPosition(int x, int y) {
  if (IsChildDialog()) {
    x += m_pParent->m_x;
    y += m_pParent->m_y;
  }
  const int oldX = m_x;
  const int oldY = m_y;
  SetLocation(x, y);
  if (m_nKind == kDUIDialogChild || m_pParent != this) return;
  for (int i = 0; i < m_Children.GetSize(); ++i) {
    CDUIDialog* child = m_Children.GetAt(i);
    if (child == nullptr) continue;
    if (auto* game = dynamic_cast<cltDialogBase*>(child))
      game->SetPosition(child->m_x - oldX, child->m_y - oldY);
    else
      child->MoveBy(m_x - oldX, m_y - oldY);
  }
}

void cltDialogBase::GetRect(DUIRect* rect) const {
  if (rect == nullptr) return;
  rect->left = m_x;
  rect->top = m_y;
  rect->right = m_x + m_width;
  rect->bottom = m_y + m_height;
}

CDUIControl* cltDialogBase::GetCaptionButton(int which) const {
  if (which == 1) return GetControl(kDUICloseButtonId);
  if (which == 2) return GetControl(kDUIMinimizeButtonId);
  return nullptr;
}

void cltDialogBase::Action(std::uint32_t now) {
  if (!m_bActionEnabled) return;
  const std::uint32_t difference =
      now >= m_dwLastActionTime ? now - m_dwLastActionTime : m_dwLastActionTime - now;
  if (m_nActionInterval >= 0 && difference <= static_cast<std::uint32_t>(m_nActionInterval)) return;
  m_dwLastActionTime = now;
  OnAction();
}

void cltDialogBase::StartSlide(int fromX, int toX, int fromY, int toY, int duration, std::uint32_t start) {
  m_fSlideRemaining = static_cast<float>(duration);
  m_fSlideDuration = static_cast<float>(duration);
  m_dwSlideStart = start;
  m_nSlideDistanceX = toX - fromX;
  m_nSlideDistanceY = toY - fromY;
  MoveBy(fromX - m_x, fromY - m_y);
}

bool cltDialogBase::SlideStep(int elapsed) {
  if (m_fSlideRemaining == 0.0f) return false;
  const std::uint32_t frameTime = m_pClient != nullptr ? m_pClient->GetFrameTime() : 0;
  if (frameTime < m_dwSlideStart) return false;
  if (m_fSlideRemaining > 0.0f) {
    // A frame with no elapsed time moves nothing.
    if (elapsed > 0 && m_fSlideDuration > 0.0f) {
      const float frames = m_fSlideDuration / static_cast<float>(elapsed);
      MoveBy(static_cast<int>(static_cast<float>(m_nSlideDistanceX) / frames),
             static_cast<int>(static_cast<float>(m_nSlideDistanceY) / frames));
    }
    m_fSlideRemaining -= static_cast<float>(elapsed);
  }
  if (m_fSlideRemaining < 0.0f) {
    m_fSlideRemaining = 0.0f;
    m_fSlideDuration = 0.0f;
    m_dwSlideStart = 0;
  }
  return m_fSlideRemaining > 0.0f;
}
