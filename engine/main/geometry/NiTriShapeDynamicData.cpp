#include "engine/main/geometry/NiTriShapeDynamicData.h"

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiTriShapeDynamicData, NiTriShapeData);

NiObject* NiTriShapeDynamicData::CreateObject(const char**, std::uint32_t) {
  return new NiTriShapeDynamicData;
}

NiTriShapeDynamicData::NiTriShapeDynamicData() {
  m_usActiveVertices = 0;
  m_usActiveTriangles = 0;
}

void NiTriShapeDynamicData::SetVertexCount(std::uint16_t count) {
  if (HasArrays() && count > m_usArrayVertices) return;
  m_usVertices = count;
}

void NiTriShapeDynamicData::LoadBinary(NiObjectStream& stream) {
  NiTriShapeData::LoadBinary(stream);
  stream.ReadValue(m_usActiveVertices);
  stream.ReadValue(m_usActiveTriangles);
  if (m_usActiveVertices > m_usVertices || m_usActiveTriangles > m_usTriangles) stream.MarkInvalid();
}

void NiTriShapeDynamicData::SaveBinary(NiObjectStream& stream) {
  NiTriShapeData::SaveBinary(stream);
  stream.WriteValue(m_usActiveVertices);
  stream.WriteValue(m_usActiveTriangles);
}

bool NiTriShapeDynamicData::IsEqualTo(const NiObject* other) const {
  if (!NiTriShapeData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiTriShapeDynamicData>(other);
  return data != nullptr && data->m_usActiveVertices == m_usActiveVertices &&
         data->m_usActiveTriangles == m_usActiveTriangles;
}
