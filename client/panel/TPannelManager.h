#pragma once
// The cache of the nine hero and mercenary panel windows of the HUD and of
// the frame window that holds them. The per-frame action loads panels as it
// needs them; the client closes them all when they are to be discarded, and
// the next load builds them again.
#include <array>
#include <cstdint>

#include "ui/manager/DialogIds.h"

class CDUIDialog;
class IPanelDialogHost;

class TPannelManager {
 public:
  static constexpr int kFirstPanelId = dialog_id::kFirstPanel;
  static constexpr int kLastPanelId = dialog_id::kLastPanel;
  static constexpr int kPanelCount = kLastPanelId - kFirstPanelId + 1;
  static constexpr int kFrameDialogId = dialog_id::kPanelFrame;

  explicit TPannelManager(IPanelDialogHost* host);

  // Makes sure the frame window exists, then looks up (and so creates) the
  // window of the id; a panel id's window is cached in its slot when there is one.
  void LoadPanel(int dialogId);
  // Closes every panel window that exists and forgets all nine; the frame stays.
  void ClosePanels();

  CDUIDialog* GetPanel(int slot) const;
  CDUIDialog* GetFrame() const { return m_pFrame; }

  std::array<std::int32_t, kPanelCount> m_SlotValues{};
  std::uint8_t m_Flag = 0;

 private:
  IPanelDialogHost* m_pHost;
  std::array<CDUIDialog*, kPanelCount> m_Panels{};
  CDUIDialog* m_pFrame = nullptr;
};
