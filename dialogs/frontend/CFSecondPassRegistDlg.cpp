#include "dialogs/frontend/CFSecondPassRegistDlg.h"

#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "game/common/MessageNumbers.h"

namespace {
constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::size_t kPasswordUnits = 20;
constexpr std::size_t kHintUnits = 128;
}  // namespace

CFSecondPassRegistDlg::CFSecondPassRegistDlg() { m_nID = kDialogId; }

void CFSecondPassRegistDlg::Create() {
  SetCreated(true);
  for (auto& buffer : m_Buffers) buffer.clear();
  m_iHint = 0;
  cltDialogBase::Hide();
}

void CFSecondPassRegistDlg::Open() {
  if (IsVisible()) {
    Hide();
    return;
  }
  m_iTarget = 0;
  Show(true);
}

std::u16string CFSecondPassRegistDlg::GetHintText() const {
  if (m_iHint < 0 || m_iHint >= kHints) return {};
  return frontend::InterfaceText(708 + m_iHint);
}

bool CFSecondPassRegistDlg::IsRegisterEnabled() const {
  return !GetHintText().empty() && m_Buffers[0].size() == kDigits && m_Buffers[1].size() == kDigits;
}

void CFSecondPassRegistDlg::Key(char16_t digit) {
  if (m_iTarget == 0 && m_Buffers[0].size() == kDigits) m_iTarget = 1;
  if (m_iTarget == 1 && m_Buffers[0].size() < kDigits) {
    m_iTarget = 0;
    if (cltFrontEndHost* host = frontend::Host()) host->ShowFloatingText(frontend::NotifyText(519), 1);
    return;
  }
  std::u16string& buffer = m_Buffers[static_cast<std::size_t>(m_iTarget)];
  if (buffer.size() < kDigits) buffer.push_back(digit);
}

void CFSecondPassRegistDlg::OnEvent(int controlId, std::uint32_t event) {
  if (controlId == 1) {
    Hide();
    return;
  }
  if (event != kEventClick) return;
  if (controlId >= kFirstDigitKey && controlId < kFirstDigitKey + 10) {
    Key(static_cast<char16_t>(u'0' + controlId - kFirstDigitKey));
  } else if (controlId == kBackspaceKey) {
    std::u16string& buffer = m_Buffers[static_cast<std::size_t>(m_iTarget)];
    if (!buffer.empty()) buffer.pop_back();
  } else if (controlId == kFirstBuffer) {
    m_iTarget = 0;
  } else if (controlId == kSecondBuffer) {
    m_iTarget = 1;
  } else if (controlId == kRegisterButton) {
    Register();
  }
}

void CFSecondPassRegistDlg::Register() {
  cltFrontEndHost* host = frontend::Host();
  if (host == nullptr) return;
  const std::u16string title = frontend::MessageBoxText(551);
  const std::u16string hint = GetHintText();
  if (hint.empty()) return host->ShowNotice(title, frontend::MessageBoxText(381));
  if (m_Buffers[0].empty()) return host->ShowNotice(title, frontend::MessageBoxText(382));
  if (m_Buffers[1].empty() || m_Buffers[0] != m_Buffers[1]) {
    return host->ShowNotice(title, frontend::MessageBoxText(383));
  }
  if (host->IsLoginConnectionEstablished()) {
    std::uint8_t payload[1 + 2 * kPasswordUnits + 2 * kHintUnits];
    payload[0] = host->ProviderCode();
    frontend::PutText(payload + 1, m_Buffers[0], kPasswordUnits);
    frontend::PutText(payload + 1 + 2 * kPasswordUnits, hint, kHintUnits);
    host->SendLoginMsg(msg_number::kSecondPassRegistRequest, payload, sizeof payload);
  } else {
    std::uint8_t payload[2 * kPasswordUnits + 2 * kHintUnits];
    frontend::PutText(payload, m_Buffers[0], kPasswordUnits);
    frontend::PutText(payload + 2 * kPasswordUnits, hint, kHintUnits);
    host->SendGameMsg(msg_number::kSecondPassGameRegist, payload, sizeof payload);
  }
  Hide();
  host->CloseDialog(kDialogId);
}
