#pragma once
// The security card window (481): the three cells of the player's card the
// login server asks for, three number boxes and the answer (message 20006).
// Cell v is column "A" + v mod 9, row v div 9 + 1. It opens itself when
// made, checks every 6000 ms and gives up (back to the login window) once
// more than 300000 ms have passed since it was last opened.
#include <array>
#include <cstdint>
#include <string>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFSecurityCardDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kSecurityCard;
  static constexpr int kOkButton = 6138;
  static constexpr int kCancelButton = 6139;
  static constexpr int kFirstInput = 6135;  // 6135, 6136, 6137
  static constexpr std::size_t kInputLimit = 3;
  static constexpr std::uint32_t kGiveUpMs = 300000;
  static constexpr std::uint32_t kCheckMs = 6000;

  CFSecurityCardDlg();

  void Create() override;
  void Open() override;
  void OnAction() override;
  void OnEvent(int controlId, std::uint32_t event);

  // Index 0..2: the asked cell and its label (Interface text 2698 with the
  // column letter and the row).
  void SetCell(int index, std::int32_t cell);
  std::int32_t GetCell(int index) const { return m_Cells[static_cast<std::size_t>(index)]; }
  const std::u16string& GetCellLabel(int index) const { return m_Labels[static_cast<std::size_t>(index)]; }
  static char16_t CellColumn(std::int32_t cell);
  static std::int32_t CellRow(std::int32_t cell);

  // The number boxes (at most 3 characters each) and the focused one.
  void SetInput(int index, const std::u16string& text);
  const std::u16string& GetInput(int index) const { return m_Inputs[static_cast<std::size_t>(index)]; }
  int GetFocusedInput() const { return m_iFocusedInput; }
  std::uint32_t GetOpenTime() const { return m_dwOpenTime; }

  // Back at the login window with its default message (only while the
  // front-end step is 4 or lower).
  void BackToLogin();

 private:
  void GiveUp();

  std::array<std::int32_t, 3> m_Cells{};
  std::array<std::u16string, 3> m_Labels;
  std::array<std::u16string, 3> m_Inputs;
  int m_iFocusedInput = 0;
  std::uint32_t m_dwOpenTime = 0;
};
