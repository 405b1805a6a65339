#pragma once
// A default element of a dialog: the look that a control of a type gets at
// one element index when it is added to the dialog.
#include "ui/toolkit/CDUIElement.h"

struct CDUIElementHolder {
  int m_nControlType = 0;
  int m_iElement = 0;
  CDUIElement m_Element;
};
