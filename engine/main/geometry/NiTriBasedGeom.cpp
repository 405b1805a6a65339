#include "engine/main/geometry/NiTriBasedGeom.h"

NiImplementType(NiTriBasedGeom, NiGeometry);

bool NiTriBasedGeom::TriangleVerticesFromData(std::uint16_t triangle, const NiPoint3*& first,
                                              const NiPoint3*& second, const NiPoint3*& third) const {
  first = second = third = nullptr;
  const NiTriBasedGeomData* data = GetTriangleData();
  if (data == nullptr || data->GetVertices() == nullptr) return false;
  std::uint16_t i0 = 0;
  std::uint16_t i1 = 0;
  std::uint16_t i2 = 0;
  if (!data->GetTriangleIndices(triangle, i0, i1, i2)) return false;
  const std::uint16_t vertices = data->GetVertexCount();
  if (i0 >= vertices || i1 >= vertices || i2 >= vertices) return false;
  const NiPoint3* base = data->GetVertices();
  first = base + i0;
  second = base + i1;
  third = base + i2;
  return true;
}
