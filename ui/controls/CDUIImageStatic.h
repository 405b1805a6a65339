#pragma once
// A picture control.
#include <cstdint>

#include "ui/toolkit/CDUIControl.h"

class CDUIImageStatic : public CDUIControl {
 public:
  explicit CDUIImageStatic(CDUIDialog* dialog);
  std::int32_t m_nImageValue = 0;
};
