#include "dialogs/frontend/CFSecurityCardDlg.h"

#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "game/common/MessageNumbers.h"
#include "platform/LittleEndian.h"
#include "support/SafeFormat.h"

namespace {
constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::uint32_t kEventTab = 0x0603;
constexpr int kCloseControl = 1;
}  // namespace

CFSecurityCardDlg::CFSecurityCardDlg() { m_nID = kDialogId; }

void CFSecurityCardDlg::Create() {
  SetCreated(true);
  SetActionInterval(static_cast<int>(kCheckMs));
  EnableAction(true);
  Open();
}

void CFSecurityCardDlg::Open() {
  if (!IsVisible()) Show(true);
  cltFrontEndHost* host = frontend::Host();
  m_dwOpenTime = host != nullptr ? host->FrameTime() : 0;
}

char16_t CFSecurityCardDlg::CellColumn(std::int32_t cell) {
  const std::int32_t column = ((cell % 9) + 9) % 9;
  return static_cast<char16_t>(u'A' + column);
}

std::int32_t CFSecurityCardDlg::CellRow(std::int32_t cell) { return cell / 9 + 1; }

void CFSecurityCardDlg::SetCell(int index, std::int32_t cell) {
  if (index < 0 || index > 2) return;
  m_Cells[static_cast<std::size_t>(index)] = cell;
  // The template takes the letter as a character; it is handed as a text.
  std::u16string templ = frontend::InterfaceText(2698);
  for (std::size_t at = templ.find(u"%c"); at != std::u16string::npos; at = templ.find(u"%c", at + 2)) {
    templ[at + 1] = u's';
  }
  const char16_t letter[2] = {CellColumn(cell), u'\0'};
  char16_t text[128];
  SafeFormat(text, 128, templ.c_str(), {letter, static_cast<int>(CellRow(cell))});
  m_Labels[static_cast<std::size_t>(index)] = text;
}

void CFSecurityCardDlg::SetInput(int index, const std::u16string& text) {
  if (index < 0 || index > 2) return;
  m_Inputs[static_cast<std::size_t>(index)] = text.substr(0, kInputLimit);
}

void CFSecurityCardDlg::OnEvent(int controlId, std::uint32_t event) {
  cltFrontEndHost* host = frontend::Host();
  if (controlId == kOkButton && event == kEventClick) {
    for (const auto& input : m_Inputs) {
      if (input.empty()) return;
    }
    std::uint8_t payload[12];
    for (int i = 0; i < 3; ++i) platform::le::WriteI32(payload + 4 * i, frontend::ReadDecimal(m_Inputs[i]));
    if (host != nullptr) host->SendLoginMsg(msg_number::kSecurityCardAnswer, payload, sizeof payload);
    for (auto& input : m_Inputs) input.clear();
    return;
  }
  if (controlId >= kFirstInput && controlId < kFirstInput + 3 && event == kEventTab) {
    m_iFocusedInput = (controlId - kFirstInput + 1) % 3;
    return;
  }
  if (controlId == kCancelButton || controlId == kCloseControl) GiveUp();
}

void CFSecurityCardDlg::OnAction() {
  cltFrontEndHost* host = frontend::Host();
  const std::uint32_t now = host != nullptr ? host->FrameTime() : 0;
  if (now - m_dwOpenTime > kGiveUpMs) GiveUp();
}

void CFSecurityCardDlg::GiveUp() {
  Hide();
  BackToLogin();
  if (cltFrontEndHost* host = frontend::Host()) host->CloseDialog(kDialogId);
}

void CFSecurityCardDlg::BackToLogin() {
  cltFrontEndHost* host = frontend::Host();
  if (host == nullptr || host->GetFrontEndStep() > 4) return;
  if (auto* login = dynamic_cast<CFLoginDlg*>(host->GetDialog(dialog_id::kLogin))) {
    login->ShowLoginMessage(nullptr, true);
    login->ShowDefaultMessage();
  }
  host->ShowLogo();
}
