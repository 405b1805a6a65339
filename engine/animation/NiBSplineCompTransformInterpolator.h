#pragma once
// NiBSplineTransformInterpolator over 16-bit control points: each channel
// has an offset and a half range (value = offset + half range * s /
// 32767).
#include <cstdint>

#include "engine/animation/NiBSplineTransformInterpolator.h"

class NiBSplineCompTransformInterpolator : public NiBSplineTransformInterpolator {
  NiDeclareType

      public : NiBSplineCompTransformInterpolator() = default;

  bool IsCompact() const override { return true; }
  float GetQuantOffset(std::uint16_t channel) const override {
    return channel <= SCALE ? m_afOffset[channel] : kNoQuantisation;
  }
  float GetQuantHalfRange(std::uint16_t channel) const override {
    return channel <= SCALE ? m_afHalfRange[channel] : kNoQuantisation;
  }
  void SetQuantOffset(float offset, std::uint16_t channel) {
    if (channel <= SCALE) m_afOffset[channel] = offset;
  }
  void SetQuantHalfRange(float halfRange, std::uint16_t channel) {
    if (channel <= SCALE) m_afHalfRange[channel] = halfRange;
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float m_afOffset[3] = {kNoQuantisation, kNoQuantisation, kNoQuantisation};
  float m_afHalfRange[3] = {kNoQuantisation, kNoQuantisation, kNoQuantisation};
};
