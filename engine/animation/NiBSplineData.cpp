#include "engine/animation/NiBSplineData.h"

#include <cstring>

#include "engine/animation/NiBSplineBasisData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiBSplineData, NiObject);

NiObject* NiBSplineData::CreateObject(const char**, std::uint32_t) { return new NiBSplineData; }

NiBSplineData::~NiBSplineData() {
  NiRawFree(m_pfControlPoints);
  NiRawFree(m_psCompactControlPoints);
}

void NiBSplineData::SetControlPoints(const float* values, std::uint32_t count) {
  NiRawFree(m_pfControlPoints);
  m_pfControlPoints = nullptr;
  m_uiControlPointCount = 0;
  if (values == nullptr || count == 0) return;
  m_pfControlPoints = static_cast<float*>(NiRawAlloc(sizeof(float) * std::size_t{count}));
  if (m_pfControlPoints == nullptr) return;
  std::memcpy(m_pfControlPoints, values, sizeof(float) * std::size_t{count});
  m_uiControlPointCount = count;
}

void NiBSplineData::SetCompactControlPoints(const std::int16_t* values, std::uint32_t count) {
  NiRawFree(m_psCompactControlPoints);
  m_psCompactControlPoints = nullptr;
  m_uiCompactControlPointCount = 0;
  if (values == nullptr || count == 0) return;
  m_psCompactControlPoints =
      static_cast<std::int16_t*>(NiRawAlloc(sizeof(std::int16_t) * std::size_t{count}));
  if (m_psCompactControlPoints == nullptr) return;
  std::memcpy(m_psCompactControlPoints, values, sizeof(std::int16_t) * std::size_t{count});
  m_uiCompactControlPointCount = count;
}

const float* NiBSplineData::ControlPointAt(std::uint32_t handle, std::uint32_t index,
                                           std::uint32_t dimension) const {
  const std::uint64_t at = std::uint64_t{handle} + std::uint64_t{index} * dimension;
  if (m_pfControlPoints == nullptr || at + dimension > m_uiControlPointCount) return nullptr;
  return m_pfControlPoints + at;
}

const std::int16_t* NiBSplineData::CompactControlPointAt(std::uint32_t handle, std::uint32_t index,
                                                         std::uint32_t dimension) const {
  const std::uint64_t at = std::uint64_t{handle} + std::uint64_t{index} * dimension;
  if (m_psCompactControlPoints == nullptr || at + dimension > m_uiCompactControlPointCount) return nullptr;
  return m_psCompactControlPoints + at;
}

bool NiBSplineData::EvaluateCurve(float t, float* out, std::uint32_t dimension, NiBSplineBasisData* basis,
                                  std::uint32_t handle) const {
  if (basis == nullptr || dimension == 0 || dimension > 4) return false;
  std::int32_t min = 0, max = 0;
  const float* weights = basis->ComputeWeights(t, min, max);
  const float* first = ControlPointAt(handle, static_cast<std::uint32_t>(min), dimension);
  const float* last = ControlPointAt(handle, static_cast<std::uint32_t>(max), dimension);
  if (first == nullptr || last == nullptr) return false;
  for (std::uint32_t j = 0; j < dimension; ++j) {
    float sum = 0.0f;
    for (std::int32_t k = 0; k <= max - min; ++k) sum += weights[k] * first[k * dimension + j];
    out[j] = sum;
  }
  return true;
}

bool NiBSplineData::EvaluateCompactCurve(float t, float* out, std::uint32_t dimension,
                                         NiBSplineBasisData* basis, std::uint32_t handle, float offset,
                                         float halfRange) const {
  if (basis == nullptr || dimension == 0 || dimension > 4) return false;
  std::int32_t min = 0, max = 0;
  const float* weights = basis->ComputeWeights(t, min, max);
  const std::int16_t* first = CompactControlPointAt(handle, static_cast<std::uint32_t>(min), dimension);
  const std::int16_t* last = CompactControlPointAt(handle, static_cast<std::uint32_t>(max), dimension);
  if (first == nullptr || last == nullptr) return false;
  for (std::uint32_t j = 0; j < dimension; ++j) {
    float sum = 0.0f;
    for (std::int32_t k = 0; k <= max - min; ++k) {
      const float value = offset + halfRange * (static_cast<float>(first[k * dimension + j]) / 32767.0f);
      sum += weights[k] * value;
    }
    out[j] = sum;
  }
  return true;
}

void NiBSplineData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  SetControlPoints(nullptr, 0);
  SetCompactControlPoints(nullptr, 0);
  std::uint32_t count = 0;
  stream.ReadValue(count);
  if (count != 0 && stream.CheckCount(count, 4)) {
    m_pfControlPoints = static_cast<float*>(NiRawAlloc(sizeof(float) * std::size_t{count}));
    if (m_pfControlPoints == nullptr) return stream.MarkInvalid();
    m_uiControlPointCount = count;
    stream.ReadArray(m_pfControlPoints, count, 4);
  }
  count = 0;
  stream.ReadValue(count);
  if (count != 0 && stream.CheckCount(count, 2)) {
    m_psCompactControlPoints =
        static_cast<std::int16_t*>(NiRawAlloc(sizeof(std::int16_t) * std::size_t{count}));
    if (m_psCompactControlPoints == nullptr) return stream.MarkInvalid();
    m_uiCompactControlPointCount = count;
    stream.ReadArray(m_psCompactControlPoints, count, 2);
  }
}

void NiBSplineData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_uiControlPointCount);
  if (m_uiControlPointCount != 0) stream.WriteArray(m_pfControlPoints, m_uiControlPointCount, 4);
  stream.WriteValue(m_uiCompactControlPointCount);
  if (m_uiCompactControlPointCount != 0)
    stream.WriteArray(m_psCompactControlPoints, m_uiCompactControlPointCount, 2);
}

bool NiBSplineData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = static_cast<const NiBSplineData*>(other);
  return data->m_uiControlPointCount == m_uiControlPointCount &&
         data->m_uiCompactControlPointCount == m_uiCompactControlPointCount;
}

void NiBSplineData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineData"));
  strings->Add(NiDebugUInt("m_uiControlPointCount", m_uiControlPointCount));
  strings->Add(NiDebugUInt("m_uiCompactControlPointCount", m_uiCompactControlPointCount));
}
