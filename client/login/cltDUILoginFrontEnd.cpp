#include "client/login/cltDUILoginFrontEnd.h"

#include "client/login/cltLoginProcedure.h"
#include "presentation/cltMusic.h"
#include "presentation/cltTextMotion.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/CDUIDialog.h"

namespace {

constexpr int kLoginWindow = 33;
constexpr int kWorldList = 31;
constexpr int kServerNotice = 36;
constexpr int kNotifyDialog = 6;
constexpr int kMessageBox = 1;
constexpr int kQueueWindow = 484;
constexpr int kSecondPassConfirm = 142;
constexpr int kSecondPassRegist = 143;
constexpr int kSecurityCard = 481;
constexpr int kCharacterSelect = 34;

}  // namespace

cltDUILoginFrontEnd::cltDUILoginFrontEnd(cltDUIManager& dialogs, cltLoginProcedure& login,
                                         cltTextMotion* lines, cltMusic* music)
    : m_Dialogs(dialogs), m_Login(login), m_pLines(lines), m_pMusic(music) {}

bool cltDUILoginFrontEnd::Open(int dialogId) {
  CDUIDialog* window = m_Dialogs.GetOrCreateDialog(dialogId);
  if (window == nullptr && m_Dialogs.CreateDialog(dialogId, 0)) window = m_Dialogs.GetDialogById(dialogId);
  if (window == nullptr) return false;
  window->SetVisibleFlag(true);
  return true;
}

void cltDUILoginFrontEnd::SetLoginStatus(const std::u16string& text) {
  if (m_Dialogs.GetOrCreateDialog(kLoginWindow) != nullptr) m_Status = text;
}

void cltDUILoginFrontEnd::HideLoginWindow() { m_Dialogs.HideDialog(kLoginWindow); }

void cltDUILoginFrontEnd::ShowServerNotice(const std::u16string& text) {
  if (text.empty()) {
    m_Dialogs.CloseDialog(kServerNotice);
    m_Notice.clear();
    return;
  }
  if (Open(kServerNotice)) m_Notice = text;
}

void cltDUILoginFrontEnd::ShowNotifyMsg(const std::u16string& title, const std::u16string& text) {
  if (Open(kNotifyDialog)) m_Notice = title + u"\n" + text;
}

void cltDUILoginFrontEnd::ShowMsgBox(const std::u16string& title, const std::u16string& text,
                                     std::int32_t /*kind*/) {
  if (Open(kMessageBox)) m_Notice = title + u"\n" + text;
}

void cltDUILoginFrontEnd::AddNoticeLine(const std::u16string& text, std::int32_t colourKind) {
  if (m_pLines != nullptr) m_pLines->SetLineforText(text.c_str(), colourKind, 1);
}

void cltDUILoginFrontEnd::PlaySound(std::int32_t effect) {
  if (m_pMusic != nullptr) m_pMusic->PushEffectSound(effect, 0, 0);
}

bool cltDUILoginFrontEnd::HasWorldList() { return m_Dialogs.GetDialogById(kWorldList) != nullptr; }

void cltDUILoginFrontEnd::SyncRows() {
  if (m_RowStatus.size() != m_Login.GetWorldCount()) m_RowStatus.assign(m_Login.GetWorldCount(), -1);
}

std::size_t cltDUILoginFrontEnd::WorldRowCount() {
  SyncRows();
  return m_RowStatus.size();
}

std::u16string cltDUILoginFrontEnd::WorldRowName(std::size_t row) {
  cltLoginProcedure::WorldRecord record{};
  if (!m_Login.GetWorld(row + 1, record)) return {};
  return cltLoginProcedure::WorldKey(record);
}

std::int32_t cltDUILoginFrontEnd::WorldRowStatus(std::size_t row) {
  SyncRows();
  return row < m_RowStatus.size() ? m_RowStatus[row] : -1;
}

void cltDUILoginFrontEnd::SetWorldRowStatus(std::size_t row, std::int32_t status) {
  SyncRows();
  if (row < m_RowStatus.size()) m_RowStatus[row] = status;
}

std::int32_t cltDUILoginFrontEnd::ChosenWorldNumber() { return m_Login.GetSelectedWorldId(); }

void cltDUILoginFrontEnd::EnterChosenWorldNow() { m_Login.SelectWorldById(m_Login.GetSelectedWorldId()); }

bool cltDUILoginFrontEnd::OpenWorldList() {
  if (m_Dialogs.IsDialogShown(kWorldList)) return false;
  return Open(kWorldList);
}

void cltDUILoginFrontEnd::HideWorldList() { m_Dialogs.HideDialog(kWorldList); }

void cltDUILoginFrontEnd::ShowQueuePosition(std::int32_t position, std::uint32_t frameTime) {
  if (!Open(kQueueWindow)) return;
  m_iQueuePosition = position;
  m_dwQueueTime = frameTime;
}

void cltDUILoginFrontEnd::CloseQueueWindow() { m_Dialogs.CloseDialog(kQueueWindow); }

void cltDUILoginFrontEnd::OpenSecondPassRegist() { Open(kSecondPassRegist); }

void cltDUILoginFrontEnd::OpenSecondPassConfirm(const std::u16string& hint) {
  if (Open(kSecondPassConfirm)) m_Hint = hint;
}

void cltDUILoginFrontEnd::CloseSecondPassWindows() {
  m_Dialogs.CloseDialog(kSecondPassRegist);
  m_Dialogs.CloseDialog(kSecondPassConfirm);
}

void cltDUILoginFrontEnd::CloseSecurityCard() {
  m_Dialogs.HideDialog(kSecurityCard);
  m_Dialogs.CloseDialog(kSecurityCard);
}

void cltDUILoginFrontEnd::ShowSecurityCardCells(std::int32_t first, std::int32_t second, std::int32_t third) {
  if (m_Dialogs.GetDialogById(kSecurityCard) == nullptr) return;
  m_Cells[0] = first;
  m_Cells[1] = second;
  m_Cells[2] = third;
}

void cltDUILoginFrontEnd::SecurityCardBackToLogin() {
  Open(kLoginWindow);
  CloseSecurityCard();
}

bool cltDUILoginFrontEnd::OpenCharacterSelect() {
  CDUIDialog* window = m_Dialogs.GetOrCreateDialog(kCharacterSelect);
  if (window == nullptr || window->GetVisible()) return false;
  window->SetVisibleFlag(true);
  return true;
}
