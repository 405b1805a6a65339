#include "dialogs/frontend/CFBackToLoginDlg.h"

#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "support/FormatParamText.h"

CFBackToLoginDlg::CFBackToLoginDlg() { m_nID = kDialogId; }

void CFBackToLoginDlg::ShowCount(std::int32_t remaining) {
  char16_t text[256];
  FormatParamText(text, frontend::InterfaceText(3232).c_str(), u"$num", remaining);
  m_CountText = text;
}

void CFBackToLoginDlg::Create() {
  if (IsCreated()) {
    Hide();
    if (cltFrontEndHost* host = frontend::Host()) host->CloseDialog(kDialogId);
    return;
  }
  SetCreated(true);
  ShowCount(kSeconds);
  SetActionInterval(1000);
  EnableAction(true);
  SetPosition(300, 150);
  Open();
}

void CFBackToLoginDlg::OnAction() {
  ++m_iSeconds;
  if (m_iSeconds < kSeconds) {
    ShowCount(kSeconds - m_iSeconds);
    return;
  }
  m_iSeconds = 0;
  EnableAction(false);
  Hide();
  cltFrontEndHost* host = frontend::Host();
  if (host == nullptr) return;
  host->CloseDialog(kDialogId);
  host->RequestLeaveServer(0);
}

void CFBackToLoginDlg::OnEvent(int controlId, std::uint32_t event) {
  // The minimise control: the window folds; the count goes on.
  if (controlId == 2 && event == 0x0101) m_bMinimized = !m_bOwnFlag;
}
