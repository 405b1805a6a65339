#pragma once
// The login road's windows kept in the dialog manager by their ids: the
// login window (33) with its status line, the world list (31) over the
// login procedure's worlds, the server notice (36), the notice dialog (6),
// the message box (1), the entry queue (484), the second-password windows
// (142, 143), the security card (481) and the character selection (34).
// Notice lines go to the on-screen lines, sound effects to the sound queue.
// The texts a window would show are kept for it.
#include <cstdint>
#include <string>
#include <vector>

#include "client/login/cltLoginFrontEnd.h"

class cltDUIManager;
class cltLoginProcedure;
class cltMusic;
class cltTextMotion;

class cltDUILoginFrontEnd : public cltLoginFrontEnd {
 public:
  cltDUILoginFrontEnd(cltDUIManager& dialogs, cltLoginProcedure& login, cltTextMotion* lines,
                      cltMusic* music);

  void SetLoginStatus(const std::u16string& text) override;
  void HideLoginWindow() override;
  void ClearLoginPending() override { m_bPending = false; }
  void ShowServerNotice(const std::u16string& text) override;
  void ShowNotifyMsg(const std::u16string& title, const std::u16string& text) override;
  void ShowMsgBox(const std::u16string& title, const std::u16string& text, std::int32_t kind) override;
  void AddNoticeLine(const std::u16string& text, std::int32_t colourKind) override;
  void PlaySound(std::int32_t effect) override;
  void OpenServiceWebPage(std::int32_t kind) override { m_iWebPageKind = kind; }
  bool HasWorldList() override;
  std::size_t WorldRowCount() override;
  std::u16string WorldRowName(std::size_t row) override;
  std::int32_t WorldRowStatus(std::size_t row) override;
  void SetWorldRowStatus(std::size_t row, std::int32_t status) override;
  void MarkWorldListChanged() override { ++m_uWorldListChanges; }
  std::int32_t ChosenWorldNumber() override;
  void EnterChosenWorldNow() override;
  bool OpenWorldList() override;
  void HideWorldList() override;
  void ShowQueuePosition(std::int32_t position, std::uint32_t frameTime) override;
  void CloseQueueWindow() override;
  void OpenSecondPassRegist() override;
  void OpenSecondPassConfirm(const std::u16string& hint) override;
  void CloseSecondPassWindows() override;
  void CloseSecurityCard() override;
  void ShowSecurityCardCells(std::int32_t first, std::int32_t second, std::int32_t third) override;
  void SecurityCardBackToLogin() override;
  bool OpenCharacterSelect() override;
  void ResetForLoginScreen() override { m_bPending = false; }

  const std::u16string& GetStatus() const { return m_Status; }
  const std::u16string& GetNotice() const { return m_Notice; }
  std::int32_t GetQueuePosition() const { return m_iQueuePosition; }

 private:
  // Makes the window of an id when absent and shows it; false when there is none.
  bool Open(int dialogId);
  void SyncRows();

  cltDUIManager& m_Dialogs;
  cltLoginProcedure& m_Login;
  cltTextMotion* m_pLines;
  cltMusic* m_pMusic;
  std::u16string m_Status;
  std::u16string m_Notice;
  std::u16string m_Hint;
  std::int32_t m_iWebPageKind = -1;
  std::int32_t m_iQueuePosition = 0;
  std::uint32_t m_dwQueueTime = 0;
  std::int32_t m_Cells[3] = {0, 0, 0};
  std::vector<std::int32_t> m_RowStatus;
  std::uint32_t m_uWorldListChanges = 0;
  bool m_bPending = true;
};
