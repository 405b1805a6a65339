#include "client/panel/TPannelManager.h"

#include "client/panel/IPanelDialogHost.h"
#include "ui/toolkit/CDUIDialog.h"

TPannelManager::TPannelManager(IPanelDialogHost* host) : m_pHost(host) {}

void TPannelManager::LoadPanel(int dialogId) {
  if (m_pHost == nullptr) return;
  CDUIDialog* frame = m_pHost->GetDialog(kFrameDialogId);
  if (frame == nullptr) {
    m_pHost->CreateDialog(kFrameDialogId, 0);
    frame = m_pHost->GetDialog(kFrameDialogId);
  }
  m_pFrame = frame;

  CDUIDialog* panel = m_pHost->GetDialog(dialogId);
  if (dialogId < kFirstPanelId || dialogId > kLastPanelId || panel == nullptr) return;
  m_Panels[static_cast<std::size_t>(dialogId - kFirstPanelId)] = panel;
}

void TPannelManager::ClosePanels() {
  if (m_pHost != nullptr) {
    for (int id = kFirstPanelId; id <= kLastPanelId; ++id) {
      if (CDUIDialog* panel = m_pHost->FindDialog(id)) panel->Close();
    }
  }
  m_Panels.fill(nullptr);
}

CDUIDialog* TPannelManager::GetPanel(int slot) const {
  if (slot < 0 || slot >= kPanelCount) return nullptr;
  return m_Panels[static_cast<std::size_t>(slot)];
}
