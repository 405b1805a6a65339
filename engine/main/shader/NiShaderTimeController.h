#pragma once
// The base of the controllers that animate shader values. Unlike the other
// controllers its key range starts unbounded.
#include "engine/core/NiTimeController.h"

class NiShaderTimeController : public NiTimeController {
  NiDeclareType

 public:
  NiShaderTimeController();
  ~NiShaderTimeController() override = default;
};
