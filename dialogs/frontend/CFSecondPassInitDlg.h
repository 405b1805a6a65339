#pragma once
// The second-password reset window (50): a mobile phone number in three
// parts with its carrier, and the resident registration number in two
// parts, sent as message 20004 once the player confirms. Each box takes
// only as many characters as the request carries (3, 4, 4, 6 and 7).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFSecondPassInitDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kSecondPassInit;
  static constexpr int kFirstBox = 1849;  // 1849..1853
  static constexpr int kInitialiseButton = 1854;
  static constexpr int kBoxes = 5;
  static constexpr std::array<std::size_t, kBoxes> kLimits = {3, 4, 4, 6, 7};
  static constexpr std::size_t kRequestPayloadSize = 59;

  CFSecondPassInitDlg();

  void Create() override;
  void OnEvent(int controlId, std::uint32_t event);
  void OnMsgBoxResult(bool ok, std::int16_t kind, const std::uint8_t* data, std::int16_t length) override;

  // Typing into box 0..4 (cut to its limit; a full box moves the focus on).
  void SetBoxText(int index, const std::u16string& text);
  const std::u16string& GetBoxText(int index) const { return m_Boxes[static_cast<std::size_t>(index)]; }
  void SelectCarrier(int index) { m_iCarrier = index; }
  int GetFocus() const { return m_iFocus; }
  bool IsInputEnabled() const { return m_bInputEnabled; }
  // The request waiting for the player's confirmation (empty: none).
  const std::vector<std::uint8_t>& GetPendingRequest() const { return m_Pending; }

 private:
  void RequestReset();
  void FocusNext(int controlId);

  std::array<std::u16string, kBoxes> m_Boxes;
  int m_iCarrier = 0;
  int m_iFocus = kFirstBox;
  bool m_bInputEnabled = true;
  std::vector<std::uint8_t> m_Pending;
};
