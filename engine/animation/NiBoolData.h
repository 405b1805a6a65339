#pragma once
// Key data of one bool curve. Interpolators and evaluators share it by
// reference count; a cloned scene shares it too.
#include "engine/animation/NiSingleCurveData.h"

class NiBoolData : public NiSingleCurveData<KEY_BOOL> {
  NiDeclareType

      public : NiBoolData() = default;

  // A stream copy holding the keys in [start, end], times relative to start.
  NiBoolData* CopyRange(float start, float end) const { return CopyRangeOf(this, start, end); }

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  bool TypeIsStored(const NiObjectStream& stream) const override;
};

using NiBoolDataPtr = NiPointer<NiBoolData>;
