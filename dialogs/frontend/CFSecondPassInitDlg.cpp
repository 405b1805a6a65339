#include "dialogs/frontend/CFSecondPassInitDlg.h"

#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "game/common/MessageNumbers.h"

namespace {
constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::uint32_t kEventReturn = 0x0601;
constexpr std::uint32_t kEventChanged = 0x0602;
constexpr std::uint32_t kEventTab = 0x0603;
constexpr std::uint8_t kCarrierCodes[3] = {1, 2, 3};
// Field offsets and widths (UTF-16 units) of the five boxes in the request.
constexpr std::size_t kFieldOffsets[5] = {1, 9, 19, 29, 43};
constexpr std::size_t kFieldUnits[5] = {4, 5, 5, 7, 8};
}  // namespace

CFSecondPassInitDlg::CFSecondPassInitDlg() { m_nID = kDialogId; }

void CFSecondPassInitDlg::Create() {
  SetCreated(true);
  m_iCarrier = 0;
  Hide();
}

void CFSecondPassInitDlg::SetBoxText(int index, const std::u16string& text) {
  if (index < 0 || index >= kBoxes || !m_bInputEnabled) return;
  m_Boxes[static_cast<std::size_t>(index)] = text.substr(0, kLimits[static_cast<std::size_t>(index)]);
  OnEvent(kFirstBox + index, kEventChanged);
}

void CFSecondPassInitDlg::FocusNext(int controlId) {
  m_iFocus = controlId + 1 < kFirstBox + kBoxes ? controlId + 1 : kInitialiseButton;
}

void CFSecondPassInitDlg::OnEvent(int controlId, std::uint32_t event) {
  if (controlId == 1) {
    Hide();
    return;
  }
  if (controlId >= kFirstBox && controlId < kFirstBox + kBoxes) {
    const std::size_t index = static_cast<std::size_t>(controlId - kFirstBox);
    if (event == kEventTab) FocusNext(controlId);
    if (event == kEventReturn) RequestReset();
    if (event == kEventChanged && m_Boxes[index].size() == kLimits[index]) FocusNext(controlId);
    return;
  }
  if (controlId == kInitialiseButton && event == kEventClick) RequestReset();
}

void CFSecondPassInitDlg::RequestReset() {
  if (!m_bInputEnabled || m_iCarrier < 0 || m_iCarrier > 2) return;
  m_Pending.assign(kRequestPayloadSize, 0);
  m_Pending[0] = kCarrierCodes[m_iCarrier];
  for (std::size_t i = 0; i < kBoxes; ++i) {
    frontend::PutText(m_Pending.data() + kFieldOffsets[i], m_Boxes[i], kFieldUnits[i]);
  }
  m_bInputEnabled = false;
  if (cltFrontEndHost* host = frontend::Host()) {
    host->ShowMessageBox(frontend::InterfaceText(1162), frontend::MessageBoxText(574));
  }
}

void CFSecondPassInitDlg::OnMsgBoxResult(bool ok, std::int16_t kind, const std::uint8_t* data,
                                         std::int16_t length) {
  if (kind != 0 || m_Pending.empty()) return;
  if (!ok) {
    m_Pending.clear();
    m_bInputEnabled = true;
    return;
  }
  const std::uint8_t* payload =
      data != nullptr && length == static_cast<std::int16_t>(kRequestPayloadSize) ? data : m_Pending.data();
  if (cltFrontEndHost* host = frontend::Host()) {
    host->SendLoginMsg(msg_number::kSecondPassResetRequest, payload, kRequestPayloadSize);
    host->CloseDialog(kDialogId);
  }
  m_Pending.clear();
  m_bInputEnabled = true;
  Hide();
}
