#include "engine/main/geometry/NiLinesData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiLinesData, NiGeometryData);

NiObject* NiLinesData::CreateObject(const char**, std::uint32_t) { return new NiLinesData; }

NiLinesData::~NiLinesData() { NiRawFree(m_pucFlags); }

void NiLinesData::SetVertexCount(std::uint16_t count) {
  if (m_pucFlags != nullptr && count > m_usFlagCount) return;
  NiGeometryData::SetVertexCount(count);
}

bool NiLinesData::SetFlags(const std::uint8_t* flags) {
  std::uint8_t* copy = nullptr;
  if (flags != nullptr && m_usVertices != 0) {
    copy = static_cast<std::uint8_t*>(NiRawAlloc(m_usVertices));
    if (copy == nullptr) return false;
    std::memcpy(copy, flags, m_usVertices);
  }
  NiRawFree(m_pucFlags);
  m_pucFlags = copy;
  m_usFlagCount = copy != nullptr ? m_usVertices : 0;
  return true;
}

void NiLinesData::LoadBinary(NiObjectStream& stream) {
  NiGeometryData::LoadBinary(stream);
  NiRawFree(m_pucFlags);
  m_pucFlags = nullptr;
  m_usFlagCount = 0;
  if (m_usVertices == 0 || !stream.CheckCount(m_usVertices, 1)) return;
  m_pucFlags = static_cast<std::uint8_t*>(NiRawAlloc(m_usVertices));
  if (m_pucFlags == nullptr) {
    stream.MarkInvalid();
    return;
  }
  m_usFlagCount = m_usVertices;
  stream.ReadArray(m_pucFlags, m_usVertices, 1);
}

void NiLinesData::SaveBinary(NiObjectStream& stream) {
  NiGeometryData::SaveBinary(stream);
  // The flags are always in the record: data without them writes zeros.
  for (std::uint16_t i = 0; i < m_usVertices; ++i) {
    stream.WriteValue(m_pucFlags != nullptr ? m_pucFlags[i] : std::uint8_t{0});
  }
}

bool NiLinesData::IsEqualTo(const NiObject* other) const {
  if (!NiGeometryData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiLinesData>(other);
  if (data == nullptr) return false;
  if ((m_pucFlags == nullptr) != (data->m_pucFlags == nullptr)) return false;
  return m_pucFlags == nullptr || std::memcmp(m_pucFlags, data->m_pucFlags, m_usVertices) == 0;
}
