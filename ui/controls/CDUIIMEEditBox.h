#pragma once
// An edit box that takes its input through the input-method editor.
#include "ui/controls/CDUIEditBox.h"

class CDUIIMEEditBox : public CDUIEditBox {
 public:
  explicit CDUIIMEEditBox(CDUIDialog* dialog);
};
