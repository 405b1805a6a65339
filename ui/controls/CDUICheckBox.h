#pragma once
// A check box; a change of its checked state raises event 0x0401.
#include "ui/controls/CDUIButton.h"

class CDUICheckBox : public CDUIButton {
 public:
  explicit CDUICheckBox(CDUIDialog* dialog);
  // Sets the state and raises 0x0401, marked as caused by the user or not.
  virtual void SetCheckedInternal(bool checked, bool fromInput);
  bool GetChecked() const { return m_bChecked; }

  bool m_bChecked = false;
};
