#include "ui/manager/cltDUIManager.h"

#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "ui/manager/DialogIdTable.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/manager/cltDialogClassRegistry.h"
#include "ui/services/IMsgBoxWindow.h"
#include "ui/services/cltMsgBoxRequest.h"
#include "ui/toolkit/CDUIControl.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIDialogResourceManager.h"
#include "ui/toolkit/DUIResult.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
constexpr int kMsgBoxId = 1;
constexpr int kFirstPanel = 103;
constexpr int kLastPanel = 111;

void HideOne(CDUIDialog* dialog) {
  if (auto* game = dynamic_cast<cltDialogBase*>(dialog))
    game->Hide();
  else
    dialog->SetVisibleFlag(false);
}

bool IsTextControl(const CDUIControl* control) {
  return control != nullptr && (control->GetType() == kDUIEditBox || control->GetType() == kDUIIMEEditBox);
}
}  // namespace

cltDUIManager::cltDUIManager(IDUIResourceManager* renderer) {
  Reset();
  if (renderer != nullptr) {
    m_pResourceManager = renderer;
  } else {
    m_pResourceManager = new CDUIDialogResourceManager();
    m_bOwnsResourceManager = true;
  }
}

cltDUIManager::~cltDUIManager() { DestroyAllDialogs(); }

void cltDUIManager::Reset() {
  for (int id = 0; id < kSlotCount; ++id) {
    m_Dialogs[id] = nullptr;
    m_Made[id] = false;
    m_Flags[id] = 0;
    m_WasVisible[id] = 0;
  }
  m_nQueued = 0;
  m_bShuttingDown = false;
  m_bDragging = false;
  m_bAllHidden = false;
  m_bKeyFlag = 0;
  for (std::uint8_t& answer : m_RememberedAnswers) answer = 0;
}

// ---------------------------------------------------------------------------
// Table

CDUIDialog* cltDUIManager::GetDialogById(int dialogId) const {
  return IsValidDialogId(dialogId) ? m_Dialogs[dialogId] : nullptr;
}

void cltDUIManager::SetDialog(int dialogId, CDUIDialog* dialog) {
  if (!IsValidDialogId(dialogId)) return;
  m_Dialogs[dialogId] = dialog;
  m_Made[dialogId] = false;
}

void cltDUIManager::ClearDialog(int dialogId) {
  if (!IsValidDialogId(dialogId)) return;
  CDUIDialog* dialog = m_Dialogs[dialogId];
  m_Dialogs[dialogId] = nullptr;
  m_Made[dialogId] = false;
  // A dialog that leaves the table is no longer the queue's to delete.
  if (dialog != nullptr) RemoveFromQueue(dialog);
}

void cltDUIManager::ForgetDialog(const CDUIDialog* dialog) {
  if (dialog == nullptr) return;
  for (int id = 0; id < kSlotCount; ++id) {
    if (m_Dialogs[id] != dialog) continue;
    m_Dialogs[id] = nullptr;
    m_Made[id] = false;
  }
  RemoveFromQueue(dialog);
}

bool cltDUIManager::HasFlag(int dialogId, std::uint32_t mask) const {
  return IsValidDialogId(dialogId) && (m_Flags[dialogId] & mask) != 0;
}

void cltDUIManager::AddFlags(int dialogId, std::uint32_t bits) {
  if (IsValidDialogId(dialogId)) m_Flags[dialogId] |= bits;
}

std::uint32_t cltDUIManager::GetFlags(int dialogId) const {
  return IsValidDialogId(dialogId) ? m_Flags[dialogId] : 0;
}

void cltDUIManager::SetHideOnClose(int dialogId, bool hide) {
  if (!IsValidDialogId(dialogId)) return;
  if (hide)
    m_Flags[dialogId] |= kHideOnClose;
  else
    m_Flags[dialogId] &= ~kHideOnClose;
}

void cltDUIManager::MarkDialogCreated(int dialogId, bool created) {
  if (auto* game = dynamic_cast<cltDialogBase*>(GetDialogById(dialogId))) game->SetCreated(created);
}

CDUIDialog* cltDUIManager::GetOrCreateDialog(int dialogId) {
  if (!IsValidDialogId(dialogId)) return nullptr;
  if (m_Dialogs[dialogId] == nullptr && (m_Flags[dialogId] & kCreateOnDemand) != 0) {
    const int sub = dialogId >= kFirstPanel && dialogId <= kLastPanel ? dialogId - kFirstPanel : 0;
    CreateDialog(dialogId, sub);
  }
  CDUIDialog* dialog = m_Dialogs[dialogId];
  if (dialog != nullptr) RemoveFromQueue(dialog);
  return dialog;
}

void cltDUIManager::HideDialog(int dialogId) {
  if (CDUIDialog* dialog = GetDialogById(dialogId)) HideOne(dialog);
}

bool cltDUIManager::IsDialogShown(int dialogId) const {
  const CDUIDialog* dialog = GetDialogById(dialogId);
  return dialog != nullptr && dialog->GetVisible();
}

// ---------------------------------------------------------------------------
// Factory

bool cltDUIManager::CreateDialog(int dialogId, int subIndex) {
  if (!IsValidDialogId(dialogId)) return false;
  if (CDUIDialog* existing = m_Dialogs[dialogId]) {
    if (IsQueued(existing)) DeleteDialog(dialogId);
    if ((m_Flags[dialogId] & kCreateOnDemand) != 0) return true;
  }
  const DialogIdEntry* entry = FindDialogIdEntry(dialogId);
  if (entry == nullptr) return false;
  if (entry->m_nLimitSystem >= 0 && m_LimitQuery && m_LimitQuery(entry->m_nLimitSystem)) return false;
  if (m_Dialogs[dialogId] == nullptr) {
    CDUIDialog* made = m_Factory ? m_Factory(dialogId, subIndex) : cltDialogClassRegistry::Make(*entry);
    if (made == nullptr) return false;
    m_Dialogs[dialogId] = made;
    m_Made[dialogId] = true;
  }
  StartDialog(m_Dialogs[dialogId], *entry, subIndex);
  return true;
}

void cltDUIManager::StartDialog(CDUIDialog* dialog, const DialogIdEntry& entry, int subIndex) {
  auto* game = dynamic_cast<cltDialogBase*>(dialog);
  if (game == nullptr) return;
  if (entry.m_eStart == kPlain)
    game->Create();
  else
    game->Create(DialogStartIndex(entry, subIndex));
}

// ---------------------------------------------------------------------------
// Closing and deletion

bool cltDUIManager::IsQueued(const CDUIDialog* dialog) const {
  for (int i = 0; i < m_nQueued; ++i)
    if (m_Queue[i] == dialog) return true;
  return false;
}

void cltDUIManager::RemoveFromQueue(const CDUIDialog* dialog) {
  for (int i = 0; i < m_nQueued; ++i) {
    if (m_Queue[i] != dialog) continue;
    for (int j = i; j + 1 < m_nQueued; ++j) m_Queue[j] = m_Queue[j + 1];
    --m_nQueued;
    return;
  }
}

void cltDUIManager::CloseDialog(int dialogId) {
  if (!IsValidDialogId(dialogId) || m_Dialogs[dialogId] == nullptr) return;
  CDUIDialog* dialog = m_Dialogs[dialogId];
  if ((m_Flags[dialogId] & kHideOnClose) != 0) {
    HideOne(dialog);
    return;
  }
  if (IsQueued(dialog)) return;
  if (m_nQueued >= kDeletionQueueLimit) FlushClosedDialogs();
  m_Queue[m_nQueued++] = dialog;
}

int cltDUIManager::FlushClosedDialogs() {
  if (m_nQueued == 0) return 0;
  const int held = m_nQueued;
  CDUIDialog* doomed[kDeletionQueueLimit];
  for (int i = 0; i < held; ++i) doomed[i] = m_Queue[i];
  m_nQueued = 0;
  for (int i = 0; i < held; ++i) {
    // Each queued dialog is deleted through a slot that still holds it; one
    // that left the table meanwhile is no longer the manager's.
    CDUIDialog* dialog = doomed[i];
    int slot = -1;
    for (int id = 1; id < kSlotCount && slot < 0; ++id)
      if (m_Dialogs[id] == dialog) slot = id;
    if (slot > 0) DeleteDialog(slot);
  }
  return held;
}

void cltDUIManager::DeleteDialog(int dialogId) {
  CDUIDialog* dialog = GetDialogById(dialogId);
  if (dialog == nullptr) return;
  if (m_pResourceManager != nullptr) {
    CDUIDialog* focus = m_pResourceManager->GetActiveDialog();
    if (focus == dialog || (focus != nullptr && dialog->GetID() > 0 && focus->GetID() == dialog->GetID()))
      CDUIDialog::ReleaseToolkitFocus();
    m_pResourceManager->UnregisterDialog(dialog);
  }
  ForgetDialog(dialog);
  delete dialog;
}

void cltDUIManager::DestroyAllDialogs() {
  m_bShuttingDown = true;
  m_nQueued = 0;
  for (int id = 0; id < kSlotCount; ++id) {
    CDUIDialog* dialog = m_Dialogs[id];
    if (dialog == nullptr) continue;
    // The manager deletes the dialogs it made, each once (DeleteDialog
    // clears every slot of the dialog, so an alias slot is only cleared).
    // A dialog stored by someone else (a child, through SetDialog) belongs
    // to that owner and is only taken out of the table.
    if (m_Made[id])
      DeleteDialog(id);
    else
      m_Dialogs[id] = nullptr;
  }
  if (m_bOwnsResourceManager) delete m_pResourceManager;
  m_pResourceManager = nullptr;
  m_bOwnsResourceManager = false;
}

// ---------------------------------------------------------------------------
// Per frame

void cltDUIManager::Render(bool pass) {
  VM_PROFILE_SCOPE("cltDUIManager::Render");
  if (m_pResourceManager == nullptr || !m_pResourceManager->IsReady()) return;
  m_pResourceManager->OnRender(pass ? 1 : 0);
  if (auto* credits = dynamic_cast<cltDialogBase*>(m_Dialogs[kCreditRollId])) {
    VM_PROFILE_SCOPE("DUI_Action");
    credits->OnAction();
  }
}

void cltDUIManager::Action(std::uint32_t now) {
  VM_PROFILE_SCOPE("cltDUIManager::Action");
  for (int id = 0; id < kSlotCount; ++id) {
    auto* game = dynamic_cast<cltDialogBase*>(m_Dialogs[id]);
    if (game != nullptr && game->IsActionEnabled()) game->Action(now);
  }
}

bool cltDUIManager::MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  FlushClosedDialogs();
  if (m_pResourceManager == nullptr || !m_pResourceManager->IsReady()) return false;
  return m_pResourceManager->MsgProc(window, message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Focus, mouse and keyboard

CDUIDialog* cltDUIManager::GetFocusDialog() const {
  return m_pResourceManager != nullptr ? m_pResourceManager->GetActiveDialog() : nullptr;
}

void cltDUIManager::ActivateDialog(CDUIDialog* dialog, bool focusFirstControl) {
  if (dialog == nullptr) return;
  if (focusFirstControl)
    dialog->FocusDefaultControl();
  else if (m_pResourceManager != nullptr)
    m_pResourceManager->SetActiveDialog(dialog);
}

bool cltDUIManager::GetDialogUnderCursor(CDUIDialog** dialog, CDUIControl** control) const {
  if (m_pResourceManager == nullptr || !m_pResourceManager->IsReady()) return false;
  const DUIPoint point = m_pResourceManager->GetCursor();
  auto onDialog = [&point](const CDUIDialog* d) {
    return d != nullptr && d->GetVisible() && (d->ContainsPoint(point) || d->ChildContainsPoint(point));
  };
  CDUIDialog* found = nullptr;
  CDUIDialog* focus = m_pResourceManager->GetActiveDialog();
  if (onDialog(focus)) found = focus;
  for (int i = m_pResourceManager->GetDialogCount() - 1; i >= 0 && found == nullptr; --i) {
    CDUIDialog* d = m_pResourceManager->GetDialogAt(i);
    if (onDialog(d)) found = d;
  }
  if (found == nullptr) return false;
  if (dialog != nullptr) *dialog = found;
  if (control != nullptr) {
    if (CDUIControl* at = found->GetControlAtPoint(point.x - found->m_x, point.y - found->m_y, false))
      *control = at;
  }
  return true;
}

bool cltDUIManager::IsCursorOverDialog() const {
  if (m_pResourceManager == nullptr || !m_pResourceManager->IsReady()) return false;
  const DUIPoint point = m_pResourceManager->GetCursor();
  for (int i = 0; i < m_pResourceManager->GetDialogCount(); ++i) {
    const CDUIDialog* d = m_pResourceManager->GetDialogAt(i);
    if (d != nullptr && (d->ContainsPoint(point) || d->ChildContainsPoint(point))) return true;
  }
  return false;
}

bool cltDUIManager::IsTextEntryActive() const {
  return GetFocusDialog() != nullptr && CDUIDialog::IsTypingInEditBox();
}

bool cltDUIManager::IsKeyboardFree(bool foregroundIsGame) const {
  if (!foregroundIsGame) return false;
  CDUIControl* focus = CDUIDialog::GetFocusControl();
  if (GetFocusDialog() == nullptr || focus == nullptr) return true;
  if (!focus->GetVisible()) return true;
  if (IsTextControl(focus)) return !CDUIDialog::IsTypingInEditBox();
  return true;
}

int cltDUIManager::GetDrawnDialogCount() const {
  return m_pResourceManager != nullptr ? m_pResourceManager->GetDialogCount() : 0;
}

void cltDUIManager::GetScreenRect(DUIRect* rect) const {
  if (rect == nullptr) return;
  IDUIClient* client = DUIServices::s_pClient;
  rect->left = 0;
  rect->top = 0;
  rect->right = client != nullptr ? client->GetScreenWidth() : 0;
  rect->bottom = client != nullptr ? client->GetScreenHeight() : 0;
}

// ---------------------------------------------------------------------------
// Whole-layer switches

void cltDUIManager::SetInterfaceMode(int mode) {
  if (m_pResourceManager == nullptr) return;
  if (mode == 3)
    m_pResourceManager->SetReady(true);
  else if (mode == 4)
    m_pResourceManager->SetReady(false);
}

void cltDUIManager::ClearShowFlags() {
  for (CDUIDialog* dialog : m_Dialogs)
    if (dialog != nullptr) dialog->SetVisibleFlag(false);
}

void cltDUIManager::HideAllDialogs(int keptId) {
  if (m_bAllHidden) return;
  for (int id = 0; id < kSlotCount; ++id) {
    m_WasVisible[id] = 0;
    CDUIDialog* dialog = m_Dialogs[id];
    if (id == keptId || dialog == nullptr || !dialog->GetVisible()) continue;
    HideOne(dialog);
    m_WasVisible[id] = 1;
  }
  if (m_FramePictures) m_FramePictures(false);
  m_bAllHidden = true;
}

void cltDUIManager::RestoreDialogs() {
  if (!m_bAllHidden) return;
  for (int id = 0; id < kSlotCount; ++id) {
    if (m_WasVisible[id] == 0) continue;
    m_WasVisible[id] = 0;
    CDUIDialog* dialog = m_Dialogs[id];
    if (dialog == nullptr) continue;
    if (auto* game = dynamic_cast<cltDialogBase*>(dialog))
      game->Open();
    else
      dialog->SetVisibleFlag(true);
  }
  if (CDUIDialog* focus = GetFocusDialog()) focus->SetFocus(false);
  if (m_FramePictures) m_FramePictures(true);
  m_bAllHidden = false;
}

// ---------------------------------------------------------------------------
// Drag and drop

void cltDUIManager::BeginDrag(std::int16_t kind, std::int16_t value, int sourceDialogId, int sourceCell) {
  m_bDragging = true;
  if (m_pResourceManager != nullptr) m_pResourceManager->BeginDrag(kind, value, sourceDialogId, sourceCell);
}

void cltDUIManager::EndDrag() {
  m_bDragging = false;
  DUIServices::Input().ReleaseCapture();
  if (m_pResourceManager != nullptr) m_pResourceManager->EndDrag();
}

int cltDUIManager::GetDragSourceDialogId() const {
  return m_pResourceManager != nullptr ? m_pResourceManager->GetDragSourceDialogId() : 0;
}

int cltDUIManager::GetDragSourceCell() const {
  return m_pResourceManager != nullptr ? m_pResourceManager->GetDragSourceControlId() : 0;
}

// ---------------------------------------------------------------------------
// Message box

void cltDUIManager::ShowMsgBox(const cltMsgBoxRequest* request, const void* data, std::int16_t dataLength,
                               std::int32_t systemCode) {
  if (request == nullptr) return;
  if (systemCode == 0 && request->m_pOwner == nullptr) return;
  IDUIClient* client = DUIServices::s_pClient;
  CDUIDialog* box = client != nullptr ? client->GetDialog(kMsgBoxId) : GetOrCreateDialog(kMsgBoxId);
  if (box == nullptr) {
    if (client != nullptr) {
      client->CreateDialog(kMsgBoxId, 0);
      box = client->GetDialog(kMsgBoxId);
    } else {
      CreateDialog(kMsgBoxId, 0);
      box = GetOrCreateDialog(kMsgBoxId);
    }
  }
  // The box shown now is not deleted by a flush that a close before
  // queued (GetOrCreateDialog takes it back out of the queue).
  if (box != nullptr) RemoveFromQueue(box);
  auto* window = dynamic_cast<IMsgBoxWindow*>(box);
  if (window == nullptr) return;
  window->SetRequest(*request, data, dataLength, systemCode);
}

void cltDUIManager::SetRememberedAnswers(std::uint8_t value) {
  for (std::uint8_t& answer : m_RememberedAnswers) answer = value;
}

void cltDUIManager::SetRememberedAnswer(int index, std::uint8_t value) {
  if (index >= 0 && index < 3) m_RememberedAnswers[index] = value;
}

std::uint8_t cltDUIManager::GetRememberedAnswer(int index) const {
  return index >= 0 && index < 3 ? m_RememberedAnswers[index] : 0;
}
