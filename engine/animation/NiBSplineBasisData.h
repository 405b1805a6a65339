#pragma once
// A degree-3 uniform B-spline basis over n control points with a one-entry
// evaluation cache: the four non-zero weights of the last parameter and the
// control points they apply to. Stored as n alone; a loaded basis starts
// with an empty cache. Interpolators and evaluators share one; the scratch
// pad keeps copies.
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiBSplineBasisData : public NiObject {
  NiDeclareType

      public : NiBSplineBasisData() = default;
  explicit NiBSplineBasisData(std::uint32_t quantity) : m_uiQuantity(quantity) {}

  std::uint32_t GetQuantity() const { return m_uiQuantity; }
  void SetQuantity(std::uint32_t quantity) {
    m_uiQuantity = quantity;
    m_fLastTime = -1.0f;
  }
  // The weights at the normalised parameter t in [0, 1]; min and max are
  // the first and last control point they apply to. With fewer than four
  // control points no weights are computed.
  const float* ComputeWeights(float t, std::int32_t& min, std::int32_t& max);
  const float* GetValues() const { return m_afValue; }
  void CopyBasis(const NiBSplineBasisData& other);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint32_t m_uiQuantity = 0;
  float m_afValue[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float m_fLastTime = -1.0f;
  std::int32_t m_iMin = 0;
  std::int32_t m_iMax = 3;
};

using NiBSplineBasisDataPtr = NiPointer<NiBSplineBasisData>;
