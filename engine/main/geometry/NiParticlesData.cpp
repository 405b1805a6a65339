#include "engine/main/geometry/NiParticlesData.h"

#include <cstring>

#include "engine/main/geometry/NiRawArrays.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiParticlesData, NiGeometryData);

namespace {

// Newer files carry rotation angles and axes; older ones quaternions only.
constexpr std::uint32_t kVersion10_3_0_4 = NiObjectStream::MakeVersion(10, 3, 0, 4);

// A present-flag and, when set, `count` elements of `floats` floats each.
template <typename T>
T* ReadOptional(NiObjectStream& stream, std::uint32_t count, std::uint32_t floats) {
  bool present = false;
  if (!stream.ReadBool(present) || !present || count == 0) return nullptr;
  if (!stream.CheckCount(count, floats * 4)) return nullptr;
  T* array = NiRawArrays::New<T>(count);
  if (array == nullptr) {
    stream.MarkInvalid();
    return nullptr;
  }
  stream.ReadFloats(reinterpret_cast<float*>(array), count * floats);
  return array;
}

template <typename T>
void WriteOptional(NiObjectStream& stream, const T* array, std::uint32_t count, std::uint32_t floats) {
  stream.WriteBool(array != nullptr);
  if (array != nullptr) stream.WriteFloats(reinterpret_cast<const float*>(array), count * floats);
}

float* FilledWithOne(std::uint32_t count) {
  float* array = NiRawArrays::New<float>(count);
  if (array != nullptr) {
    for (std::uint32_t i = 0; i < count; ++i) array[i] = 1.0f;
  }
  return array;
}

}  // namespace

NiObject* NiParticlesData::CreateObject(const char**, std::uint32_t) { return new NiParticlesData; }

NiParticlesData::NiParticlesData() { m_usConsistency = 0x8000; }

NiParticlesData::~NiParticlesData() { FreeParticleArrays(); }

void NiParticlesData::FreeParticleArrays() {
  NiRawFree(m_pfRadii);
  NiRawFree(m_pfSizes);
  NiRawFree(m_pkRotations);
  NiRawFree(m_pfRotationAngles);
  NiRawFree(m_pkRotationAxes);
  m_pfRadii = nullptr;
  m_pfSizes = nullptr;
  m_pkRotations = nullptr;
  m_pfRotationAngles = nullptr;
  m_pkRotationAxes = nullptr;
}

void NiParticlesData::SetParticleData(const float* radii, const float* sizes, const float* angles,
                                      const NiPoint3* axes) {
  FreeParticleArrays();
  m_pfRadii = NiRawArrays::Copy(radii, m_usVertices);
  m_pfSizes = NiRawArrays::Copy(sizes, m_usVertices);
  m_pfRotationAngles = NiRawArrays::Copy(angles, m_usVertices);
  m_pkRotationAxes = NiRawArrays::Copy(axes, m_usVertices);
}

NiObject* NiParticlesData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiParticlesData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_pfRadii = NiRawArrays::Copy(m_pfRadii, m_usVertices);
  copy->m_pfSizes = NiRawArrays::Copy(m_pfSizes, m_usVertices);
  copy->m_pkRotations = NiRawArrays::Copy(m_pkRotations, m_usVertices);
  copy->m_pfRotationAngles = NiRawArrays::Copy(m_pfRotationAngles, m_usVertices);
  copy->m_pkRotationAxes = NiRawArrays::Copy(m_pkRotationAxes, m_usVertices);
  copy->m_usActiveParticles = m_usActiveParticles;
  return copy;
}

void NiParticlesData::LoadBinary(NiObjectStream& stream) {
  NiGeometryData::LoadBinary(stream);
  FreeParticleArrays();
  const std::uint32_t count = m_usVertices;
  m_pfRadii = ReadOptional<float>(stream, count, 1);
  if (m_pfRadii == nullptr) m_pfRadii = FilledWithOne(count);
  stream.ReadValue(m_usActiveParticles);
  m_pfSizes = ReadOptional<float>(stream, count, 1);
  if (m_pfSizes == nullptr) m_pfSizes = FilledWithOne(count);
  m_pkRotations = ReadOptional<NiQuaternion>(stream, count, 4);
  if (stream.GetFileVersion() > kVersion10_3_0_4) {
    m_pfRotationAngles = ReadOptional<float>(stream, count, 1);
    m_pkRotationAxes = ReadOptional<NiPoint3>(stream, count, 3);
  } else if (m_pkRotations != nullptr) {
    // Older files: the quaternions become angles and axes.
    m_pfRotationAngles = NiRawArrays::New<float>(count);
    m_pkRotationAxes = NiRawArrays::New<NiPoint3>(count);
    if (m_pfRotationAngles != nullptr && m_pkRotationAxes != nullptr) {
      for (std::uint32_t i = 0; i < count; ++i) {
        m_pkRotations[i].ToAngleAxis(m_pfRotationAngles[i], m_pkRotationAxes[i]);
      }
    }
    NiRawFree(m_pkRotations);
    m_pkRotations = nullptr;
  }
}

void NiParticlesData::SaveBinary(NiObjectStream& stream) {
  NiGeometryData::SaveBinary(stream);
  const std::uint32_t count = m_usVertices;
  WriteOptional(stream, m_pfRadii, count, 1);
  stream.WriteValue(m_usActiveParticles);
  WriteOptional(stream, m_pfSizes, count, 1);
  WriteOptional(stream, m_pkRotations, count, 4);
  WriteOptional(stream, m_pfRotationAngles, count, 1);
  WriteOptional(stream, m_pkRotationAxes, count, 3);
}

bool NiParticlesData::IsEqualTo(const NiObject* other) const {
  if (!NiGeometryData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiParticlesData>(other);
  if (data == nullptr) return false;
  const std::uint32_t count = m_usVertices;
  return NiRawArrays::Same(m_pfRadii, data->m_pfRadii, count) &&
         NiRawArrays::Same(m_pfSizes, data->m_pfSizes, count) &&
         NiRawArrays::Same(m_pkRotations, data->m_pkRotations, count) &&
         NiRawArrays::Same(m_pfRotationAngles, data->m_pfRotationAngles, count) &&
         NiRawArrays::Same(m_pkRotationAxes, data->m_pkRotationAxes, count);
}

void NiParticlesData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiGeometryData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiParticlesData"));
  strings->Add(NiDebugUShort("m_usActiveParticles", m_usActiveParticles));
}
