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

cltDUIManager::~cltDUIManager() {
  FlushDeferredDeletions();
  for (int id = 0; id < kSlotCount; ++id) {
    if (!m_Made[id]) continue;
    delete m_Dialogs[id];
    m_Dialogs[id] = nullptr;
  }
}

void cltDUIManager::AddFlags(int dialogId, int flags) {
  if (!IsValidDialogId(dialogId)) return;
  m_Flags[dialogId] = static_cast<std::uint8_t>(m_Flags[dialogId] | flags);
  if ((flags & kHideOnClose) != 0) m_HideOnClose[dialogId] = true;
}

int cltDUIManager::GetFlags(int dialogId) const { return IsValidDialogId(dialogId) ? m_Flags[dialogId] : 0; }

bool cltDUIManager::CreateDialog(int dialogId, int subIndex) {
  if (!IsValidDialogId(dialogId)) return false;
  if (m_Dialogs[dialogId] != nullptr) return true;
  CDUIDialog* dialog = m_Factory ? m_Factory(dialogId, subIndex) : nullptr;
  if (!m_Factory) {
    // A plain window starts hidden, until it is opened.
    auto* plain = new cltDialogBase();
    plain->SetShowFlag(false);
    dialog = plain;
  }
  if (dialog == nullptr) return false;
  m_Dialogs[dialogId] = dialog;
  m_Made[dialogId] = true;
  return true;
}

CDUIDialog* cltDUIManager::GetOrCreateDialog(int dialogId) {
  if (!IsValidDialogId(dialogId)) return nullptr;
  if (m_Dialogs[dialogId] == nullptr && (m_Flags[dialogId] & kCreateOnDemand) != 0) CreateDialog(dialogId, 0);
  return m_Dialogs[dialogId];
}

void cltDUIManager::HideDialog(int dialogId) {
  CDUIDialog* dialog = GetDialog(dialogId);
  if (dialog == nullptr) return;
  if (auto* base = dynamic_cast<cltDialogBase*>(dialog))
    base->Show(false);
  else
    dialog->SetVisibleFlag(false);
}

bool cltDUIManager::IsDialogShown(int dialogId) const {
  const CDUIDialog* dialog = GetDialog(dialogId);
  return dialog != nullptr && dialog->GetVisible();
}

CDUIDialog* cltDUIManager::GetDialog(int dialogId) const {
  return IsValidDialogId(dialogId) ? m_Dialogs[dialogId] : nullptr;
}

void cltDUIManager::SetDialog(int dialogId, CDUIDialog* dialog) {
  if (!IsValidDialogId(dialogId)) return;
  // A window put here belongs to the caller.
  m_Dialogs[dialogId] = dialog;
  m_Made[dialogId] = false;
}

void cltDUIManager::ClearDialog(int dialogId) {
  if (!IsValidDialogId(dialogId)) return;
  m_Dialogs[dialogId] = nullptr;
  m_Made[dialogId] = false;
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
    m_Made[dialogId] = false;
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
