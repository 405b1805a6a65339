#pragma once
// The back-to-login window (489): counts down 60 seconds, one a second,
// then asks the client to leave the game server with 0, which takes the
// front end back to the login window.
#include <cstdint>
#include <string>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFBackToLoginDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kBackToLogin;
  static constexpr std::int32_t kSeconds = 60;

  CFBackToLoginDlg();

  // Made before: closes itself instead.
  void Create() override;
  void OnAction() override;
  void OnEvent(int controlId, std::uint32_t event);

  std::int32_t GetSecondsCounted() const { return m_iSeconds; }
  const std::u16string& GetCountText() const { return m_CountText; }
  bool IsMinimisedFlag() const { return m_bMinimized; }

 private:
  void ShowCount(std::int32_t remaining);

  std::int32_t m_iSeconds = 0;
  bool m_bOwnFlag = false;
  std::u16string m_CountText;
};
