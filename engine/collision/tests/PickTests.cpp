// Picking: the result list, rays against every volume kind, the walk over
// collision data, bounds and triangles, and the triangle records.
#include <gtest/gtest.h>

#include <cmath>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiRayTests.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/tools/SceneBuilder.h"

using collisiontest::MakeMesh;
using collisiontest::MakeSquare;
using scenetools::SceneBuilder;

namespace {

void ExpectNear(const NiPoint3& a, const NiPoint3& b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A node at `translate` whose collision data holds `volume`.
NiNodePtr VolumeNode(const char* name, const NiPoint3& translate, NiBoundingVolume* volume,
                     std::uint32_t propagation = NiCollisionData::PROPAGATE_ALWAYS) {
  NiNodePtr node = SceneBuilder::MakeNode(name, translate);
  auto* data = new NiCollisionData(node);
  data->SetCollisionMode(NiCollisionData::USE_ABV);
  data->SetPropagationMode(propagation);
  data->SetModelSpaceABV(volume);
  return node;
}

}  // namespace

TEST(PickResults, SortKeepsFoundOrderAndKeepClosestTakesTheFirst) {
  NiPick pick;
  NiNodePtr objects[4] = {SceneBuilder::MakeNode("a"), SceneBuilder::MakeNode("b"),
                          SceneBuilder::MakeNode("c"), SceneBuilder::MakeNode("d")};
  const float distances[4] = {5.0f, 2.0f, 2.0f, 7.0f};
  auto fill = [&] {
    pick.ClearResults();
    for (int i = 0; i < 4; ++i) pick.GetResults().Add(objects[i])->m_fDistance = distances[i];
  };
  fill();
  pick.SortResults();
  const NiAVObject* sorted[4] = {objects[1], objects[2], objects[0], objects[3]};
  for (std::uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(pick.GetResults().GetAt(i)->m_spObject.Get(), sorted[i]) << i;
  fill();
  pick.KeepClosest();
  ASSERT_EQ(pick.GetResults().GetSize(), 1u);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_spObject.Get(), objects[1].Get());
  // Records stay allocated for reuse.
  EXPECT_EQ(pick.GetResults().GetAllocatedCount(), 4u);
  pick.ClearResults();
  EXPECT_EQ(pick.GetResults().GetAt(0), nullptr);
  NiPick::Record* reused = pick.GetResults().Add(objects[3]);
  EXPECT_EQ(reused->m_iTriangleIndex, -1);
  EXPECT_EQ(reused->m_aiVertexIndex[2], -1);
  EXPECT_EQ(pick.GetResults().GetAllocatedCount(), 4u);
}

TEST(RayVolumes, RaysFromInsideHitAtTheOriginAlongTheRay) {
  const NiPoint3 direction(0, 0, 2);
  NiSphereBV sphere(2.0f, NiPoint3(0, 0, 1));
  NiBoxBV box;
  NiCapsuleBV capsule(1.0f, 3.0f, NiPoint3::ZERO, NiPoint3::UNIT_X);
  NiHalfSpaceBV floor;
  const NiBoundingVolume* volumes[] = {&sphere, &box, &capsule};
  for (const NiBoundingVolume* volume : volumes) {
    NiPick::Record record;
    ASSERT_TRUE(RayVolume(NiPoint3(0.5f, 0.25f, 0), direction, *volume, record)) << volume->Type();
    EXPECT_EQ(record.m_fDistance, 0.0f);
    EXPECT_EQ(record.m_kIntersect, NiPoint3(0.5f, 0.25f, 0));
    EXPECT_EQ(record.m_kNormal, NiPoint3(0, 0, 1));
    EXPECT_TRUE(record.m_bInside);
  }
  // A half-space holding the origin reports the origin when the ray
  // crosses its plane ahead.
  NiPick::Record record;
  ASSERT_TRUE(RayVolume(NiPoint3(0, 3, 0), NiPoint3(0, -1, 0), floor, record));
  EXPECT_EQ(record.m_fDistance, 0.0f);
  EXPECT_TRUE(record.m_bInside);
  EXPECT_FALSE(RayVolume(NiPoint3(0, 3, 0), NiPoint3(0, 1, 0), floor, record));
  ASSERT_TRUE(RayVolume(NiPoint3(0, -3, 0), NiPoint3(0, 1, 0), floor, record));
  EXPECT_EQ(record.m_fDistance, 3.0f);
  EXPECT_FALSE(record.m_bInside);
}

TEST(RayVolumes, HitsFromOutside) {
  NiPick::Record record;
  NiSphereBV sphere(1.0f, NiPoint3(0, 0, 5));
  ASSERT_TRUE(RaySphereBV(NiPoint3::ZERO, NiPoint3(0, 0, 3), sphere, record));
  EXPECT_EQ(record.m_fDistance, 4.0f);
  EXPECT_EQ(record.m_kNormal, NiPoint3(0, 0, -1));
  EXPECT_FALSE(RaySphereBV(NiPoint3::ZERO, NiPoint3(0, 0, -1), sphere, record));
  EXPECT_EQ(record.m_fDistance, -1.0f);

  // A box entered through its -z face; a ray along an edge still hits.
  NiBoxBV box(NiPoint3(1, 1, 1), NiPoint3(0, 0, 5), NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z);
  ASSERT_TRUE(RayBoxBV(NiPoint3(0.5f, 0.5f, 0), NiPoint3(0, 0, 1), box, record));
  EXPECT_EQ(record.m_fDistance, 4.0f);
  EXPECT_EQ(record.m_kNormal, NiPoint3(0, 0, -1));
  EXPECT_TRUE(RayBoxBV(NiPoint3(-3, 1, 5), NiPoint3(1, 0, 0), box, record));
  EXPECT_EQ(record.m_fDistance, 2.0f);
  EXPECT_FALSE(RayBoxBV(NiPoint3(-3, 1.5f, 5), NiPoint3(1, 0, 0), box, record));
  EXPECT_FALSE(RayBoxBV(NiPoint3(0, 0, 10), NiPoint3(0, 0, 1), box, record));

  // A capsule along x: its side, then along its axis (an end sphere).
  NiCapsuleBV capsule(1.0f, 3.0f, NiPoint3::ZERO, NiPoint3::UNIT_X);
  ASSERT_TRUE(RayCapsuleBV(NiPoint3(1, 0, -5), NiPoint3(0, 0, 1), capsule, record));
  EXPECT_NEAR(record.m_fDistance, 4.0f, 1e-5f);
  ExpectNear(record.m_kNormal, NiPoint3(0, 0, -1));
  ASSERT_TRUE(RayCapsuleBV(NiPoint3(-10, 0.5f, 0), NiPoint3(1, 0, 0), capsule, record));
  EXPECT_NEAR(record.m_fDistance, 10.0f - 2.0f - std::sqrt(0.75f), 1e-5f);
  ASSERT_TRUE(RayCapsuleBV(NiPoint3(10, 0, 0), NiPoint3(-1, 0, 0), capsule, record));
  EXPECT_NEAR(record.m_fDistance, 7.0f, 1e-5f);
  // Pointing away from the capsule: no hit behind the origin.
  EXPECT_FALSE(RayCapsuleBV(NiPoint3(1, 0, -5), NiPoint3(0, 0, -1), capsule, record));
  // A default capsule is a unit sphere.
  ASSERT_TRUE(RayCapsuleBV(NiPoint3(0, 0, -5), NiPoint3(0, 0, 1), NiCapsuleBV(), record));
  EXPECT_NEAR(record.m_fDistance, 4.0f, 1e-5f);
}

TEST(RayVolumes, AUnionReportsItsNearestChild) {
  for (bool nearFirst : {true, false}) {
    NiUnionBV both;
    NiSphereBV* nearSphere = new NiSphereBV(1.0f, NiPoint3(0, 0, 3));
    NiSphereBV* farSphere = new NiSphereBV(1.0f, NiPoint3(0, 0, 10));
    both.AddBoundingVolume(nearFirst ? nearSphere : farSphere);
    both.AddBoundingVolume(nearFirst ? farSphere : nearSphere);
    NiPick::Record record;
    ASSERT_TRUE(RayUnionBV(NiPoint3::ZERO, NiPoint3(0, 0, 1), both, record));
    EXPECT_EQ(record.m_fDistance, 2.0f);
    EXPECT_EQ(record.m_kIntersect, NiPoint3(0, 0, 2));
  }
  NiUnionBV empty;
  NiPick::Record record;
  EXPECT_FALSE(RayUnionBV(NiPoint3::ZERO, NiPoint3(0, 0, 1), empty, record));
  EXPECT_EQ(record.m_fDistance, -1.0f);
}

TEST(PickWalk, CollisionVolumesAreSortedAndNeverKeepsTheWalkOut) {
  NiNodePtr root = SceneBuilder::MakeNode("Root");
  NiNodePtr nearNode = VolumeNode("Near", NiPoint3(0, 0, 5), new NiSphereBV(1.0f, NiPoint3::ZERO),
                                  NiCollisionData::PROPAGATE_NEVER);
  NiNodePtr hidden = VolumeNode("Hidden", NiPoint3::ZERO, new NiSphereBV(0.5f, NiPoint3::ZERO));
  nearNode->AttachChild(hidden);
  NiNodePtr farNode = VolumeNode("Far", NiPoint3(0, 0, 20), new NiBoxBV);
  NiNodePtr inside = VolumeNode("Inside", NiPoint3(0, 0, 20), new NiSphereBV(0.5f, NiPoint3::ZERO));
  farNode->AttachChild(inside);
  root->AttachChild(farNode);
  root->AttachChild(nearNode);
  root->Update(0.0f);

  NiPick pick;
  pick.SetTarget(root);
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1)));
  ASSERT_EQ(pick.GetResults().GetSize(), 3u);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_spObject.Get(), nearNode.Get());
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_fDistance, 4.0f);
  EXPECT_EQ(pick.GetResults().GetAt(1)->m_spObject.Get(), farNode.Get());
  EXPECT_EQ(pick.GetResults().GetAt(1)->m_fDistance, 19.0f);
  EXPECT_EQ(pick.GetResults().GetAt(2)->m_spObject.Get(), inside.Get());

  // Closest only, then first hit (the walk stops after the far node).
  pick.SetPickType(NiPick::FIND_CLOSEST);
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1)));
  ASSERT_EQ(pick.GetResults().GetSize(), 1u);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_spObject.Get(), nearNode.Get());
  pick.SetPickType(NiPick::FIND_FIRST);
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1)));
  ASSERT_EQ(pick.GetResults().GetSize(), 1u);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_spObject.Get(), farNode.Get());

  // Unsorted results stay in walk order; appending adds to them.
  pick.SetPickType(NiPick::FIND_ALL);
  pick.SetSortType(NiPick::NO_SORT);
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1)));
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_spObject.Get(), farNode.Get());
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1), true));
  EXPECT_EQ(pick.GetResults().GetSize(), 6u);
  // A miss leaves nothing, or the appended list unchanged.
  EXPECT_FALSE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 1, 0), true));
  EXPECT_EQ(pick.GetResults().GetSize(), 6u);
  EXPECT_FALSE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 1, 0)));
  EXPECT_EQ(pick.GetResults().GetSize(), 0u);

  // App-culled objects are skipped with their subtrees when asked.
  pick.SetObserveAppCullFlag(true);
  farNode->SetAppCulled(true);
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1)));
  EXPECT_EQ(pick.GetResults().GetSize(), 1u);

  // Model coordinates: the point is brought into the object's space.
  farNode->SetAppCulled(false);
  pick.SetPickType(NiPick::FIND_CLOSEST);
  pick.SetCoordinateType(NiPick::MODEL_COORDINATES);
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1)));
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_kIntersect, NiPoint3(0, 0, -1));
}

TEST(PickWalk, BoundsRecordLeavesAndSwitchesWalkTheirActiveChild) {
  NiSwitchNode* switchNode = new NiSwitchNode;
  NiNodePtr root = switchNode;
  NiMeshPtr first = MakeSquare(5.0f);
  NiMeshPtr second = MakeSquare(7.0f);
  root->AttachChild(first);
  root->AttachChild(second);
  switchNode->SetIndex(1);
  root->Update(0.0f);
  NiPick pick;
  pick.SetTarget(root);
  pick.SetIntersectType(NiPick::BOUND_INTERSECT);
  ASSERT_TRUE(pick.PickObjects(NiPoint3::ZERO, NiPoint3(0, 0, 1)));
  ASSERT_EQ(pick.GetResults().GetSize(), 1u);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_spObject.Get(), second.Get());
}

TEST(PickMesh, TriangleHitsCarryTheirTriangle) {
  NiMeshPtr square = MakeSquare();
  const NiPoint3 normals[4] = {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}};
  const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  const float colors[16] = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1};
  square->AddNewStream(NiCommonSemantics::NORMAL(), 0, NiDataStream::F_FLOAT32_3, 4, collisiontest::kReadable,
                       1, normals);
  square->AddNewStream(NiCommonSemantics::TEXCOORD(), 0, NiDataStream::F_FLOAT32_2, 4,
                       collisiontest::kReadable, 1, uv);
  square->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_COLOR), 0, NiDataStream::F_FLOAT32_4,
                       4, collisiontest::kReadable, 1, colors);
  square->SetTranslate(NiPoint3(0, 0, 10));
  square->SetScale(2.0f);
  square->Update(0.0f);

  NiPick pick;
  pick.SetTarget(square);
  pick.SetReturnNormal(true);
  pick.SetReturnTexture(true);
  pick.SetReturnColor(true);
  // World point (1, 0.5) is model (0.5, 0.25): inside the first triangle,
  // whose front faces +z.
  ASSERT_FALSE(pick.PickObjects(NiPoint3(1, 0.5f, 0), NiPoint3(0, 0, 1)));
  ASSERT_TRUE(pick.PickObjects(NiPoint3(1, 0.5f, 20), NiPoint3(0, 0, -1)));
  ASSERT_EQ(pick.GetResults().GetSize(), 1u);
  const NiPick::Record& hit = *pick.GetResults().GetAt(0);
  EXPECT_EQ(hit.m_fDistance, 10.0f);
  ExpectNear(hit.m_kIntersect, NiPoint3(1, 0.5f, 10));
  EXPECT_EQ(hit.m_iTriangleIndex, 0);
  EXPECT_EQ(hit.m_aiVertexIndex[0], 0);
  EXPECT_EQ(hit.m_aiVertexIndex[1], 1);
  EXPECT_EQ(hit.m_aiVertexIndex[2], 2);
  EXPECT_EQ(hit.m_iSubmeshIndex, 0);
  ExpectNear(hit.m_kNormal, NiPoint3(0, 0, 1));
  // Weights 0.25, 0.125 and 0.625 of the three corners.
  EXPECT_NEAR(hit.m_kTexture.x, 0.75f, 1e-5f);
  EXPECT_NEAR(hit.m_kTexture.y, 0.625f, 1e-5f);
  EXPECT_NEAR(hit.m_kColor.r, 0.25f, 1e-5f);
  EXPECT_NEAR(hit.m_kColor.g, 0.125f, 1e-5f);
  EXPECT_NEAR(hit.m_kColor.a, 1.0f, 1e-5f);

  // From behind only when front-only is off; smooth normals and model
  // coordinates (the distance stays in world units).
  pick.SetFrontOnly(false);
  pick.SetReturnSmoothNormal(true);
  pick.SetCoordinateType(NiPick::MODEL_COORDINATES);
  ASSERT_TRUE(pick.PickObjects(NiPoint3(1, 0.5f, 0), NiPoint3(0, 0, 1)));
  const NiPick::Record& model = *pick.GetResults().GetAt(0);
  ExpectNear(model.m_kIntersect, NiPoint3(0.5f, 0.25f, 0));
  EXPECT_EQ(model.m_fDistance, 10.0f);
  NiPoint3 smooth(0, 0.625f, 0.375f);
  smooth.Unitize();
  ExpectNear(model.m_kNormal, smooth);
  // Without the requests: no normal, no texture coordinate, white.
  pick.SetReturnNormal(false);
  pick.SetReturnTexture(false);
  pick.SetReturnColor(false);
  ASSERT_TRUE(pick.PickObjects(NiPoint3(1, 0.5f, 0), NiPoint3(0, 0, 1)));
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_kNormal, NiPoint3::ZERO);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_kTexture.x, 0.0f);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_kColor.g, 1.0f);
}

TEST(PickMesh, FirstHitStopsAndOnlyTrianglesArePicked) {
  // Two stacked squares in one mesh.
  NiMeshPtr stacked =
      MakeMesh({{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, -1, 2}, {1, -1, 2}, {1, 1, 2}}, {0, 1, 2, 3, 4, 5});
  stacked->Update(0.0f);
  NiPick pick;
  pick.SetTarget(stacked);
  ASSERT_TRUE(pick.PickObjects(NiPoint3(0.5f, -0.5f, 5), NiPoint3(0, 0, -1)));
  EXPECT_EQ(pick.GetResults().GetSize(), 2u);
  pick.SetPickType(NiPick::FIND_FIRST);
  ASSERT_TRUE(pick.PickObjects(NiPoint3(0.5f, -0.5f, 5), NiPoint3(0, 0, -1)));
  EXPECT_EQ(pick.GetResults().GetSize(), 1u);

  NiMeshPtr lines = MakeMesh({{-1, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {}, NiMesh::PRIMITIVE_LINES);
  lines->Update(0.0f);
  EXPECT_FALSE(NiPick::PickMesh(NiPoint3::ZERO, NiPoint3(0, 0, 1), pick, lines));

  // Collision data asking for triangles picks the mesh's triangles; the
  // bound fallback records nothing when all hits are kept.
  auto* data = new NiCollisionData(stacked);
  data->SetCollisionMode(NiCollisionData::USE_TRI);
  pick.SetPickType(NiPick::FIND_ALL);
  ASSERT_TRUE(pick.PickObjects(NiPoint3(0.5f, -0.5f, 5), NiPoint3(0, 0, -1)));
  EXPECT_EQ(pick.GetResults().GetSize(), 2u);
  EXPECT_EQ(pick.GetResults().GetAt(0)->m_fDistance, 3.0f);
  stacked->SetCollisionObject(nullptr);
  pick.SetFallbackType(NiPick::BOUND_INTERSECT);
  EXPECT_FALSE(pick.PickObjects(NiPoint3(0.5f, -0.5f, 5), NiPoint3(0, 0, -1)));
  EXPECT_EQ(pick.GetResults().GetSize(), 0u);
}

TEST(PickPolicy, TheLibraryDefaultIsInstalledAndNullRestoresIt) {
  ASSERT_NE(NiPick::GetDefaultPolicy(), nullptr);
  NiPick pick;
  EXPECT_EQ(pick.GetPickObjectPolicy(), NiPick::GetDefaultPolicy());
  NiPointer<NiPick::PickObjectPolicy> own = new NiPick::PickObjectPolicy;
  pick.SetPickObjectPolicy(own);
  EXPECT_EQ(pick.GetPickObjectPolicy(), own.Get());
  pick.SetPickObjectPolicy(nullptr);
  EXPECT_EQ(pick.GetPickObjectPolicy(), NiPick::GetDefaultPolicy());
  NiNodePtr node = SceneBuilder::MakeNode("NotAMesh");
  EXPECT_FALSE(own->PickObject(NiPoint3::ZERO, NiPoint3::UNIT_X, pick, node));
  EXPECT_FALSE(own->PickObject(NiPoint3::ZERO, NiPoint3::UNIT_X, pick, nullptr));
}
