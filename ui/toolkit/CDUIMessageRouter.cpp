#include "ui/toolkit/CDUIMessageRouter.h"

#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
DUIPoint PointOf(std::intptr_t lParam) { return {DUILowWordSigned(lParam), DUIHighWordSigned(lParam)}; }

void RecordMouse(const DUIPoint& point, bool hook) {
  IDUIClient* client = DUIServices::s_pClient;
  if (client == nullptr) return;
  client->SetMousePosition(point.x, point.y);
  if (hook) {
    int x = point.x;
    int y = point.y;
    client->CursorHook(&x, &y);
  }
}

void CursorHook(const DUIPoint& point) {
  if (DUIServices::s_pClient == nullptr) return;
  int x = point.x;
  int y = point.y;
  DUIServices::s_pClient->CursorHook(&x, &y);
}
}  // namespace

bool CDUIMessageRouter::MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  IDUIClient* client = DUIServices::s_pClient;
  if (client == nullptr || !m_Renderer.IsReady()) return false;
  if (client->ImeMsgProc(message, wParam, lParam)) return true;

  const DUIPoint point = PointOf(lParam);
  const bool isMouse = message >= platform::wm::MouseMove && message <= platform::wm::RButtonUp;
  for (int i = m_Renderer.GetDialogCount() - 1; i >= 0; --i) {
    CDUIDialog* dialog = m_Renderer.GetDialogAt(i);
    if (dialog == nullptr || !dialog->GetVisible()) continue;
    if (dialog->MsgProc(window, message, wParam, lParam, dialog->GetID())) return true;
    // The dialog's own handling may have changed the list.
    if (i >= m_Renderer.GetDialogCount() || m_Renderer.GetDialogAt(i) != dialog) continue;
    if (dialog->ContainsPoint(point)) {
      bool taken = false;
      if (message == platform::wm::MouseMove)
        taken = OnMouseMove(dialog, wParam, lParam);
      else if (message == platform::wm::LButtonUp)
        taken = OnLButtonUp(dialog, wParam, lParam);
      else if (message == platform::wm::LButtonDown || message == platform::wm::LButtonDblClk)
        taken = OnLButtonDown(dialog, wParam, lParam);
      if (taken) return true;
    }
    if (isMouse && (dialog->ContainsPoint(point) || dialog->ChildContainsPoint(point))) return true;
  }

  if (message == platform::wm::MouseMove) {
    CursorHook(point);
  } else if (message >= platform::wm::LButtonDown && message <= platform::wm::RButtonDblClk) {
    DUIServices::Input().ReleaseCapture();
    if (CDUIDialog* active = m_Renderer.GetActiveDialog()) active->SetFocus(false);
    CursorHook(point);
  }
  return false;
}

bool CDUIMessageRouter::OnLButtonDown(CDUIDialog* dialog, std::uintptr_t, std::intptr_t lParam) {
  RecordMouse(PointOf(lParam), true);
  CDUIDialog* active = m_Renderer.GetActiveDialog();
  if (active != nullptr && active != dialog) active->SetFocus(false);
  m_Renderer.SetActiveDialog(dialog);
  dialog->SetFocus(true);
  if (cltDUIManager* manager = DUIServices::s_pManager) {
    CDUIDialog* parent = dialog->m_pParent;
    if (parent != nullptr && parent != dialog && parent->IsPageHost())
      manager->ActivateDialog(parent, true);
    else
      manager->ActivateDialog(dialog, true);
  }
  return true;
}

bool CDUIMessageRouter::OnLButtonUp(CDUIDialog*, std::uintptr_t, std::intptr_t lParam) {
  RecordMouse(PointOf(lParam), false);
  DUIServices::Input().ReleaseCapture();
  return true;
}

bool CDUIMessageRouter::OnMouseMove(CDUIDialog* dialog, std::uintptr_t, std::intptr_t lParam) {
  RecordMouse(PointOf(lParam), true);
  CDUIDialog* active = m_Renderer.GetActiveDialog();
  if (active == nullptr) return false;
  const bool overActive = dialog == active || (dialog->IsPageHost() && dialog->GetCurrentPage() == active);
  if (overActive && active->IsDraggable()) {
    DUIServices::Input().SetCapture(m_Renderer.GetWindow());
    return true;
  }
  return false;
}
