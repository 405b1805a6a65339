// Mesh triangle iteration and the bounding-volume display meshes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoundingVolumeNode.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollision.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiMeshTriangleIterator.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiTriangleCollision.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/main/property/NiProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/mesh/NiDataStreamElementLock.h"

using collisiontest::MakeMesh;

namespace {

using Triangle = std::array<std::uint32_t, 5>;  // i0, i1, i2, number, sub-mesh

std::vector<Triangle> Walk(NiMesh* mesh, bool* result = nullptr, int stopAfter = -1) {
  std::vector<Triangle> triangles;
  auto visit = [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t n, std::uint16_t sub) {
    triangles.push_back({i0, i1, i2, n, sub});
    return static_cast<int>(triangles.size()) != stopAfter;
  };
  const bool walked = NiMeshTriangleIterator::Iterate(mesh, visit, true);
  if (result != nullptr) *result = walked;
  return triangles;
}

std::vector<NiPoint3> Positions(NiMesh* mesh) {
  NiDataStreamElementLock lock(mesh, NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3,
                               NiDataStream::LOCK_READ);
  if (!lock.IsLocked()) return {};
  const auto* p = static_cast<const NiPoint3*>(lock.GetData());
  return std::vector<NiPoint3>(p, p + lock.Count(0));
}

}  // namespace

TEST(MeshTriangles, ListsAndStripsWithAndWithoutIndices) {
  std::vector<NiPoint3> positions(6, NiPoint3::ZERO);
  EXPECT_EQ(Walk(MakeMesh(positions, {0, 1, 2, 3, 4}, NiMesh::PRIMITIVE_TRISTRIPS)),
            (std::vector<Triangle>{{0, 1, 2, 0, 0}, {2, 1, 3, 1, 0}, {2, 3, 4, 2, 0}}));
  EXPECT_EQ(Walk(MakeMesh(positions, {5, 4, 3, 2}, NiMesh::PRIMITIVE_TRIANGLES)),
            (std::vector<Triangle>{{5, 4, 3, 0, 0}}));
  EXPECT_EQ(Walk(MakeMesh(positions, {})), (std::vector<Triangle>{{0, 1, 2, 0, 0}, {3, 4, 5, 1, 0}}));
  // Degenerate strip triangles reach the visitor; the walk goes on.
  EXPECT_EQ(Walk(MakeMesh(positions, {0, 1, 1, 2}, NiMesh::PRIMITIVE_TRISTRIPS)).size(), 2u);
  bool walked = true;
  EXPECT_EQ(Walk(MakeMesh(positions, {0, 1, 2, 3, 4}, NiMesh::PRIMITIVE_TRISTRIPS), &walked, 1).size(), 1u);
  EXPECT_FALSE(walked);
  EXPECT_TRUE(Walk(MakeMesh(positions, {0, 1, 2, 3}, NiMesh::PRIMITIVE_LINES), &walked).empty());
  EXPECT_FALSE(walked);
  EXPECT_TRUE(Walk(MakeMesh(positions, {0, 1}), &walked).empty());
  EXPECT_TRUE(walked);
}

TEST(MeshTriangles, TwoSubmeshesNumberTheirTrianglesFromZero) {
  std::vector<NiPoint3> positions(6, NiPoint3::ZERO);
  NiMeshPtr mesh = MakeMesh(positions, {0, 1, 2, 3, 4, 5, 0, 2, 4});
  mesh->SetSubmeshCount(2);
  NiDataStreamRef* index = mesh->FindStreamRef(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0);
  index->SetRegionForSubmesh(0, {0, 6});
  index->SetRegionForSubmesh(1, {6, 3});
  EXPECT_EQ(Walk(mesh), (std::vector<Triangle>{{0, 1, 2, 0, 0}, {3, 4, 5, 1, 0}, {0, 2, 4, 0, 1}}));
  // A region outside the stream stops the walk.
  index->SetRegionForSubmesh(1, {6, 30});
  bool walked = true;
  EXPECT_EQ(Walk(mesh, &walked).size(), 2u);
  EXPECT_FALSE(walked);

  // 32-bit indices.
  NiMeshPtr wide = MakeMesh(positions, {});
  const std::uint32_t indices[3] = {5, 3, 1};
  wide->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0, NiDataStream::F_UINT32_1, 3,
                     collisiontest::kReadable, 0, indices);
  EXPECT_EQ(Walk(wide), (std::vector<Triangle>{{5, 3, 1, 0, 0}}));
}

TEST(VolumeDisplay, SpheresBoxesAndCapsules) {
  const NiPoint3 red(1, 0, 0);
  EXPECT_EQ(NiCreateBoundingVolumeNode(nullptr, red), nullptr);

  NiSphereBV unitSphere;
  NiNodePtr sphereNode = NiCreateBoundingVolumeNode(&unitSphere, red);
  ASSERT_NE(sphereNode, nullptr);
  ASSERT_EQ(sphereNode->GetChildCount(), 1u);
  auto* sphereMesh = NiDynamicCast<NiMesh>(sphereNode->GetAt(0));
  ASSERT_NE(sphereMesh, nullptr);
  const auto spherePoints = Positions(sphereMesh);
  EXPECT_EQ(spherePoints.size(), 72u);
  for (const auto& p : spherePoints) EXPECT_NEAR(p.Length(), 1.05f, 1e-5f);
  EXPECT_EQ(sphereMesh->GetTotalPrimitiveCount(), 80u);

  // The node's collision data keeps queries out; its properties are set.
  auto* data = NiDynamicCast<NiCollisionData>(sphereNode->GetCollisionObject());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetCollisionMode(), NiCollisionData::NOTEST);
  EXPECT_EQ(data->GetPropagationMode(), NiCollisionData::PROPAGATE_NEVER);
  auto* wire = static_cast<NiWireframeProperty*>(sphereNode->GetProperty(NiProperty::WIREFRAME));
  ASSERT_NE(wire, nullptr);
  EXPECT_TRUE(wire->GetWireframe());
  auto* material = static_cast<NiMaterialProperty*>(sphereNode->GetProperty(NiProperty::MATERIAL));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetEmittance().r, 1.0f);

  NiCapsuleBV defaultCapsule;
  NiNodePtr capsuleNode = NiCreateBoundingVolumeNode(&defaultCapsule, red);
  for (const auto& p : Positions(NiDynamicCast<NiMesh>(capsuleNode->GetAt(0)))) {
    EXPECT_NEAR(p.Length(), 1.1025f, 1e-5f);
  }
  NiCapsuleBV longCapsule(1.0f, 3.0f, NiPoint3::ZERO, NiPoint3::UNIT_X);
  NiNodePtr longNode = NiCreateBoundingVolumeNode(&longCapsule, red);
  auto* longMesh = NiDynamicCast<NiMesh>(longNode->GetAt(0));
  EXPECT_EQ(Positions(longMesh).size(), 66u);
  EXPECT_EQ(longMesh->GetTotalPrimitiveCount(), 128u);

  NiBoxBV box(NiPoint3(1, 2, 3), NiPoint3(1, 1, 1), NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z);
  NiNodePtr boxNode = NiCreateBoundingVolumeNode(&box, red, 2.0f);
  auto* boxMesh = NiDynamicCast<NiMesh>(boxNode->GetAt(0));
  const auto corners = Positions(boxMesh);
  ASSERT_EQ(corners.size(), 8u);
  for (const auto& c : corners) {
    EXPECT_EQ(std::fabs(c.x - 1), 2.0f);
    EXPECT_EQ(std::fabs(c.z - 1), 6.0f);
  }
  EXPECT_EQ(boxMesh->GetTotalPrimitiveCount(), 12u);
}

TEST(VolumeDisplay, UnionsNestAndHalfSpacesNeedAReference) {
  const NiPoint3 green(0, 1, 0);
  NiUnionBV outer;
  auto* inner = new NiUnionBV;
  inner->AddBoundingVolume(new NiSphereBV);
  outer.AddBoundingVolume(inner);
  outer.AddBoundingVolume(new NiHalfSpaceBV);
  NiNodePtr top = NiCreateBoundingVolumeNode(&outer, green);
  ASSERT_EQ(top->GetChildCount(), 1u);
  auto* innerNode = NiDynamicCast<NiNode>(top->GetAt(0));
  ASSERT_NE(innerNode, nullptr);
  ASSERT_EQ(innerNode->GetChildCount(), 1u);
  EXPECT_NE(NiDynamicCast<NiMesh>(innerNode->GetAt(0)), nullptr);
  EXPECT_NE(top->GetProperty(NiProperty::WIREFRAME), nullptr);
  EXPECT_EQ(innerNode->GetProperty(NiProperty::WIREFRAME), nullptr);

  NiHalfSpaceBV floor;
  NiNodePtr bare = NiCreateBoundingVolumeNode(&floor, green);
  EXPECT_EQ(bare->GetChildCount(), 0u);
  NiMeshPtr reference = collisiontest::MakeSquare();
  reference->Update(0.0f);
  NiNodePtr square = NiCreateBoundingVolumeNode(&floor, green, 1.0f, reference);
  ASSERT_EQ(square->GetChildCount(), 1u);
  const auto corners = Positions(NiDynamicCast<NiMesh>(square->GetAt(0)));
  ASSERT_EQ(corners.size(), 4u);
  const float size = reference->GetWorldBound().m_fRadius;
  for (const auto& c : corners) {
    EXPECT_EQ(c.y, 0.0f);
    EXPECT_NEAR(std::fabs(c.x), size, 1e-5f);
  }
}

namespace {

// A triangle routine for spheres: contact when the triangle's first
// corner lies within the sphere, at time 0.25 and that corner.
bool CornerInSphere(float, NiBoundingVolume& volume, const NiPoint3&, const NiPoint3& p0, const NiPoint3&,
                    const NiPoint3&, const NiPoint3&) {
  const auto& sphere = static_cast<NiSphereBV&>(volume);
  return (p0 - sphere.GetCenter()).Length() <= sphere.GetRadius();
}

bool FindCornerInSphere(float time, NiBoundingVolume& volume, const NiPoint3& v, const NiPoint3& p0,
                        const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& vt, float& contactTime,
                        NiPoint3& point, bool wantNormals, NiPoint3& volumeNormal, NiPoint3& triangleNormal) {
  if (!CornerInSphere(time, volume, v, p0, p1, p2, vt)) return false;
  contactTime = 0.25f;
  point = p0;
  if (wantNormals) {
    volumeNormal = NiPoint3(1, 0, 0);
    triangleNormal = NiPoint3(0, 1, 0);
  }
  return true;
}

std::vector<NiPoint3> g_seenCorners;
int g_answer = 0;

int SeeTriangle(NiContactRecord& report) {
  if (report.m_ppkTriangle0 != nullptr) g_seenCorners.push_back(*report.m_ppkTriangle0[0]);
  return g_answer;
}

}  // namespace

TEST(TriangleCollision, MeshTrianglesAgainstAVolume) {
  NiCollision::TestTriFunction& test = NiCollision::GetTestTriIntersectTable()[NiBoundingVolume::SPHERE_BV];
  NiCollision::FindTriFunction& find = NiCollision::GetFindTriIntersectTable()[NiBoundingVolume::SPHERE_BV];
  const auto oldTest = test;
  const auto oldFind = find;
  test = CornerInSphere;
  find = FindCornerInSphere;

  // Two triangles, the second starting at (10, 0, 0) in model space; the
  // mesh is moved up by 1.
  NiMeshPtr mesh =
      MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {10, 0, 0}, {11, 0, 0}, {10, 1, 0}}, {0, 1, 2, 3, 4, 5});
  mesh->SetTranslate(NiPoint3(0, 0, 1));
  auto* meshData = new NiCollisionData(mesh);
  meshData->SetCollisionMode(NiCollisionData::USE_TRI);
  meshData->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);
  meshData->SetCollideCallback(SeeTriangle);
  NiNodePtr ball = new NiNode;
  auto* ballData = new NiCollisionData(ball);
  ballData->SetCollisionMode(NiCollisionData::USE_ABV);
  ballData->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);
  ballData->SetModelSpaceABV(new NiSphereBV(0.5f, NiPoint3::ZERO));
  ball->SetTranslate(NiPoint3(10, 0, 1));
  mesh->Update(0.0f);
  ball->Update(0.0f);

  bool collided = false;
  EXPECT_EQ(NiTriangleCollision::TestTrianglesVolume(1.0f, mesh, ball, collided), 1);
  EXPECT_TRUE(collided);
  NiContactRecord report;
  report.m_pkObject0 = mesh;
  report.m_pkObject1 = ball;
  collided = false;
  g_seenCorners.clear();
  g_answer = 0;
  EXPECT_EQ(NiTriangleCollision::FindTrianglesVolume(1.0f, mesh, ball, true, report, collided), 0);
  EXPECT_TRUE(collided);
  ASSERT_EQ(g_seenCorners.size(), 1u);
  EXPECT_EQ(g_seenCorners[0], NiPoint3(10, 0, 1));
  EXPECT_EQ(report.m_fTime, 0.25f);
  EXPECT_EQ(report.m_kNormal0, NiPoint3(0, 1, 0));  // the mesh's side
  EXPECT_EQ(report.m_kNormal1, NiPoint3(1, 0, 0));
  EXPECT_EQ(report.m_ppkTriangle0, nullptr);
  g_answer = 1;
  EXPECT_EQ(NiTriangleCollision::FindTrianglesVolume(1.0f, ball, mesh, false, report, collided), 1);

  // The ball moved away: no triangle touches; without a volume or data, 0.
  ball->SetTranslate(NiPoint3(5, 5, 5));
  ball->Update(0.0f);
  collided = false;
  EXPECT_EQ(NiTriangleCollision::TestTrianglesVolume(1.0f, ball, mesh, collided), 0);
  EXPECT_FALSE(collided);
  ballData->SetModelSpaceABV(nullptr);
  EXPECT_EQ(NiTriangleCollision::TestTrianglesVolume(1.0f, mesh, ball, collided), 0);
  NiNodePtr bare = new NiNode;
  EXPECT_EQ(NiTriangleCollision::TestTrianglesVolume(1.0f, mesh, bare, collided), 0);
  test = oldTest;
  find = oldFind;
}
