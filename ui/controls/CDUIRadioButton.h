#pragma once
// A radio button of a numbered group; checking it can uncheck the rest of
// its group. A check raises event 0x0301.
#include "ui/controls/CDUICheckBox.h"

class CDUIRadioButton : public CDUICheckBox {
 public:
  explicit CDUIRadioButton(CDUIDialog* dialog);
  virtual void SetCheckedInternal(bool checked, bool clearGroup, bool fromInput);
  void SetButtonGroup(int group) { m_nButtonGroup = group; }
  int GetButtonGroup() const { return m_nButtonGroup; }

  int m_nButtonGroup = 0;
};
