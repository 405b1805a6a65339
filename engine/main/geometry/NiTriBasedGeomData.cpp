#include "engine/main/geometry/NiTriBasedGeomData.h"

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiTriBasedGeomData, NiGeometryData);

void NiTriBasedGeomData::LoadBinary(NiObjectStream& stream) {
  NiGeometryData::LoadBinary(stream);
  stream.ReadValue(m_usTriangles);
  m_usActiveTriangles = m_usTriangles;
}

void NiTriBasedGeomData::SaveBinary(NiObjectStream& stream) {
  NiGeometryData::SaveBinary(stream);
  stream.WriteValue(m_usTriangles);
}

bool NiTriBasedGeomData::IsEqualTo(const NiObject* other) const {
  if (!NiGeometryData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiTriBasedGeomData>(other);
  return data != nullptr && data->m_usTriangles == m_usTriangles &&
         data->m_usActiveTriangles == m_usActiveTriangles;
}
