#include "engine/animation/NiBSplineBasisData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineBasisData, NiObject);

NiObject* NiBSplineBasisData::CreateObject(const char**, std::uint32_t) { return new NiBSplineBasisData; }

namespace {

// Cox-de Boor recursion on the clamped uniform knot vector of n + 4 knots
// (0, 0, 0, 0, 1, ..., n - 4, n - 3, n - 3, n - 3, n - 3) at u in interval i.
void BasisWeights(std::int32_t n, std::int32_t i, float u, float* out) {
  auto knot = [n](std::int32_t k) -> float {
    if (k <= 3) return 0.0f;
    if (k >= n) return static_cast<float>(n - 3);
    return static_cast<float>(k - 3);
  };
  // N[j] holds the degree-d functions N(i - d + j) for j = 0..d.
  float N[4] = {1.0f, 0.0f, 0.0f, 0.0f};
  for (std::int32_t d = 1; d <= 3; ++d) {
    float next[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::int32_t j = 0; j <= d; ++j) {
      const std::int32_t k = i - d + j;  // function N(k, d)
      float value = 0.0f;
      if (j > 0) {
        const float left = knot(k + d) - knot(k);
        if (left != 0.0f) value += (u - knot(k)) / left * N[j - 1];
      }
      if (j < d) {
        const float right = knot(k + d + 1) - knot(k + 1);
        if (right != 0.0f) value += (knot(k + d + 1) - u) / right * N[j];
      }
      next[j] = value;
    }
    for (int j = 0; j < 4; ++j) N[j] = next[j];
  }
  for (int j = 0; j < 4; ++j) out[j] = N[j];
}

}  // namespace

const float* NiBSplineBasisData::ComputeWeights(float t, std::int32_t& min, std::int32_t& max) {
  if (t == m_fLastTime) {
    min = m_iMin;
    max = m_iMax;
    return m_afValue;
  }
  m_fLastTime = t;
  const std::int32_t n = static_cast<std::int32_t>(m_uiQuantity);
  std::int32_t i;
  if (t >= 1.0f) {
    i = n - 1;
  } else {
    // A time that is not a number, or so far before the start that no
    // index can hold it, takes the first interval.
    const float scaled = t * static_cast<float>(n - 3);
    i = scaled > -1.0e9f ? static_cast<std::int32_t>(scaled) + 3 : 3;
  }
  if (i < 3) i = 3;
  m_iMin = i - 3;
  m_iMax = i;
  min = m_iMin;
  max = m_iMax;
  if (n < 4) return m_afValue;
  const float u = t * static_cast<float>(n - 3);
  BasisWeights(n, i, u, m_afValue);
  return m_afValue;
}

void NiBSplineBasisData::CopyBasis(const NiBSplineBasisData& other) {
  m_uiQuantity = other.m_uiQuantity;
  for (int j = 0; j < 4; ++j) m_afValue[j] = other.m_afValue[j];
  m_fLastTime = other.m_fLastTime;
  m_iMin = other.m_iMin;
  m_iMax = other.m_iMax;
}

NiObject* NiBSplineBasisData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineBasisData;
  RegisterCopy(context, copy);
  copy->CopyBasis(*this);
  return copy;
}

void NiBSplineBasisData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  stream.ReadValue(m_uiQuantity);
  m_fLastTime = -1.0f;
  m_iMin = 0;
  m_iMax = 3;
}

void NiBSplineBasisData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_uiQuantity);
}

bool NiBSplineBasisData::IsEqualTo(const NiObject* other) const {
  return NiObject::IsEqualTo(other) &&
         static_cast<const NiBSplineBasisData*>(other)->m_uiQuantity == m_uiQuantity;
}

void NiBSplineBasisData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineBasisData"));
}
