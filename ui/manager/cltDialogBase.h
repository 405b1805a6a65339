#pragma once
// The game's dialog base: what every game window adds to CDUIDialog for the
// toolkit's own use - showing and hiding, placing relative to a parent, the
// created mark and the activation hook.
#include <cstdint>

#include "ui/toolkit/CDUIDialog.h"

class cltDialogBase : public CDUIDialog {
 public:
  cltDialogBase() = default;

  // Nothing when unchanged; hiding clears the visible flag, showing sets it.
  virtual void Show(bool show);
  // Runs when the dialog is brought forward (a page host's ShowPage).
  virtual void OnActivate() {}
  // Moves the dialog, relative to its parent when it is a child, and its
  // child dialogs with it.
  virtual void SetPosition(int x, int y);
  // The answer to a message-box question this dialog asked: ok for the
  // first button; `data` is the box's copy of the context bytes, valid
  // during the call only (null and 0 when there were none).
  virtual void OnMsgBoxResult(bool ok, std::int16_t kind, const std::uint8_t* data, std::int16_t length) {
    (void)ok, (void)kind, (void)data, (void)length;
  }

  void SetShowFlag(bool visible) { m_bVisible = visible; }
  bool IsCreated() const { return m_bCreated; }
  void SetCreated(bool created) { m_bCreated = created; }

 protected:
  bool m_bCreated = false;
};
