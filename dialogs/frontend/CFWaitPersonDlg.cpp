#include "dialogs/frontend/CFWaitPersonDlg.h"

#include "dialogs/frontend/CFNewSelectWorldListDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "game/common/MessageNumbers.h"
#include "platform/LittleEndian.h"
#include "support/FormatParamText.h"

namespace {
constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::int32_t kClosingStep = 11;
}  // namespace

CFWaitPersonDlg::CFWaitPersonDlg() { m_nID = kDialogId; }

void CFWaitPersonDlg::Create() {
  SetCreated(true);
  SetActionInterval(1000);
  EnableAction(true);
  Hide();
}

void CFWaitPersonDlg::SetQueuePlace(std::int32_t place) {
  cltFrontEndHost* host = frontend::Host();
  m_iPlace = place;
  m_dwLastRequest = host != nullptr ? host->FrameTime() : 0;
  m_bQuestionSent = false;
  Open();
}

void CFWaitPersonDlg::OnAction() {
  if (!IsVisible()) return;
  cltFrontEndHost* host = frontend::Host();
  if (host == nullptr) return;
  const std::uint32_t now = host->FrameTime();
  if (m_bQuestionSent) {
    if (now - m_dwLastRequest >= kAnswerWaitMs) m_bQuestionSent = false;
    return;
  }
  char16_t text[256];
  FormatParamText(text, frontend::InterfaceText(1495).c_str(), u"$num", (m_iPlace < 0 ? 0 : m_iPlace) + 1);
  m_PlaceText = text;
  // The first question waits longer; each ten places add a second.
  std::uint32_t delay = m_bFirstWait ? 6000 : 2000;
  delay += static_cast<std::uint32_t>((m_iPlace > 0 ? m_iPlace : 0) / 10) * 1000;
  if (m_iPlace > 1 && now - m_dwLastRequest < delay) return;
  auto* worlds = dynamic_cast<CFNewSelectWorldListDlg*>(host->FindDialog(dialog_id::kWorldList));
  if (worlds == nullptr) {
    host->RequestLeaveServer(0);
    return;
  }
  std::uint8_t payload[2];
  platform::le::WriteU16(payload, worlds->GetChosenWorldId());
  host->SendLoginMsg(msg_number::kLoginQueuePlace, payload, sizeof payload);
  m_dwLastRequest = now;
  m_bQuestionSent = true;
  m_bFirstWait = false;
}

void CFWaitPersonDlg::OnEvent(int controlId, std::uint32_t event) {
  cltFrontEndHost* host = frontend::Host();
  if (host == nullptr || event != kEventClick) return;
  if (controlId == kLoginButton) host->RequestLeaveServer(0);
  if (controlId == kExitButton) host->SetFrontEndStep(kClosingStep);
}
