#pragma once
// The sorter for transparency: objects without alpha blending, and objects
// marked as not to be sorted, are drawn at once; only the rest are sorted
// back to front and drawn when the pass finishes.
#include <cstdint>

#include "engine/main/scene/NiBackToFrontAccumulator.h"

class NiAlphaAccumulator : public NiBackToFrontAccumulator {
  NiDeclareType

      public : NiAlphaAccumulator() = default;
  ~NiAlphaAccumulator() override = default;

  bool GetObserveNoSortHint() const { return m_bObserveNoSortHint; }
  void SetObserveNoSortHint(bool observe) { m_bObserveNoSortHint = observe; }
  bool GetSortByClosestPoint() const { return m_bSortByClosestPoint; }
  void SetSortByClosestPoint(bool closest) { m_bSortByClosestPoint = closest; }

  void RegisterObjectArray(NiVisibleArray& visible) override;

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  float Depth(const NiAVObject* object, const NiPoint3& direction) const override;

  bool m_bObserveNoSortHint = true;
  bool m_bSortByClosestPoint = false;
};

using NiAlphaAccumulatorPtr = NiPointer<NiAlphaAccumulator>;
