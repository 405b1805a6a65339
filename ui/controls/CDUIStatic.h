#pragma once
// A static text: the control base with a text of at most 259 characters.
// Buttons, check boxes and radio buttons carry their caption the same way.
#include "ui/toolkit/CDUIControl.h"

class CDUIStatic : public CDUIControl {
 public:
  explicit CDUIStatic(CDUIDialog* dialog);
  // Null changes nothing; an unchanged text is ignored.
  void SetText(const char16_t* text);
  const char16_t* GetText() const { return m_strText; }

  // Terminated: what follows the terminator is not read.
  char16_t m_strText[260];
};
