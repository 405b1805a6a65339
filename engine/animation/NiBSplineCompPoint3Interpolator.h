#pragma once
// NiBSplinePoint3Interpolator over 16-bit control points: value = offset + half range * s /
// 32767.
#include <cstdint>

#include "engine/animation/NiBSplinePoint3Interpolator.h"

class NiBSplineCompPoint3Interpolator : public NiBSplinePoint3Interpolator {
  NiDeclareType

      public : NiBSplineCompPoint3Interpolator() = default;

  bool IsCompact() const override { return true; }
  float GetQuantOffset(std::uint16_t channel) const override {
    return channel == 0 ? m_fOffset : kNoQuantisation;
  }
  float GetQuantHalfRange(std::uint16_t channel) const override {
    return channel == 0 ? m_fHalfRange : kNoQuantisation;
  }
  void SetQuantOffset(float offset, std::uint16_t channel = 0) {
    if (channel == 0) m_fOffset = offset;
  }
  void SetQuantHalfRange(float halfRange, std::uint16_t channel = 0) {
    if (channel == 0) m_fHalfRange = halfRange;
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float m_fOffset = kNoQuantisation;
  float m_fHalfRange = kNoQuantisation;
};
