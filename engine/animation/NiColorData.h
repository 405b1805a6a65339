#pragma once
// Key data of one colour curve. Interpolators and evaluators share it by
// reference count; a cloned scene shares it too.
#include "engine/animation/NiSingleCurveData.h"

class NiColorData : public NiSingleCurveData<KEY_COLOR> {
  NiDeclareType

      public : NiColorData() = default;

  // A stream copy holding the keys in [start, end], times relative to start.
  NiColorData* CopyRange(float start, float end) const { return CopyRangeOf(this, start, end); }

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};

using NiColorDataPtr = NiPointer<NiColorData>;
