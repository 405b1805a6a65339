// The half-space's pair routines against spheres, boxes, capsules,
// half-spaces and triangles, through the dispatch tables.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"

namespace {

struct Contact {
  bool hit = false;
  float time = -1.0f;
  NiPoint3 point{-9, -9, -9};
  NiPoint3 normalA;
  NiPoint3 normalB;
};

Contact Find(NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b, const NiPoint3& vb,
             float time = 1.0f) {
  Contact c;
  c.hit = NiBoundingVolume::FindIntersect(time, a, va, b, vb, c.time, c.point, true, c.normalA, c.normalB);
  EXPECT_EQ(c.hit, NiBoundingVolume::TestIntersect(time, a, va, b, vb));
  return c;
}

Contact FindTri(NiBoundingVolume& a, const NiPoint3& va, const NiPoint3& p0, const NiPoint3& p1,
                const NiPoint3& p2, const NiPoint3& vt) {
  Contact c;
  c.hit = NiBoundingVolume::FindTriIntersect(1.0f, a, va, p0, p1, p2, vt, c.time, c.point, true, c.normalA,
                                             c.normalB);
  EXPECT_EQ(c.hit, NiBoundingVolume::TestTriIntersect(1.0f, a, va, p0, p1, p2, vt));
  return c;
}

}  // namespace

TEST(HalfSpacePairs, SpheresTouchWhenTheyReachThePlane) {
  NiHalfSpaceBV floor;
  NiSphereBV ball(1.0f, NiPoint3(0, -3, 0));
  Contact c = Find(floor, NiPoint3::ZERO, ball, NiPoint3(0, 4, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.5f);
  EXPECT_EQ(c.point, NiPoint3(0, 0, 0));
  EXPECT_EQ(c.normalA, NiPoint3(0, -1, 0));
  EXPECT_EQ(c.normalB, NiPoint3(0, 1, 0));
  EXPECT_FALSE(Find(floor, NiPoint3::ZERO, ball, NiPoint3(0, 1, 0)).hit);
  // The sphere first: the normals come back in the caller's order.
  c = Find(ball, NiPoint3(0, 4, 0), floor, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.normalA, NiPoint3(0, 1, 0));
  EXPECT_EQ(c.normalB, NiPoint3(0, -1, 0));
  // Already inside: time 0 at the centre's projection.
  NiSphereBV sunk(1.0f, NiPoint3(2, 0.5f, 3));
  c = Find(floor, NiPoint3::ZERO, sunk, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.0f);
  EXPECT_EQ(c.point, NiPoint3(2, 0, 3));
}

TEST(HalfSpacePairs, BoxesLeadWithTheirDeepestFeature) {
  NiHalfSpaceBV floor;
  NiBoxBV box(NiPoint3(1, 1, 1), NiPoint3(0, -5, 0), NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z);
  Contact c = Find(floor, NiPoint3::ZERO, box, NiPoint3(0, 8, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.5f);
  EXPECT_EQ(c.point, NiPoint3(0, 0, 0));  // the face middle: two axes lie in the plane
  // The box's normal is the contact point less the centre at time 0.
  EXPECT_EQ(c.normalB, NiPoint3(0, 5, 0));
  EXPECT_FALSE(Find(floor, NiPoint3::ZERO, box, NiPoint3(0, 3, 0)).hit);
  // A box turned 45 degrees about z leads with an edge.
  const float h = std::sqrt(0.5f);
  NiBoxBV turned(NiPoint3(1, 1, 1), NiPoint3(0, -5, 0), NiPoint3(h, h, 0), NiPoint3(-h, h, 0),
                 NiPoint3::UNIT_Z);
  c = Find(floor, NiPoint3::ZERO, turned, NiPoint3(0, 10, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_NEAR(c.time, (5.0f - 2.0f * h) / 10.0f, 1e-6f);
  EXPECT_NEAR(c.point.x, 0.0f, 1e-5f);
  EXPECT_NEAR(c.point.y, 0.0f, 1e-5f);
}

TEST(HalfSpacePairs, CapsulesAcrossOrAlongThePlane) {
  NiHalfSpaceBV floor;
  NiCapsuleBV across(0.5f, 3.0f, NiPoint3(1, 1, 0), NiPoint3::UNIT_Y);
  Contact c = Find(floor, NiPoint3::ZERO, across, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.0f);
  EXPECT_NEAR(c.point.y, 0.0f, 1e-6f);
  EXPECT_EQ(c.point.x, 1.0f);
  // Lying parallel below the plane: led by the middle of the segment.
  NiCapsuleBV lying(1.0f, 3.0f, NiPoint3(0, -5, 0), NiPoint3::UNIT_X);
  c = Find(floor, NiPoint3::ZERO, lying, NiPoint3(0, 8, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.5f);
  EXPECT_EQ(c.point, NiPoint3(0, 0, 0));
  // Standing below: the upper end leads.
  NiCapsuleBV standing(1.0f, 3.0f, NiPoint3(0, -10, 0), NiPoint3::UNIT_Y);
  c = Find(floor, NiPoint3::ZERO, standing, NiPoint3(0, 14, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.5f);
  EXPECT_NEAR(c.point.y, 0.0f, 1e-5f);
  EXPECT_FALSE(Find(floor, NiPoint3::ZERO, standing, NiPoint3(0, 6, 0)).hit);
}

TEST(HalfSpacePairs, TwoHalfSpaces) {
  // Opposite solids that meet: A is y >= 1, B is y <= 1.
  NiHalfSpaceBV a(NiPoint3(0, 1, 0), NiPoint3(0, 1, 0));
  NiHalfSpaceBV b(NiPoint3(0, 1, 0), NiPoint3(0, -1, 0));
  Contact c = Find(a, NiPoint3::ZERO, b, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.0f);
  EXPECT_EQ(c.point, NiPoint3(0, 2, 0));
  EXPECT_EQ(c.normalA, NiPoint3(0, -1, 0));
  EXPECT_EQ(c.normalB, NiPoint3(0, 1, 0));
  // Apart (A is y >= 1, B is y <= -1), closing at 4 per unit of time.
  NiHalfSpaceBV low(NiPoint3(0, -1, 0), NiPoint3(0, -1, 0));
  c = Find(a, NiPoint3::ZERO, low, NiPoint3(0, 4, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.5f);
  EXPECT_FALSE(Find(a, NiPoint3::ZERO, low, NiPoint3(0, 1, 0)).hit);
  // Crossing planes meet on their common line; equal normals give a
  // finite point on plane A.
  NiHalfSpaceBV wall(NiPoint3(3, 0, 0), NiPoint3::UNIT_X);
  c = Find(a, NiPoint3::ZERO, wall, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.point, NiPoint3(3, 1, 0));
  NiHalfSpaceBV same(NiPoint3(0, 7, 0), NiPoint3(0, 1, 0));
  c = Find(a, NiPoint3::ZERO, same, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_TRUE(std::isfinite(c.point.x) && std::isfinite(c.point.y) && std::isfinite(c.point.z));
  EXPECT_EQ(c.point, NiPoint3(0, 1, 0));
}

TEST(HalfSpacePairs, TrianglesLeadWithTheirDeepestCorner) {
  NiHalfSpaceBV floor;
  const NiPoint3 p0(0, -2, 0);
  const NiPoint3 p1(1, -2, 0);
  const NiPoint3 p2(0, -3, 1);
  Contact c = FindTri(floor, NiPoint3::ZERO, p0, p1, p2, NiPoint3(0, 4, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.5f);
  EXPECT_EQ(c.point, NiPoint3(0, 0, 0));  // V0 leads the tie with V1
  EXPECT_EQ(c.normalA, NiPoint3(0, -1, 0));
  EXPECT_EQ(c.normalB, NiPoint3(0, 1, 0));
  EXPECT_FALSE(FindTri(floor, NiPoint3::ZERO, p0, p1, p2, NiPoint3(0, 1, 0)).hit);
  c = FindTri(floor, NiPoint3::ZERO, p2, p0 + NiPoint3(0, 3, 0), p1, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.0f);
  EXPECT_EQ(c.point, NiPoint3(0, 1, 0));
}

TEST(BoxFeatures, FeatureNormalsOfFacesEdgesAndCorners) {
  const float h = std::sqrt(0.5f);
  NiBoxBV box(NiPoint3(1, 1, 1), NiPoint3::ZERO, NiPoint3(h, h, 0), NiPoint3(-h, h, 0), NiPoint3::UNIT_Z);
  const NiPoint3 edge = box.GetFeatureNormal(1, -1, 0, NiPoint3::ZERO);
  NiPoint3 expected = (box.GetAxis(0) - box.GetAxis(1));
  expected.Unitize();
  EXPECT_NEAR((edge - expected).Length(), 0.0f, 1e-6f);
  EXPECT_EQ(box.GetFeatureNormal(1, -1, 0, box.GetAxis(1)), -box.GetAxis(1));
  EXPECT_EQ(box.GetFeatureNormal(0, 0, 0, NiPoint3::ZERO), NiPoint3::ZERO);
  EXPECT_NEAR(box.GetFeatureNormal(1, 1, 1, NiPoint3::ZERO).Length(), 1.0f, 1e-6f);
}
