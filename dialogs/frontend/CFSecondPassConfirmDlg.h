#pragma once
// The second-password window (142): four digits typed on a number pad,
// shown as stars, sent as message 20000 when the account has a second
// password; the account's hint is shown, and a button opens the reset
// window (50).
#include <cstdint>
#include <string>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFSecondPassConfirmDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kSecondPassConfirm;
  static constexpr int kFirstDigitKey = 2737;  // 2737..2746: digits 0..9
  static constexpr int kBackspaceKey = 2747;
  static constexpr int kConfirmButton = 2753;
  static constexpr int kResetButton = 2754;
  static constexpr std::size_t kDigits = 4;

  CFSecondPassConfirmDlg();

  void Create() override;
  void OnEvent(int controlId, std::uint32_t event);

  void SetHint(const std::u16string& hint) { m_Hint = hint; }
  const std::u16string& GetHint() const { return m_Hint; }
  const std::u16string& GetDigits() const { return m_Digits; }
  // " " and one star per digit.
  std::u16string GetStars() const;
  bool IsConfirmEnabled() const { return m_Digits.size() == kDigits; }
  bool IsCloseControlShown() const { return m_bCloseShown; }

 private:
  std::u16string m_Digits;
  std::u16string m_Hint;
  bool m_bCloseShown = false;
};
