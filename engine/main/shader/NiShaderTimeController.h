#pragma once
// The base of the controllers that animate shader values. Unlike the other
// controllers its key range starts unbounded.
#include "engine/main/scene/NiTimeController.h"

class NiShaderTimeController : public NiTimeController {
  NiDeclareType

      public : NiShaderTimeController();
  ~NiShaderTimeController() override = default;
};
