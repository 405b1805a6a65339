#include "ui/controls/CDUISlider.h"

#include "ui/toolkit/CDUIDialog.h"

CDUISlider::CDUISlider(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUISlider;
  m_pDialog = dialog;
}

void CDUISlider::SetRange(int minimum, int maximum) {
  m_nMin = minimum;
  m_nMax = maximum;
  SetValueInternal(m_nValue, false);
}

void CDUISlider::SetValueInternal(int value, bool fromInput) {
  if (value < m_nMin) value = m_nMin;
  if (value > m_nMax) value = m_nMax;
  if (value == m_nValue) return;
  m_nValue = value;
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventSliderValueChanged, fromInput, this);
}
