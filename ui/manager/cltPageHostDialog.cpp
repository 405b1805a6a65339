#include "ui/manager/cltPageHostDialog.h"

#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIDialogLook.h"

namespace {
cltDUIManager* Manager() { return DUIServices::s_pManager; }

// The page under an id: through the client (which creates dialogs flagged
// creatable on demand), else the manager's slot.
CDUIDialog* LookUpPage(int dialogId) {
  if (DUIServices::s_pClient != nullptr) return DUIServices::s_pClient->GetDialog(dialogId);
  return Manager() != nullptr ? Manager()->GetDialogById(dialogId) : nullptr;
}
}  // namespace

cltPageHostDialog::cltPageHostDialog() {
  for (std::int32_t& id : m_PageIds) id = -1;
}

cltPageHostDialog::~cltPageHostDialog() {
  // Pages point back at their host; they stay alive in the manager.
  for (int i = 0; i < kMaxPages; ++i) {
    if (!IsValidDialogId(m_PageIds[i]) || Manager() == nullptr) continue;
    CDUIDialog* page = Manager()->GetDialogById(m_PageIds[i]);
    if (page != nullptr && page->m_pParent == this) page->m_pParent = page;
  }
}

int cltPageHostDialog::GetPageId(int index) const {
  return index >= 0 && index < kMaxPages ? m_PageIds[index] : -1;
}

bool cltPageHostDialog::AddPage(int index, int dialogId, CDUIDialog* attached) {
  if (!IsValidDialogId(dialogId) || m_nPageCount >= kMaxPages) return false;
  // Page indexes are 0..9.
  if (index < 0 || index >= kMaxPages) return false;
  m_PageIds[index] = dialogId;
  ++m_nPageCount;
  if (attached != nullptr) m_pAttachedDialog = attached;
  return true;
}

void cltPageHostDialog::CreatePage(int index) {
  const int dialogId = GetPageId(index);
  if (!IsValidDialogId(dialogId)) return;
  CDUIDialog* page = LookUpPage(dialogId);
  if (page == nullptr) {
    if (DUIServices::s_pClient != nullptr) DUIServices::s_pClient->CreateDialog(dialogId, 0);
    page = LookUpPage(dialogId);
    if (page == nullptr) return;
  }
  if (m_pAttachedDialog != nullptr) page->AddAttachedDialog(m_pAttachedDialog);
  page->SetSize(m_width, m_height);
  if (auto* base = dynamic_cast<cltDialogBase*>(page))
    base->Show(false);
  else
    page->SetVisibleFlag(false);
  page->m_pParent = this;
  page->m_bHasAttachedDialogs = true;
}

void cltPageHostDialog::ShowPage(int index) {
  const int dialogId = GetPageId(index);
  if (!IsValidDialogId(dialogId)) return;
  if (m_nCurrentPageId >= 0 && Manager() != nullptr) {
    if (CDUIDialog* shown = Manager()->GetDialogById(m_nCurrentPageId)) {
      if (auto* base = dynamic_cast<cltDialogBase*>(shown))
        base->Show(false);
      else
        shown->SetVisibleFlag(false);
    }
  }
  m_nCurrentPageId = dialogId;
  CDUIDialog* page = LookUpPage(dialogId);
  if (page == nullptr) {
    CreatePage(index);
    page = LookUpPage(dialogId);
    if (page == nullptr) return;
  }
  const int x = m_x + m_nPageOffsetX;
  const int y = m_y + m_nPageOffsetY;
  m_pCurrentPage = page;
  if (Manager() != nullptr) {
    if (CDUIDialog* mirror = Manager()->GetDialogById(kPageMirrorDialogId)) mirror->m_pCurrentPage = page;
  }
  auto* base = dynamic_cast<cltDialogBase*>(page);
  if (base != nullptr)
    base->SetPosition(x, y);
  else
    page->SetLocation(x, y);
  if (DUIServices::s_pLook != nullptr) DUIServices::s_pLook->PlaceSceneView(*page, x, y);
  if (base != nullptr) {
    base->Show(true);
    base->OnActivate();
  } else {
    page->SetVisibleFlag(true);
  }
  page->SetFocus(true);
}

void cltPageHostDialog::ClosePages() {
  if (Manager() == nullptr) return;
  for (int i = 0; i < kMaxPages; ++i) {
    const int dialogId = m_PageIds[i];
    if (!IsValidDialogId(dialogId)) continue;
    CDUIDialog* page = Manager()->GetDialogById(dialogId);
    if (page == nullptr) continue;
    page->Close();
    if (dialogId == m_nCurrentPageId) {
      m_nCurrentPageId = -1;
      m_pCurrentPage = nullptr;
    }
    --m_nPageCount;
  }
}

void cltPageHostDialog::Close() {
  ClosePages();
  CDUIDialog::Close();
}

int cltPageHostDialog::GetCurrentPageIndex() const {
  if (m_nCurrentPageId < 0) return -1;
  for (int i = 0; i < m_nPageCount && i < kMaxPages; ++i)
    if (m_PageIds[i] == m_nCurrentPageId) return i;
  return -1;
}
