#pragma once
// The second-password registration window (143): the password typed twice
// on a number pad and a hint chosen from a fixed list (Interface texts 708
// to 714), sent as message 20002 while the login connection is up, or as
// message 397 to the game server in the game.
#include <array>
#include <cstdint>
#include <string>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFSecondPassRegistDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kSecondPassRegist;
  static constexpr int kFirstDigitKey = 2755;  // 2755..2764: digits 0..9
  static constexpr int kBackspaceKey = 2765;
  static constexpr int kFirstBuffer = 2770;
  static constexpr int kSecondBuffer = 2771;
  static constexpr int kHintBox = 2772;
  static constexpr int kRegisterButton = 2773;
  static constexpr std::size_t kDigits = 4;
  static constexpr int kHints = 7;

  CFSecondPassRegistDlg();

  void Create() override;
  // Opening while shown hides it; opening selects the first buffer.
  void Open() override;
  void OnEvent(int controlId, std::uint32_t event);

  const std::u16string& GetBuffer(int index) const { return m_Buffers[static_cast<std::size_t>(index)]; }
  int GetTarget() const { return m_iTarget; }
  void SelectHint(int index) { m_iHint = index; }
  std::u16string GetHintText() const;
  bool IsRegisterEnabled() const;

 private:
  void Key(char16_t digit);
  void Register();

  std::array<std::u16string, 2> m_Buffers;
  int m_iTarget = 0;
  int m_iHint = 0;
};
