#pragma once
// A combo box: a button with a drop-down list.
#include "ui/controls/CDUIButton.h"

class CDUIComboBox : public CDUIButton {
 public:
  explicit CDUIComboBox(CDUIDialog* dialog);
  void SetDropHeight(int height);
  int GetDropHeight() const { return m_nDropHeight; }

  int m_nDropHeight = 100;
  bool m_bOpened = false;
  bool m_bDropDownPass = false;
};
