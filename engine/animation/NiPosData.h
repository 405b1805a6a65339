#pragma once
// Key data of one position curve. Interpolators and evaluators share it by
// reference count; a cloned scene shares it too.
#include "engine/animation/NiSingleCurveData.h"

class NiPosData : public NiSingleCurveData<KEY_POS> {
  NiDeclareType

      public : NiPosData() = default;

  // Adopts the array without freeing the current one (for callers that
  // build the container themselves).
  void SetKeys(NiKey* keys, std::uint32_t count, NiKeyType type) { m_kCurve.Set(keys, count, type); }
  // A stream copy holding the keys in [start, end], times relative to start.
  NiPosData* CopyRange(float start, float end) const { return CopyRangeOf(this, start, end); }

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};

using NiPosDataPtr = NiPointer<NiPosData>;
