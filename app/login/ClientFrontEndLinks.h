#pragma once
// Connects the client object and the front-end windows: the client's login
// road reaches the login window, the world list, the second-password
// windows, the security card and the waiting queue through it, and those
// windows reach the client's connections, clocks, account and the login
// procedure's world list through it. The process start-up makes one after
// the client's initialisation and hands it to both sides.
#include <memory>
#include <string>

#include "client/login/cltDUILoginFrontEnd.h"
#include "dialogs/frontend/cltFrontEndHost.h"

class cltClient;
class CFLoginDlg;
class CFNewSelectWorldListDlg;

class ClientFrontEndLinks : public cltDUILoginFrontEnd, public cltFrontEndHost {
 public:
  // `folder` holds the installation, `language` the client's language code.
  ClientFrontEndLinks(cltClient& client, const std::u16string& folder, const std::u16string& language);
  ~ClientFrontEndLinks() override;

  // Registers the window classes, makes this the windows' host and the
  // client's front end.
  void Connect();
  // Undoes Connect (before the client goes).
  void Disconnect();

  // The client's side.
  void SetLoginStatus(const std::u16string& text) override;
  void HideLoginWindow() override;
  std::int32_t TakeLoginDialogState() override;
  cltLoginRecord GetLoginRecord() override;
  void ShowLoginMessage(const std::u16string* text, bool floating) override;
  bool IsLoginWindowShown() override;
  void ShowLoadingScreen() override {}
  void EnsureWorldList() override;
  bool IsWorldChosen() override;
  bool IsWorldAllowed(const WorldRecordBytes& record) override;
  void ShowWorldEntered(const WorldRecordBytes& record) override { OnWorldEntered(record); }
  void SetWorldRowStatus(std::size_t row, std::int32_t status) override;
  std::int32_t ChosenWorldNumber() override;
  void EnterChosenWorldNow() override;
  bool OpenWorldList() override;
  void ShowQueuePosition(std::int32_t position, std::uint32_t frameTime) override;
  void OpenSecondPassRegist() override;
  void OpenSecondPassConfirm(const std::u16string& hint) override;
  void ShowSecurityCardCells(std::int32_t first, std::int32_t second, std::int32_t third) override;
  void SecurityCardBackToLogin() override;

  // The windows' side.
  bool SendLoginMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) override;
  bool SendGameMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) override;
  bool IsLoginConnectionEstablished() override;
  std::uint32_t FrameTime() override;
  std::int32_t AccountLevel() override;
  std::int32_t GetFrontEndStep() override;
  void SetFrontEndStep(std::int32_t step) override;
  void RequestLeaveServer(std::int32_t mode) override;
  bool IsWebLaunch() override;
  std::size_t WorldCount() override;
  bool GetWorld(std::size_t position, WorldRecord& out) override;
  std::int32_t ReturnStep() override;
  std::uint8_t ProviderCode() override;
  void SelectWorld(const WorldRecord& record) override;
  void ShowFloatingText(const std::u16string& text, std::int32_t style) override {
    AddNoticeLine(text, style);
  }
  void PlaySound(std::int32_t effect) override { cltDUILoginFrontEnd::PlaySound(effect); }
  void ShowNotice(const std::u16string& title, const std::u16string& text) override {
    ShowNotifyMsg(title, text);
  }
  void ShowMessageBox(const std::u16string& title, const std::u16string& text) override {
    ShowMsgBox(title, text, 0);
  }
  cltDialogBase* GetDialog(int dialogId) override;
  cltDialogBase* FindDialog(int dialogId) override;
  void CloseDialog(int dialogId) override;
  void SendCharacter(char16_t c) override;
  void SendKey(std::int32_t virtualKey) override;
  cltURLInfo* URLInfo() override { return m_pUrls.get(); }

 private:
  CFLoginDlg* Login(bool create);
  CFNewSelectWorldListDlg* Worlds(bool create);

  cltClient& m_Client;
  std::u16string m_Folder;
  std::u16string m_Language;
  std::unique_ptr<cltURLInfo> m_pUrls;
};
