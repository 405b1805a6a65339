#include "engine/collision/NiTriangleCollision.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiMeshTriangleIterator.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/mesh/NiMesh.h"

namespace {

// The two sides of a triangles-against-volume query, ready to walk.
struct Sides {
  NiCollisionData* m_pkMeshData = nullptr;
  NiCollisionData* m_pkVolumeData = nullptr;
  NiMesh* m_pkMesh = nullptr;
  NiBoundingVolume* m_pkVolume = nullptr;
  // The mesh is side A of the report.
  bool m_bMeshIsA = false;

  // The triangle's world corners, null when an index lies outside them.
  bool Corners(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, const NiPoint3* corners[3]) const {
    const NiPoint3* vertices = m_pkMeshData->GetWorldVertices();
    const std::uint32_t count = m_pkMeshData->GetVertexCount();
    if (vertices == nullptr || i0 >= count || i1 >= count || i2 >= count) return false;
    corners[0] = &vertices[i0];
    corners[1] = &vertices[i1];
    corners[2] = &vertices[i2];
    return true;
  }
};

bool UsesTriangles(const NiCollisionData* data) {
  return data->GetCollisionMode() == NiCollisionData::USE_TRI ||
         data->GetCollisionMode() == NiCollisionData::USE_OBB;
}

bool Prepare(NiAVObject* a, NiAVObject* b, Sides& sides) {
  if (a == nullptr || b == nullptr) return false;
  auto* dataA = NiDynamicCast<NiCollisionData>(a->GetCollisionObject());
  auto* dataB = NiDynamicCast<NiCollisionData>(b->GetCollisionObject());
  if (dataA == nullptr || dataB == nullptr) return false;
  sides.m_bMeshIsA = UsesTriangles(dataA);
  NiAVObject* meshObject = sides.m_bMeshIsA ? a : b;
  NiAVObject* volumeObject = sides.m_bMeshIsA ? b : a;
  sides.m_pkMeshData = sides.m_bMeshIsA ? dataA : dataB;
  sides.m_pkVolumeData = sides.m_bMeshIsA ? dataB : dataA;
  NiBoundingVolume* model = sides.m_pkVolumeData->GetModelSpaceABV();
  sides.m_pkVolume = sides.m_pkVolumeData->GetWorldSpaceABV();
  sides.m_pkMesh = NiDynamicCast<NiMesh>(meshObject);
  if (model == nullptr || sides.m_pkVolume == nullptr || sides.m_pkMesh == nullptr) return false;
  sides.m_pkVolume->UpdateWorldData(*model, volumeObject->GetWorldTransform());
  sides.m_pkMeshData->CreateWorldVertices();
  sides.m_pkMeshData->UpdateWorldVertices();
  return true;
}

}  // namespace

int NiTriangleCollision::TestTrianglesVolume(float time, NiAVObject* a, NiAVObject* b, bool& collided) {
  Sides sides;
  if (!Prepare(a, b, sides)) return 0;
  int result = 0;
  const bool callbacks = NiCollisionData::WantsCallbacks(sides.m_pkMeshData->GetPropagationMode(),
                                                         sides.m_pkVolumeData->GetPropagationMode());
  auto visit = [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t, std::uint16_t) {
    const NiPoint3* corners[3];
    if (i0 == i1 || i1 == i2 || i0 == i2 || !sides.Corners(i0, i1, i2, corners)) return true;
    if (!NiBoundingVolume::TestTriIntersect(time, *sides.m_pkVolume, sides.m_pkVolumeData->GetWorldVelocity(),
                                            *corners[0], *corners[1], *corners[2],
                                            sides.m_pkMeshData->GetWorldVelocity())) {
      return true;
    }
    collided = true;
    if (!callbacks) return true;
    result = 1;
    return false;
  };
  NiMeshTriangleIterator::Iterate(sides.m_pkMesh, visit, true);
  return result;
}

int NiTriangleCollision::FindTrianglesVolume(float time, NiAVObject* a, NiAVObject* b, bool wantNormals,
                                             NiContactRecord& report, bool& collided) {
  Sides sides;
  if (!Prepare(a, b, sides)) return 0;
  int result = 0;
  const NiPoint3* corners[3];
  auto visit = [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t, std::uint16_t) {
    if (i0 == i1 || i1 == i2 || i0 == i2 || !sides.Corners(i0, i1, i2, corners)) return true;
    NiPoint3& volumeNormal = sides.m_bMeshIsA ? report.m_kNormal1 : report.m_kNormal0;
    NiPoint3& triangleNormal = sides.m_bMeshIsA ? report.m_kNormal0 : report.m_kNormal1;
    if (!NiBoundingVolume::FindTriIntersect(time, *sides.m_pkVolume, sides.m_pkVolumeData->GetWorldVelocity(),
                                            *corners[0], *corners[1], *corners[2],
                                            sides.m_pkMeshData->GetWorldVelocity(), report.m_fTime,
                                            report.m_kPoint, wantNormals, volumeNormal, triangleNormal)) {
      return true;
    }
    (sides.m_bMeshIsA ? report.m_ppkTriangle0 : report.m_ppkTriangle1) = corners;
    collided = true;
    const int answer = NiCollisionData::RunCollideCallbacks(report, sides.m_pkMeshData->GetPropagationMode(),
                                                            sides.m_pkVolumeData->GetPropagationMode());
    if (answer == 0) return true;
    result = answer == 1 ? 1 : 0;
    return false;
  };
  NiMeshTriangleIterator::Iterate(sides.m_pkMesh, visit, true);
  // The triangle's corners lived for the walk only.
  (sides.m_bMeshIsA ? report.m_ppkTriangle0 : report.m_ppkTriangle1) = nullptr;
  return result;
}
