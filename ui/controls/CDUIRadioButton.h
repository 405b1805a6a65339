#pragma once
// A radio button of a numbered group: radio buttons of one dialog with the
// same group exclude each other. Checking one through a click or its
// hotkey unchecks the rest of its group; every setting sends event 0x0301
// (the inherited check-box setter sends 0x0401 and leaves the group alone).
#include "ui/controls/CDUICheckBox.h"

class CDUIRadioButton : public CDUICheckBox {
 public:
  explicit CDUIRadioButton(CDUIDialog* dialog);

  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  void OnHotkey() override;
  using CDUICheckBox::SetCheckedInternal;
  // With both checked and clearGroup, the group is unchecked first.
  virtual void SetCheckedInternal(bool checked, bool clearGroup, bool fromInput);
  void SetCheckedInGroup(bool checked, bool clearGroup, bool fromInput) {
    SetCheckedInternal(checked, clearGroup, fromInput);
  }
  void SetButtonGroup(int group) { m_nButtonGroup = group; }
  int GetButtonGroup() const { return m_nButtonGroup; }

  int m_nButtonGroup = 0;
};
