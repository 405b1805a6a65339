#pragma once
// Key data of one rotation curve. Interpolators and evaluators share it by
// reference count; a cloned scene shares it too.
#include "engine/animation/NiSingleCurveData.h"

class NiRotData : public NiSingleCurveData<KEY_ROT> {
  NiDeclareType

      public : NiRotData() = default;

  // A stream copy holding the keys in [start, end], times relative to start.
  NiRotData* CopyRange(float start, float end) const { return CopyRangeOf(this, start, end); }

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};

using NiRotDataPtr = NiPointer<NiRotData>;
