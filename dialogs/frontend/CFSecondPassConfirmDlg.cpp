#include "dialogs/frontend/CFSecondPassConfirmDlg.h"

#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "game/common/MessageNumbers.h"

namespace {
constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::int32_t kInGameStep = 10;
constexpr std::size_t kPasswordUnits = 20;
}  // namespace

CFSecondPassConfirmDlg::CFSecondPassConfirmDlg() { m_nID = kDialogId; }

void CFSecondPassConfirmDlg::Create() {
  SetCreated(true);
  m_Digits.clear();
  cltFrontEndHost* host = frontend::Host();
  m_bCloseShown = host != nullptr && host->GetFrontEndStep() == kInGameStep;
  Hide();
}

std::u16string CFSecondPassConfirmDlg::GetStars() const {
  return u" " + std::u16string(m_Digits.size(), u'*');
}

void CFSecondPassConfirmDlg::OnEvent(int controlId, std::uint32_t event) {
  cltFrontEndHost* host = frontend::Host();
  if (controlId == 1) {
    Hide();
    return;
  }
  if (event != kEventClick) return;
  if (controlId >= kFirstDigitKey && controlId < kFirstDigitKey + 10) {
    if (m_Digits.size() < kDigits)
      m_Digits.push_back(static_cast<char16_t>(u'0' + controlId - kFirstDigitKey));
  } else if (controlId == kBackspaceKey) {
    if (!m_Digits.empty()) m_Digits.pop_back();
  } else if (controlId == kConfirmButton) {
    if (m_Digits.empty() || host == nullptr || !host->IsLoginConnectionEstablished()) return;
    std::uint8_t payload[1 + 2 * kPasswordUnits];
    payload[0] = host->ProviderCode();
    frontend::PutText(payload + 1, m_Digits, kPasswordUnits);
    host->SendLoginMsg(msg_number::kSecondPassConfirmRequest, payload, sizeof payload);
  } else if (controlId == kResetButton) {
    if (cltDialogBase* reset = host != nullptr ? host->GetDialog(dialog_id::kSecondPassInit) : nullptr)
      reset->Open();
  }
}
