#include "ui/manager/cltDUIManager.h"

#include "ui/manager/cltDialogBase.h"
#include "ui/services/IMsgBoxWindow.h"
#include "ui/services/cltMsgBoxRequest.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIResult.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"

cltDUIManager::cltDUIManager(IDUIResourceManager* renderer) : m_pResourceManager(renderer) {}

cltDUIManager::~cltDUIManager() { FlushDeferredDeletions(); }

CDUIDialog* cltDUIManager::GetDialog(int dialogId) const {
  return IsValidDialogId(dialogId) ? m_Dialogs[dialogId] : nullptr;
}

void cltDUIManager::SetDialog(int dialogId, CDUIDialog* dialog) {
  if (IsValidDialogId(dialogId)) m_Dialogs[dialogId] = dialog;
}

void cltDUIManager::ClearDialog(int dialogId) {
  if (!IsValidDialogId(dialogId)) return;
  m_Dialogs[dialogId] = nullptr;
  // A dialog that leaves the slots is no longer ours to delete.
  for (int i = 0; i < m_nDeferredCount; ++i) {
    if (m_Deferred[i] != dialogId) continue;
    for (int j = i; j + 1 < m_nDeferredCount; ++j) m_Deferred[j] = m_Deferred[j + 1];
    --m_nDeferredCount;
    break;
  }
}

void cltDUIManager::SetDlgState(int dialogId, int state) {
  if (IsValidDialogId(dialogId)) m_States[dialogId] = state;
}

int cltDUIManager::GetDlgState(int dialogId) const {
  return IsValidDialogId(dialogId) ? m_States[dialogId] : 0;
}

void cltDUIManager::SetHideOnClose(int dialogId, bool hide) {
  if (IsValidDialogId(dialogId)) m_HideOnClose[dialogId] = hide;
}

void cltDUIManager::CloseDialog(int dialogId) {
  if (!IsValidDialogId(dialogId) || m_Dialogs[dialogId] == nullptr) return;
  CDUIDialog* dialog = m_Dialogs[dialogId];
  if (m_HideOnClose[dialogId]) {
    if (auto* base = dynamic_cast<cltDialogBase*>(dialog))
      base->Show(false);
    else
      dialog->SetVisibleFlag(false);
    return;
  }
  for (int i = 0; i < m_nDeferredCount; ++i)
    if (m_Deferred[i] == dialogId) return;
  if (m_nDeferredCount >= kDeferredLimit) FlushDeferredDeletions();
  m_Deferred[m_nDeferredCount++] = dialogId;
}

void cltDUIManager::FlushDeferredDeletions() {
  while (m_nDeferredCount > 0) {
    const int dialogId = m_Deferred[--m_nDeferredCount];
    CDUIDialog* dialog = m_Dialogs[dialogId];
    m_Dialogs[dialogId] = nullptr;
    m_States[dialogId] = 0;
    delete dialog;
  }
}

void cltDUIManager::EnableDialogs(int state) {
  if (m_pResourceManager == nullptr) return;
  if (state == 3)
    m_pResourceManager->SetReady(true);
  else if (state == 4)
    m_pResourceManager->SetReady(false);
}

void cltDUIManager::ActivateDialog(CDUIDialog* dialog, bool focus) {
  if (dialog == nullptr) return;
  if (focus)
    dialog->FocusDefaultControl();
  else if (m_pResourceManager != nullptr)
    m_pResourceManager->SetActiveDialog(dialog);
}

void cltDUIManager::ShowMsgBox(const cltMsgBoxRequest* request, const void* data, std::int16_t dataLength,
                               std::int32_t systemCode) {
  if (request == nullptr) return;
  if (systemCode == 0 && request->m_pOwner == nullptr) return;
  IDUIClient* client = DUIServices::s_pClient;
  if (client == nullptr) return;
  constexpr int kMsgBoxId = 1;
  CDUIDialog* box = client->GetDialog(kMsgBoxId);
  if (box == nullptr) {
    client->CreateDialog(kMsgBoxId, 0);
    box = client->GetDialog(kMsgBoxId);
  }
  auto* window = dynamic_cast<IMsgBoxWindow*>(box);
  if (window == nullptr) return;
  window->SetRequest(*request, data, dataLength, systemCode);
}

bool cltDUIManager::GetRememberedAnswer(int index) const {
  return index >= 0 && index < 3 && m_RememberedAnswers[index] != 0;
}

void cltDUIManager::SetRememberedAnswers(bool value) {
  for (std::uint8_t& answer : m_RememberedAnswers) answer = value ? 1 : 0;
}
