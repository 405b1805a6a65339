// CDUIDialog: taking window messages and handing them on to child dialogs,
// attached dialogs, the focus control and the control under the mouse;
// dragging the dialog; the toolkit-wide keyboard focus and mouse-over.
#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
// A control is passed over by the hit test while it is mouse-transparent,
// unless it takes the wheel anyway or its 0x08 bit cancels transparency
// (for an edit box only where its embedded scroll bar is).
bool KeptByHitTest(CDUIControl* control, int localX, int localY, bool wheel) {
  if (!control->TestStateFlags(kDUIStateMouseTransparent)) return true;
  if (wheel && control->TestStateFlags(kDUIStateWheelAnyway)) return true;
  if (!control->TestStateFlags(kDUIStateHitAnyway)) return false;
  const int type = control->GetType();
  if (type != kDUIEditBox && type != kDUIIMEEditBox) return true;
  auto* edit = dynamic_cast<CDUIEditBox*>(control);
  return edit != nullptr && edit->ScrollBarContains(localX, localY);
}

// The dialog ring may be changed by game code; a ring that never leads to a
// dialog with controls must not hang the caller.
constexpr int kMaxRingSteps = 4096;
}  // namespace

bool CDUIDialog::IsFocusHere() const {
  return s_pControlFocus != nullptr && s_pControlFocus->m_pDialog == this;
}

bool CDUIDialog::MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                         std::intptr_t lParam, int dialogId) {
  if (!IsValidDialogId(dialogId) || !m_bVisible) return false;

  if ((message == platform::wm::KeyDown || message == platform::wm::LButtonDown ||
       message == platform::wm::LButtonDblClk) &&
      m_pManager != nullptr)
    m_pManager->EnableKeyboardInputForAllDialogs();

  if (m_bMinimized) return false;

  for (int i = m_Children.GetSize() - 1; i >= 0; --i) {
    CDUIDialog* child = m_Children.GetAt(i);
    if (child != nullptr && child->m_bVisible &&
        child->MsgProc(window, message, wParam, lParam, child->m_nID))
      return true;
  }

  if (m_bHasAttachedDialogs) {
    for (int i = 0; i < m_AttachedDialogs.GetSize(); ++i) {
      CDUIDialog* attached = m_AttachedDialogs.GetAt(i);
      if (attached == nullptr) continue;
      attached->m_bVisible = true;
      const bool handled = attached->MsgProc(window, message, wParam, lParam, attached->m_nID);
      attached->m_bVisible = false;
      if (handled) return true;
    }
  }

  if (IsFocusHere() && s_pControlFocus->GetEnabled() && s_pControlFocus->MsgProc(message, wParam, lParam))
    return true;

  switch (message) {
    case kDUIWmMove:
    case platform::wm::Size:
      if (DUIServices::s_pClient != nullptr) DUIServices::s_pClient->RepositionWebBrowser();
      OnMouseMove(-1, -1);
      return false;
    case platform::wm::ActivateApp:
      if (IsFocusHere() && s_pControlFocus->GetEnabled()) {
        if (wParam != 0)
          s_pControlFocus->OnFocusIn();
        else
          s_pControlFocus->OnFocusOut();
      }
      return false;
    case platform::wm::KeyDown:
    case platform::wm::KeyUp:
    case platform::wm::SysKeyDown:
    case platform::wm::SysKeyUp:
      if (IsFocusHere() && s_pControlFocus->GetEnabled())
        return s_pControlFocus->HandleKeyboard(message, wParam, lParam);
      return false;
    case kDUIWmCaptureChanged:
      if (reinterpret_cast<platform::WindowHandle>(lParam) != window) m_bDrag = false;
      return false;
    default:
      break;
  }
  if (message < platform::wm::MouseMove || message > kDUIWmLastMouse) return false;

  // Mouse messages.
  if (!m_bMouseInput) return false;
  IDUIWindowInput& input = DUIServices::Input();
  DUIPoint point{DUILowWordSigned(lParam), DUIHighWordSigned(lParam)};
  const bool wheel = message == platform::wm::MouseWheel;
  if (wheel) {
    const DUIRect windowRect = input.GetWindowRect(window);
    point.x -= windowRect.left;
    point.y -= windowRect.top;
    const bool fullScreen = DUIServices::s_pClient != nullptr && DUIServices::s_pClient->IsFullScreen();
    if (!fullScreen) point.y -= input.GetCaptionHeight();
  }
  const bool inDialog = ContainsPoint(point);
  const bool inChild = ChildContainsPoint(point);
  const int localX = point.x - m_x;
  const int localY = point.y - m_y;

  if (IsFocusHere() && s_pControlFocus->GetEnabled() &&
      s_pControlFocus->HandleMouse(message, localX, localY, wParam, lParam))
    return true;

  CDUIControl* control = GetControlAtPoint(point.x, point.y, wheel);
  if (control != nullptr && control->GetEnabled()) {
    if (control->HandleMouse(message, localX, localY, wParam, lParam)) return true;
  } else if (message == platform::wm::LButtonDown || message == platform::wm::RButtonDown) {
    if (IsFocusHere()) {
      if (!inDialog) {
        s_pControlFocus->OnFocusOut();
        s_pControlFocus = nullptr;
      }
    } else if (!ActiveDialogContainsPoint(point) && (inDialog || inChild)) {
      FocusDefaultControl();
    }
  }

  const bool parentDraggable = m_pParent != nullptr && m_pParent != this && m_pParent->m_bDraggable;
  const bool canDrag = m_bDraggable || (m_nKind == kDUIDialogChild && parentDraggable);
  const bool itemDrag = DUIServices::s_pManager != nullptr && DUIServices::s_pManager->IsDragging();
  CDUIDialog* active = m_pManager != nullptr ? m_pManager->GetActiveDialog() : nullptr;
  if (canDrag && m_nKind != kDUIDialogPageHost && !itemDrag && active != nullptr &&
      (active == this || active == m_pParent)) {
    if ((message == platform::wm::LButtonDown || message == platform::wm::LButtonDblClk) &&
        (inDialog || inChild)) {
      m_bDrag = true;
      input.SetCapture(window);
      m_nDragX = point.x;
      m_nDragY = point.y;
      return true;
    }
    if (message == platform::wm::MouseMove && m_bDrag && (m_bDraggable || m_nKind == kDUIDialogChild)) {
      const DUIPoint screen = input.ClientToScreen(window, point);
      const DUIRect client = input.GetClientRectOnScreen(window);
      if (screen.x < client.left || screen.x > client.right || screen.y < client.top ||
          screen.y > client.bottom) {
        m_bDrag = false;
        input.ReleaseCapture();
        return true;
      }
      const int dx = point.x - m_nDragX;
      const int dy = point.y - m_nDragY;
      if (IsChildDialog()) {
        m_pParent->MoveBy(dx, dy);
        m_pParent->MoveChildren(dx, dy, m_nID);
      } else {
        for (int i = 0; i < m_Children.GetSize(); ++i)
          if (CDUIDialog* child = m_Children.GetAt(i)) child->MoveBy(dx, dy);
      }
      MoveBy(dx, dy);
      if (IsCurrentPageOfHost()) m_pParent->MoveBy(dx, dy);
      if (m_bHasAttachedDialogs) {
        for (int i = 0; i < m_AttachedDialogs.GetSize(); ++i)
          if (CDUIDialog* attached = m_AttachedDialogs.GetAt(i)) attached->MoveBy(dx, dy);
      }
      m_nDragX = point.x;
      m_nDragY = point.y;
      return true;
    }
    if (message == platform::wm::LButtonUp && m_bDrag) {
      m_bDrag = false;
      input.ReleaseCapture();
      return inDialog || inChild;
    }
  }

  if (message == platform::wm::MouseMove) OnMouseMove(point.x, point.y);
  return false;
}

CDUIControl* CDUIDialog::GetControlAtPoint(int x, int y, bool wheel) {
  if (m_nChildCount > 0) {
    for (int i = m_Children.GetSize() - 1; i >= 0; --i) {
      CDUIDialog* child = m_Children.GetAt(i);
      if (child == nullptr || !child->m_bVisible || !child->ContainsPoint({x, y})) continue;
      if (CDUIControl* found = child->GetControlAtPoint(x, y, wheel)) return found;
    }
  }
  const int localX = x - m_x;
  const int localY = y - m_y;
  for (int i = m_Controls.GetSize() - 1; i >= 0; --i) {
    CDUIControl* control = m_Controls.GetAt(i);
    if (control == nullptr || !KeptByHitTest(control, localX, localY, wheel)) continue;
    if (control->ContainsPoint(localX, localY) && control->GetEnabled() && control->GetVisible())
      return control;
  }
  if (IsCurrentPageOfHost()) return m_pParent->GetControlAtPoint(x, y, wheel);
  return nullptr;
}

void CDUIDialog::OnMouseMove(int x, int y) {
  CDUIControl* control = GetControlAtPoint(x, y, false);
  if (control == m_pControlMouseOver) return;
  if (m_pControlMouseOver != nullptr) m_pControlMouseOver->OnMouseLeave();
  m_pControlMouseOver = control;
  if (control != nullptr) control->OnMouseEnter();
}

void CDUIDialog::RequestFocus(CDUIControl* control) {
  if (control == nullptr) return;
  if (m_nChildCount > 0) {
    for (int i = 0; i < m_Children.GetSize(); ++i) {
      CDUIDialog* child = m_Children.GetAt(i);
      if (child == nullptr || !child->m_bVisible) continue;
      child->RequestFocus(control);
      if (s_pControlFocus == control) return;
    }
  }
  if (control == s_pControlFocus || !control->CanHaveFocus()) return;
  if (s_pControlFocus != nullptr) s_pControlFocus->OnFocusOut();
  control->OnFocusIn();
  s_pControlFocus = control;
}

void CDUIDialog::ReleaseToolkitFocus() {
  if (s_pControlFocus != nullptr) {
    s_pControlFocus->OnFocusOut();
    s_pControlFocus = nullptr;
  }
  DUIServices::Input().ReleaseCapture();
}

void CDUIDialog::FocusDefaultControl() {
  CDUIControl* chosen = nullptr;
  for (int i = 0; i < m_Controls.GetSize() && chosen == nullptr; ++i) {
    CDUIControl* control = m_Controls.GetAt(i);
    if (control != nullptr && control->IsDefault()) chosen = control;
  }
  if (chosen == nullptr) return;
  ReleaseToolkitFocus();
  if (chosen->m_x < 0) return;
  s_pControlFocus = chosen;
  chosen->OnFocusIn();
}

bool CDUIDialog::IsTypingInEditBox() {
  CDUIControl* focus = s_pControlFocus;
  if (focus == nullptr) return false;
  if (focus->GetType() != kDUIEditBox && focus->GetType() != kDUIIMEEditBox) return false;
  auto* edit = dynamic_cast<CDUIEditBox*>(focus);
  return edit != nullptr && !edit->HasStyle(kDUIEditStyleReadOnly);
}

CDUIControl* CDUIDialog::GetNextControl(CDUIControl* control) {
  if (control == nullptr || control->m_pDialog == nullptr) return nullptr;
  CDUIDialog* dialog = control->m_pDialog;
  int index = control->m_Index + 1;
  for (int steps = 0; index >= dialog->m_Controls.GetSize(); ++steps) {
    if (steps >= kMaxRingSteps || dialog->m_pNextDialog == nullptr) return nullptr;
    dialog = dialog->m_pNextDialog;
    index = 0;
  }
  return dialog->m_Controls.GetAt(index);
}

CDUIControl* CDUIDialog::GetPrevControl(CDUIControl* control) {
  if (control == nullptr || control->m_pDialog == nullptr) return nullptr;
  CDUIDialog* dialog = control->m_pDialog;
  int index = control->m_Index - 1;
  for (int steps = 0; index < 0; ++steps) {
    if (steps >= kMaxRingSteps) return nullptr;
    dialog = dialog->m_pPrevDialog != nullptr ? dialog->m_pPrevDialog : control->m_pDialog;
    index = dialog->m_Controls.GetSize() - 1;
  }
  return dialog->m_Controls.GetAt(index);
}

bool CDUIDialog::ActiveDialogContainsPoint(const DUIPoint& point) const {
  CDUIDialog* active = m_pManager != nullptr ? m_pManager->GetActiveDialog() : nullptr;
  if (active == nullptr) return false;
  return active->ContainsPoint(point) || active->ChildContainsPoint(point);
}

void CDUIDialog::Refresh() {
  static ProfileLabel label("CDUIDialog::Refresh");
  ProfileScope scope(label);
  if (s_pControlFocus != nullptr) s_pControlFocus->OnFocusOut();
  if (m_pControlMouseOver != nullptr) m_pControlMouseOver->OnMouseLeave();
  s_pControlFocus = nullptr;
  m_pControlMouseOver = nullptr;
  for (int i = 0; i < m_Controls.GetSize(); ++i) {
    if (CDUIControl* control = m_Controls.GetAt(i)) {
      control->Refresh();
      control->Relayout();
    }
  }
  if (m_bKeyboardInput) FocusDefaultControl();
  for (int i = 0; i < m_Children.GetSize(); ++i)
    if (CDUIDialog* child = m_Children.GetAt(i)) child->Refresh();
}
