#pragma once
// The control points of every B-spline channel of one animation, as floats
// and as quantised 16-bit values (offset + halfRange * s / 32767). A
// channel is addressed by the index of its first value; control point k of
// a channel of dimension d starts at handle + k * d. Shared by reference
// count, never cloned.
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiBSplineBasisData;

class NiBSplineData : public NiObject {
  NiDeclareType

      public : NiBSplineData() = default;
  ~NiBSplineData() override;

  std::uint32_t GetControlPointCount() const { return m_uiControlPointCount; }
  std::uint32_t GetCompactControlPointCount() const { return m_uiCompactControlPointCount; }
  // Replaces the float (or 16-bit) control points by a copy.
  void SetControlPoints(const float* values, std::uint32_t count);
  void SetCompactControlPoints(const std::int16_t* values, std::uint32_t count);
  // The address of control point `index` of the channel, or null when it
  // lies outside the array.
  const float* ControlPointAt(std::uint32_t handle, std::uint32_t index, std::uint32_t dimension) const;
  const std::int16_t* CompactControlPointAt(std::uint32_t handle, std::uint32_t index,
                                            std::uint32_t dimension) const;
  // out[j] = sum of the four weights times the control points; false (out
  // untouched) when the channel's points lie outside the arrays.
  bool EvaluateCurve(float t, float* out, std::uint32_t dimension, NiBSplineBasisData* basis,
                     std::uint32_t handle) const;
  bool EvaluateCompactCurve(float t, float* out, std::uint32_t dimension, NiBSplineBasisData* basis,
                            std::uint32_t handle, float offset, float halfRange) const;

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Equal counts (the values are not compared).
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float* m_pfControlPoints = nullptr;
  std::int16_t* m_psCompactControlPoints = nullptr;
  std::uint32_t m_uiControlPointCount = 0;
  std::uint32_t m_uiCompactControlPointCount = 0;
};

using NiBSplineDataPtr = NiPointer<NiBSplineData>;
