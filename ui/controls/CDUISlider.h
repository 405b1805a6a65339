#pragma once
// A slider over an integer range; a change of value raises event 0x0501.
#include "ui/toolkit/CDUIControl.h"

class CDUISlider : public CDUIControl {
 public:
  explicit CDUISlider(CDUIDialog* dialog);
  void SetRange(int minimum, int maximum);
  void SetValueInternal(int value, bool fromInput);
  int GetValue() const { return m_nValue; }

  int m_nValue = 50;
  int m_nMin = 0;
  int m_nMax = 100;
};
