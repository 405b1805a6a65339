#include "engine/collision/NiTriangleCollision.h"

#include <vector>

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiMeshTriangleIterator.h"
#include "engine/collision/NiMovingTrianglePair.h"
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

namespace {

// The two meshes of a triangles-against-triangles query.
struct MeshPair {
  NiCollisionData* m_pkDataA = nullptr;
  NiCollisionData* m_pkDataB = nullptr;
  NiMesh* m_pkMeshA = nullptr;
  NiMesh* m_pkMeshB = nullptr;

  bool Prepare(NiAVObject* a, NiAVObject* b) {
    if (a == nullptr || b == nullptr) return false;
    m_pkDataA = NiDynamicCast<NiCollisionData>(a->GetCollisionObject());
    m_pkDataB = NiDynamicCast<NiCollisionData>(b->GetCollisionObject());
    m_pkMeshA = NiDynamicCast<NiMesh>(a);
    m_pkMeshB = NiDynamicCast<NiMesh>(b);
    return m_pkDataA != nullptr && m_pkDataB != nullptr && m_pkMeshA != nullptr && m_pkMeshB != nullptr &&
           m_pkDataA->GetWorldVertices() != nullptr && m_pkDataB->GetWorldVertices() != nullptr;
  }

  // Visits every pair of usable triangles until `visit` answers false.
  template <typename Visit>
  void ForEachPair(Visit&& visit) {
    const NiPoint3* verticesA = m_pkDataA->GetWorldVertices();
    const NiPoint3* verticesB = m_pkDataB->GetWorldVertices();
    const std::uint32_t countA = m_pkDataA->GetVertexCount();
    const std::uint32_t countB = m_pkDataB->GetVertexCount();
    std::vector<std::uint32_t> trianglesB;
    auto collect = [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t, std::uint16_t) {
      if (i0 != i1 && i1 != i2 && i0 != i2 && i0 < countB && i1 < countB && i2 < countB) {
        trianglesB.insert(trianglesB.end(), {i0, i1, i2});
      }
      return true;
    };
    NiMeshTriangleIterator::Iterate(m_pkMeshB, collect, true);
    auto outer = [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t, std::uint16_t) {
      if (i0 == i1 || i1 == i2 || i0 == i2 || i0 >= countA || i1 >= countA || i2 >= countA) return true;
      const NiPoint3* a[3] = {&verticesA[i0], &verticesA[i1], &verticesA[i2]};
      for (std::size_t t = 0; t + 2 < trianglesB.size(); t += 3) {
        const NiPoint3* b[3] = {&verticesB[trianglesB[t]], &verticesB[trianglesB[t + 1]],
                                &verticesB[trianglesB[t + 2]]};
        if (!visit(a, b)) return false;
      }
      return true;
    };
    NiMeshTriangleIterator::Iterate(m_pkMeshA, outer, true);
  }
};

}  // namespace

int NiTriangleCollision::TestTrianglesTriangles(float time, NiAVObject* a, NiAVObject* b, bool& collided) {
  MeshPair meshes;
  if (!meshes.Prepare(a, b)) return 0;
  const NiPoint3& velocityA = meshes.m_pkDataA->GetWorldVelocity();
  const NiPoint3& velocityB = meshes.m_pkDataB->GetWorldVelocity();
  NiMovingTrianglePair pair;
  meshes.ForEachPair([&](const NiPoint3* const ta[3], const NiPoint3* const tb[3]) {
    pair.Init(ta[0], ta[1], ta[2], &velocityA, tb[0], tb[1], tb[2], &velocityB);
    if (!pair.Test(time)) return true;
    collided = true;
    return false;
  });
  return 0;
}

int NiTriangleCollision::FindTrianglesTriangles(float time, NiAVObject* a, NiAVObject* b, bool wantNormals,
                                                NiContactRecord& report, bool& collided) {
  MeshPair meshes;
  if (!meshes.Prepare(a, b)) return 0;
  const NiPoint3& velocityA = meshes.m_pkDataA->GetWorldVelocity();
  const NiPoint3& velocityB = meshes.m_pkDataB->GetWorldVelocity();
  const std::uint32_t modeA = meshes.m_pkDataA->GetPropagationMode();
  const std::uint32_t modeB = meshes.m_pkDataB->GetPropagationMode();
  NiMovingTrianglePair pair;
  int result = 0;
  meshes.ForEachPair([&](const NiPoint3* const ta[3], const NiPoint3* const tb[3]) {
    pair.Init(ta[0], ta[1], ta[2], &velocityA, tb[0], tb[1], tb[2], &velocityB);
    if (!pair.Find(time, report.m_fTime, report.m_kPoint, wantNormals, report.m_kNormal0,
                   report.m_kNormal1)) {
      return true;
    }
    report.m_ppkTriangle0 = ta;
    report.m_ppkTriangle1 = tb;
    collided = true;
    const int answer = NiCollisionData::RunCollideCallbacks(report, modeA, modeB);
    report.m_ppkTriangle0 = nullptr;
    report.m_ppkTriangle1 = nullptr;
    if (answer == 0) return true;
    result = answer == 1 ? 1 : 0;
    return false;
  });
  return result;
}
