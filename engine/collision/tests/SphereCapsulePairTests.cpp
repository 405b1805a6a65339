// The sphere and capsule pair routines through the dispatch tables.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "CollisionTestSupport.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiSphereBV.h"

namespace {

using collisiontest::Contact;
using collisiontest::Find;

}  // namespace

TEST(SpherePairs, RestingApproachingAndCoincidentSpheres) {
  NiSphereBV a(1.0f, NiPoint3::ZERO);
  NiSphereBV b(2.0f, NiPoint3(3, 0, 0));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, b, NiPoint3::ZERO));
  Contact c = Find(a, NiPoint3::ZERO, b, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.0f);
  EXPECT_EQ(c.point, NiPoint3(1, 0, 0));  // on B's surface
  EXPECT_EQ(c.normalA, NiPoint3(1, 0, 0));
  EXPECT_EQ(c.normalB, NiPoint3(-1, 0, 0));

  // B starts 7 away and closes at 4: contact at 1 (gap 4 closed), not
  // within 0.9; the point lies a third of the way from A.
  NiSphereBV far(2.0f, NiPoint3(7, 0, 0));
  c = Find(a, NiPoint3::ZERO, far, NiPoint3(-4, 0, 0), 2.0f);
  ASSERT_TRUE(c.hit);
  EXPECT_NEAR(c.time, 1.0f, 1e-6f);
  EXPECT_NEAR(c.point.x, 1.0f, 1e-5f);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(2.0f, a, NiPoint3::ZERO, far, NiPoint3(-4, 0, 0)));
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(0.9f, a, NiPoint3::ZERO, far, NiPoint3(-4, 0, 0)));
  EXPECT_FALSE(Find(a, NiPoint3::ZERO, far, NiPoint3(-4, 0, 0), 0.9f).hit);
  // Moving apart while apart: no contact.
  EXPECT_FALSE(Find(a, NiPoint3::ZERO, far, NiPoint3(4, 0, 0)).hit);

  NiSphereBV same(1.0f, NiPoint3::ZERO);
  c = Find(a, NiPoint3::ZERO, same, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.normalA, NiPoint3::ZERO);
  EXPECT_EQ(c.point, NiPoint3(0, 0, 0));
  c = Find(a, NiPoint3::ZERO, same, NiPoint3(0, -1, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.normalA, NiPoint3(1, 0, 0));
  EXPECT_EQ(c.normalB, NiPoint3(-1, 0, 0));
}

TEST(SpherePairs, AFindNeverReportsWhatTheTestDenies) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
  std::uniform_real_distribution<float> radius(0.1f, 2.0f);
  auto point = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  int hits = 0;
  for (int i = 0; i < 500; ++i) {
    NiSphereBV a(radius(random), point());
    NiSphereBV b(radius(random), point());
    const NiPoint3 va = point();
    const NiPoint3 vb = point();
    Contact c = Find(a, va, b, vb);
    if (!c.hit) continue;
    ++hits;
    EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, va, b, vb) ||
                std::fabs((b.GetCenter() + vb - a.GetCenter() - va).Length() - a.GetRadius() -
                          b.GetRadius()) < 1e-3f);
    // The point lies on both moved spheres (within the tolerance) at the
    // contact time, unless they overlapped from the start.
    if (c.time > 0.0f) {
      const NiPoint3 ca = a.GetCenter() + va * c.time;
      const NiPoint3 cb = b.GetCenter() + vb * c.time;
      EXPECT_NEAR((c.point - ca).Length(), a.GetRadius(), 1e-3f);
      EXPECT_NEAR((c.point - cb).Length(), b.GetRadius(), 1e-3f);
    }
  }
  EXPECT_GT(hits, 50);
}

TEST(SpherePairs, SpheresAgainstTriangles) {
  NiSphereBV ball(1.0f, NiPoint3(0.2f, 0.2f, 1.0f));
  const NiPoint3 p0(0, 0, 0);
  const NiPoint3 p1(2, 0, 0);
  const NiPoint3 p2(0, 2, 0);
  EXPECT_TRUE(NiBoundingVolume::TestTriIntersect(1.0f, ball, NiPoint3::ZERO, p0, p1, p2, NiPoint3::ZERO));
  NiSphereBV high(1.0f, NiPoint3(0.2f, 0.2f, 3.0f));
  EXPECT_FALSE(NiBoundingVolume::TestTriIntersect(1.0f, high, NiPoint3::ZERO, p0, p1, p2, NiPoint3::ZERO));
  EXPECT_TRUE(NiBoundingVolume::TestTriIntersect(1.0f, high, NiPoint3(0, 0, -2), p0, p1, p2, NiPoint3::ZERO));
  EXPECT_TRUE(NiBoundingVolume::TestTriIntersect(1.0f, high, NiPoint3::ZERO, p0, p1, p2, NiPoint3(0, 0, 2)));
  EXPECT_FALSE(
      NiBoundingVolume::TestTriIntersect(1.0f, high, NiPoint3(0, 0, -0.5f), p0, p1, p2, NiPoint3::ZERO));
}

TEST(CapsulePairs, CapsulesSpheresAndTriangles) {
  NiCapsuleBV a(1.0f, 3.0f, NiPoint3::ZERO, NiPoint3::UNIT_X);
  NiCapsuleBV b(0.5f, 2.0f, NiPoint3(0, 1.5f, 0), NiPoint3::UNIT_X);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, b, NiPoint3::ZERO));
  NiCapsuleBV apart(0.5f, 2.0f, NiPoint3(0, 3, 0), NiPoint3::UNIT_Z);
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, apart, NiPoint3::ZERO));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, apart, NiPoint3(0, -2, 0)));

  // A sphere asked first reaches the capsule routine through the swap.
  NiSphereBV ball(1.0f, NiPoint3(2.5f, 1.9f, 0));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, ball, NiPoint3::ZERO, a, NiPoint3::ZERO));
  NiSphereBV away(1.0f, NiPoint3(2.5f, 3, 0));
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, away, NiPoint3::ZERO, a, NiPoint3::ZERO));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, away, NiPoint3(0, -2, 0), a, NiPoint3::ZERO));

  // A triangle below the capsule; moving along its plane is rejected,
  // moving down reaches it.
  const NiPoint3 p0(-5, -5, -3);
  const NiPoint3 p1(5, -5, -3);
  const NiPoint3 p2(0, 5, -3);
  EXPECT_FALSE(NiBoundingVolume::TestTriIntersect(1.0f, a, NiPoint3(3, 0, 0), p0, p1, p2, NiPoint3::ZERO));
  EXPECT_TRUE(NiBoundingVolume::TestTriIntersect(1.0f, a, NiPoint3(0, 0, -3), p0, p1, p2, NiPoint3::ZERO));
  NiCapsuleBV resting(1.0f, 3.0f, NiPoint3(0, 0, -2), NiPoint3::UNIT_X);
  EXPECT_TRUE(NiBoundingVolume::TestTriIntersect(1.0f, resting, NiPoint3::ZERO, p0, p1, p2, NiPoint3::ZERO));
}
