#pragma once
// A game dialog that shows one of up to ten other dialogs as its current
// page, like the tabs of an information window. Pages are ordinary dialogs
// of the dialog manager, created on demand by id; the host itself is a page
// host (kind 1), drawn, fed unhandled mouse input and dragged by its page.
#include <cstdint>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class cltPageHostDialog : public cltDialogBase {
 public:
  static constexpr int kMaxPages = 10;
  // The dialog that is told of the shown page as well.
  static constexpr int kPageMirrorDialogId = dialog_id::kPageMirror;

  cltPageHostDialog();
  ~cltPageHostDialog() override;

  bool AddPage(int index, int dialogId, CDUIDialog* attached);
  void SetPageOffset(int x, int y) {
    m_nPageOffsetX = x;
    m_nPageOffsetY = y;
  }
  void CreatePage(int index);
  virtual void ShowPage(int index);
  virtual void OnPageHook() {}
  void ClosePages();
  void Close();
  int GetCurrentPageIndex() const;
  void SetHasAttachedDialogs(bool on) { m_bHasAttachedDialogs = on; }

  int GetPageCount() const { return m_nPageCount; }
  int GetCurrentPageId() const { return m_nCurrentPageId; }
  int GetPageId(int index) const;

  std::int32_t m_nPageCount = 0;
  std::int32_t m_nCurrentPageId = -1;
  std::int32_t m_PageIds[kMaxPages];
  std::int32_t m_nPageOffsetX = 0;
  std::int32_t m_nPageOffsetY = 0;
  CDUIDialog* m_pAttachedDialog = nullptr;
};
