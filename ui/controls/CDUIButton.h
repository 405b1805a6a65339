#pragma once
// A push button; it reports clicks as event 0x0101 with its id.
#include "ui/controls/CDUIStatic.h"

class CDUIButton : public CDUIStatic {
 public:
  explicit CDUIButton(CDUIDialog* dialog);
  // A button is under the mouse over its bounding box, unlike a static.
  bool ContainsPoint(int x, int y) override { return CDUIControl::ContainsPoint(x, y); }
};
