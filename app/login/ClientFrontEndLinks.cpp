#include "app/login/ClientFrontEndLinks.h"

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "client/login/cltLoginProcedure.h"
#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/CFNewSelectWorldListDlg.h"
#include "dialogs/frontend/CFSecondPassConfirmDlg.h"
#include "dialogs/frontend/CFSecurityCardDlg.h"
#include "dialogs/frontend/CFWaitPersonDlg.h"
#include "dialogs/frontend/FrontEndDialogs.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltURLInfo.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "platform/Window.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"

ClientFrontEndLinks::ClientFrontEndLinks(cltClient& client, const std::u16string& folder,
                                         const std::u16string& language)
    : cltDUILoginFrontEnd(*client.GetDuiManager(), *client.GetLoginMgr(), client.GetTextMotion(),
                          client.GetMusic()),
      m_Client(client),
      m_Folder(folder),
      m_Language(language),
      m_pUrls(std::make_unique<cltURLInfo>()) {
  m_pUrls->LoadTextFile(folder, language);
}

ClientFrontEndLinks::~ClientFrontEndLinks() {
  if (frontend::Host() == this) frontend::SetHost(nullptr);
}

void ClientFrontEndLinks::Connect() {
  RegisterFrontEndDialogs(m_Folder, m_Language);
  frontend::SetHost(this);
  m_Client.SetLoginFrontEnd(this);
}

void ClientFrontEndLinks::Disconnect() {
  m_Client.SetLoginFrontEnd(nullptr);
  if (frontend::Host() == this) frontend::SetHost(nullptr);
}

CFLoginDlg* ClientFrontEndLinks::Login(bool create) {
  return dynamic_cast<CFLoginDlg*>(create ? GetDialog(CFLoginDlg::kDialogId)
                                          : FindDialog(CFLoginDlg::kDialogId));
}

CFNewSelectWorldListDlg* ClientFrontEndLinks::Worlds(bool create) {
  const int id = CFNewSelectWorldListDlg::kDialogId;
  return dynamic_cast<CFNewSelectWorldListDlg*>(create ? GetDialog(id) : FindDialog(id));
}

void ClientFrontEndLinks::SetLoginStatus(const std::u16string& text) {
  cltDUILoginFrontEnd::SetLoginStatus(text);
  if (CFLoginDlg* login = Login(true)) login->ShowLoginMessage(&text, false);
}

void ClientFrontEndLinks::HideLoginWindow() {
  if (CFLoginDlg* login = Login(false)) login->Hide();
}

std::int32_t ClientFrontEndLinks::TakeLoginDialogState() {
  CFLoginDlg* login = Login(true);
  return login != nullptr ? login->TakeState() : 0;
}

cltLoginRecord ClientFrontEndLinks::GetLoginRecord() {
  CFLoginDlg* login = Login(true);
  if (login == nullptr) return {};
  const CFLoginDlg::Record record = login->GetLoginRecord();
  return cltLoginRecord{record.account, record.password, record.providerCode};
}

void ClientFrontEndLinks::ShowLoginMessage(const std::u16string* text, bool floating) {
  if (text != nullptr) cltDUILoginFrontEnd::SetLoginStatus(*text);
  if (CFLoginDlg* login = Login(true)) login->ShowLoginMessage(text, floating);
}

bool ClientFrontEndLinks::IsLoginWindowShown() {
  CFLoginDlg* login = Login(false);
  return login != nullptr && login->IsVisible();
}

void ClientFrontEndLinks::EnsureWorldList() { Worlds(true); }

bool ClientFrontEndLinks::IsWorldChosen() {
  CFNewSelectWorldListDlg* worlds = Worlds(false);
  return worlds != nullptr && worlds->IsWorldChosen();
}

bool ClientFrontEndLinks::IsWorldAllowed(const WorldRecordBytes& record) {
  CFNewSelectWorldListDlg* worlds = Worlds(true);
  return worlds != nullptr && worlds->IsWorldAllowed(record);
}

void ClientFrontEndLinks::SetWorldRowStatus(std::size_t row, std::int32_t status) {
  cltDUILoginFrontEnd::SetWorldRowStatus(row, status);
  if (CFNewSelectWorldListDlg* worlds = Worlds(false)) worlds->SetCharacterCount(WorldRowName(row), status);
}

std::int32_t ClientFrontEndLinks::ChosenWorldNumber() {
  CFNewSelectWorldListDlg* worlds = Worlds(false);
  return worlds != nullptr ? worlds->GetChosenWorldId() : cltDUILoginFrontEnd::ChosenWorldNumber();
}

void ClientFrontEndLinks::EnterChosenWorldNow() {
  if (CFNewSelectWorldListDlg* worlds = Worlds(false)) worlds->EnterWorld();
}

bool ClientFrontEndLinks::OpenWorldList() {
  CFNewSelectWorldListDlg* worlds = Worlds(true);
  if (worlds == nullptr || worlds->IsVisible()) return false;
  worlds->Open();
  return true;
}

void ClientFrontEndLinks::ShowQueuePosition(std::int32_t position, std::uint32_t frameTime) {
  cltDUILoginFrontEnd::ShowQueuePosition(position, frameTime);
  if (auto* queue = dynamic_cast<CFWaitPersonDlg*>(GetDialog(CFWaitPersonDlg::kDialogId))) {
    queue->SetQueuePlace(position);
  }
}

void ClientFrontEndLinks::OpenSecondPassRegist() {
  if (cltDialogBase* regist = GetDialog(dialog_id::kSecondPassRegist)) regist->Open();
}

void ClientFrontEndLinks::OpenSecondPassConfirm(const std::u16string& hint) {
  cltDUILoginFrontEnd::OpenSecondPassConfirm(hint);
  if (auto* confirm = dynamic_cast<CFSecondPassConfirmDlg*>(GetDialog(CFSecondPassConfirmDlg::kDialogId))) {
    confirm->SetHint(hint);
    confirm->Open();
  }
}

void ClientFrontEndLinks::ShowSecurityCardCells(std::int32_t first, std::int32_t second, std::int32_t third) {
  if (auto* card = dynamic_cast<CFSecurityCardDlg*>(GetDialog(CFSecurityCardDlg::kDialogId))) {
    card->SetCell(0, first);
    card->SetCell(1, second);
    card->SetCell(2, third);
  }
}

void ClientFrontEndLinks::SecurityCardBackToLogin() {
  if (auto* card = dynamic_cast<CFSecurityCardDlg*>(FindDialog(CFSecurityCardDlg::kDialogId))) {
    card->BackToLogin();
    card->Hide();
    m_Client.CloseDialog(CFSecurityCardDlg::kDialogId);
  }
}

bool ClientFrontEndLinks::SendLoginMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) {
  return m_Client.SendLoginMsg(cltMsg(number, static_cast<std::int32_t>(size), payload)) == 1;
}

bool ClientFrontEndLinks::SendGameMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) {
  return m_Client.SendMsg(cltMsg(number, static_cast<std::int32_t>(size), payload)) == 1;
}

bool ClientFrontEndLinks::IsLoginConnectionEstablished() {
  ITZSession* session = m_Client.GetLoginSession();
  return session != nullptr && session->GetState() == ITZSession::kEstablished;
}

std::uint32_t ClientFrontEndLinks::FrameTime() { return m_Client.GetFrameTime(); }
std::int32_t ClientFrontEndLinks::AccountLevel() { return m_Client.GetAccountGrade(); }
std::int32_t ClientFrontEndLinks::GetFrontEndStep() { return m_Client.GetGameState(); }
void ClientFrontEndLinks::SetFrontEndStep(std::int32_t step) { m_Client.SetGameState(step); }
void ClientFrontEndLinks::RequestLeaveServer(std::int32_t mode) { m_Client.ReturnToLogin(mode); }
bool ClientFrontEndLinks::IsWebLaunch() { return g_bWebLaunch != 0; }

std::size_t ClientFrontEndLinks::WorldCount() {
  return m_Client.GetLoginMgr() != nullptr ? m_Client.GetLoginMgr()->GetWorldCount() : 0;
}

bool ClientFrontEndLinks::GetWorld(std::size_t position, WorldRecord& out) {
  return m_Client.GetLoginMgr() != nullptr && m_Client.GetLoginMgr()->GetWorld(position, out);
}

std::int32_t ClientFrontEndLinks::ReturnStep() {
  return m_Client.GetLoginMgr() != nullptr ? m_Client.GetLoginMgr()->GetReturnStep() : 0;
}

std::uint8_t ClientFrontEndLinks::ProviderCode() {
  return m_Client.GetLoginMgr() != nullptr ? m_Client.GetLoginMgr()->GetProviderCode() : 0;
}

void ClientFrontEndLinks::SelectWorld(const WorldRecord& record) {
  if (m_Client.GetLoginMgr() != nullptr) m_Client.GetLoginMgr()->SelectWorld(record);
}

cltDialogBase* ClientFrontEndLinks::GetDialog(int dialogId) {
  if (auto* window = dynamic_cast<cltDialogBase*>(m_Client.GetDialog(dialogId))) return window;
  if (m_Client.CreateDialog(dialogId, 0) == 0) return nullptr;
  return FindDialog(dialogId);
}

cltDialogBase* ClientFrontEndLinks::FindDialog(int dialogId) {
  cltDUIManager* dialogs = m_Client.GetDuiManager();
  return dialogs != nullptr ? dynamic_cast<cltDialogBase*>(dialogs->GetDialogById(dialogId)) : nullptr;
}

void ClientFrontEndLinks::CloseDialog(int dialogId) { m_Client.CloseDialog(dialogId); }

void ClientFrontEndLinks::SendCharacter(char16_t c) {
  platform::PostWindowMessage(m_Client.GetWindow(), platform::wm::Char, c, 0);
}

void ClientFrontEndLinks::SendKey(std::int32_t virtualKey) {
  platform::PostWindowMessage(m_Client.GetWindow(), platform::wm::KeyDown,
                              static_cast<std::uintptr_t>(virtualKey), 0);
  platform::PostWindowMessage(m_Client.GetWindow(), platform::wm::KeyUp,
                              static_cast<std::uintptr_t>(virtualKey), 0);
}
