#pragma once
// Key data of one float curve. Interpolators and evaluators share it by
// reference count; a cloned scene shares it too.
#include "engine/animation/NiSingleCurveData.h"

class NiFloatData : public NiSingleCurveData<KEY_FLOAT> {
  NiDeclareType

      public : NiFloatData() = default;

  // Adopts the array without freeing the current one (for callers that
  // build the container themselves).
  void SetKeys(NiKey* keys, std::uint32_t count, NiKeyType type) { m_kCurve.Set(keys, count, type); }
  // A stream copy holding the keys in [start, end], times relative to start.
  NiFloatData* CopyRange(float start, float end) const { return CopyRangeOf(this, start, end); }

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};

using NiFloatDataPtr = NiPointer<NiFloatData>;
