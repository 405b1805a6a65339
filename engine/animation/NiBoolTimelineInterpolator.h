#pragma once
// A bool interpolator that never loses a short change: when the value at
// this update equals the last one but a key of the opposite value was
// passed since the last update, this update reports the opposite value.
#include <cstdint>

#include "engine/animation/NiBoolInterpolator.h"

class NiBoolTimelineInterpolator : public NiBoolInterpolator {
  NiDeclareType

      public : NiBoolTimelineInterpolator() = default;
  explicit NiBoolTimelineInterpolator(NiBoolData* data) : NiBoolInterpolator(data) {}

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

  // Whether keys [p + 1, r - 1] (or, when play wrapped back, [p + 1, count
  // - 1] and [0, r - 1]) hold a value other than `raw`.
  static bool PassedOpposite(const NiKey* keys, std::uint32_t count, std::uint8_t size,
                             std::uint32_t previous, std::uint32_t resume, std::uint8_t raw);

 protected:
  void EvaluateKeys(float time) override;

 private:
  std::uint32_t m_uiPreviousIdx = 0;
  std::uint8_t m_bPreviousValue = 0;
};

using NiBoolTimelineInterpolatorPtr = NiPointer<NiBoolTimelineInterpolator>;
