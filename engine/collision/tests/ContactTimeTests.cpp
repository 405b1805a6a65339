// The contact-time search and the finds built on it: spheres and capsules
// against triangles, capsules against spheres and capsules, boxes against
// spheres and capsules; and a table of random pairs of every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiContactTimeFinder.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/math/NiMatrix3.h"

namespace {

// Two points on the x axis, A at 0 and B at `start`, touching at distance
// 1: D(t) = x(t)^2 - 1.
class LineFinder : public NiContactTimeFinder {
 public:
  LineFinder(float start, float time, std::int32_t iterations)
      : NiContactTimeFinder(time, 0.001f, 0.0001f, iterations), m_fStart(start) {}
  int m_iEvaluations = 0;

 protected:
  float Distance(const NiPoint3& va, const NiPoint3& vb, float t) override {
    ++m_iEvaluations;
    const float x = m_fStart + (vb.x - va.x) * t;
    return x * x - 1.0f;
  }
  void ComputeContact(const NiPoint3&, const NiPoint3&) override { m_kContactPoint = NiPoint3::ZERO; }

 private:
  float m_fStart;
};

using collisiontest::Contact;
using collisiontest::Find;

}  // namespace

TEST(ContactTimeFinder, KindsOfResult) {
  LineFinder overlap(0.5f, 1.0f, 32);
  EXPECT_EQ(overlap.FindContactTime(NiPoint3::ZERO, NiPoint3::UNIT_X), NiContactTimeFinder::OVERLAPPING);
  EXPECT_EQ(overlap.GetContactTime(), 0.0f);
  LineFinder touching(1.0f, 1.0f, 32);
  EXPECT_EQ(touching.FindContactTime(NiPoint3::ZERO, NiPoint3::UNIT_X), NiContactTimeFinder::CONTACT);
  EXPECT_EQ(touching.GetContactTime(), 0.0f);
  LineFinder resting(3.0f, 1.0f, 32);
  EXPECT_EQ(resting.FindContactTime(NiPoint3::UNIT_X, NiPoint3::UNIT_X), NiContactTimeFinder::NO_CONTACT);
  EXPECT_EQ(resting.m_iEvaluations, 1);
  EXPECT_EQ(resting.GetContactTime(), NiContactTimeFinder::kNoTime);
  LineFinder receding(3.0f, 1.0f, 32);
  EXPECT_EQ(receding.FindContactTime(NiPoint3::ZERO, NiPoint3::UNIT_X), NiContactTimeFinder::NO_CONTACT);
  EXPECT_EQ(receding.m_iEvaluations, 2);
  // Approaching at 1 from 3: contact at 2, not within 1.5.
  LineFinder approaching(3.0f, 4.0f, 32);
  EXPECT_EQ(approaching.FindContactTime(NiPoint3::UNIT_X, NiPoint3::ZERO), NiContactTimeFinder::CONTACT);
  EXPECT_NEAR(approaching.GetContactTime(), 2.0f, 1e-3f);
  LineFinder tooShort(3.0f, 1.5f, 32);
  EXPECT_EQ(tooShort.FindContactTime(NiPoint3::UNIT_X, NiPoint3::ZERO), NiContactTimeFinder::NO_CONTACT);
  // Passing through B within the interval but with the first Newton step
  // beyond it: no contact, time at its largest value.
  LineFinder beyond(3.0f, 2.5f, 32);
  EXPECT_EQ(beyond.FindContactTime(NiPoint3(0.4f, 0, 0), NiPoint3::ZERO), NiContactTimeFinder::NO_CONTACT);
  EXPECT_EQ(beyond.GetContactTime(), NiContactTimeFinder::kNoTime);
  LineFinder noIterations(3.0f, 4.0f, 0);
  EXPECT_EQ(noIterations.FindContactTime(NiPoint3::UNIT_X, NiPoint3::ZERO), NiContactTimeFinder::CONTACT);
  EXPECT_EQ(noIterations.GetContactTime(), 0.0f);
}

TEST(ContactFinds, ShapesAgainstTriangles) {
  const NiPoint3 p0(0, 0, 0);
  const NiPoint3 p1(4, 0, 0);
  const NiPoint3 p2(0, 4, 0);
  // A capsule already touching: time 0, the point on the triangle.
  NiCapsuleBV capsule(0.5f, 2.0f, NiPoint3(1, 1, 0.25f), NiPoint3::UNIT_X);
  float time = -1.0f;
  NiPoint3 point;
  NiPoint3 normalShape;
  NiPoint3 normalTriangle;
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(1.0f, capsule, NiPoint3::ZERO, p0, p1, p2, NiPoint3::ZERO,
                                                 time, point, true, normalShape, normalTriangle));
  EXPECT_EQ(time, 0.0f);
  EXPECT_EQ(point.z, 0.0f);
  EXPECT_EQ(normalTriangle, NiPoint3(0, 0, 1));
  EXPECT_EQ(normalShape, NiPoint3(0, 0, -1));

  // A sphere falling onto the triangle touches when its bottom reaches it.
  NiSphereBV ball(1.0f, NiPoint3(1, 1, 3));
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(1.0f, ball, NiPoint3(0, 0, -4), p0, p1, p2, NiPoint3::ZERO,
                                                 time, point, true, normalShape, normalTriangle));
  EXPECT_NEAR(time, 0.5f, 1e-3f);
  EXPECT_NEAR(point.x, 1.0f, 1e-4f);
  EXPECT_NEAR(point.z, 0.0f, 1e-4f);
  EXPECT_EQ(normalShape, NiPoint3(0, 0, -1));
  // Below the plane moving away: rejected; along the plane: rejected.
  NiSphereBV below(1.0f, NiPoint3(1, 1, -3));
  EXPECT_FALSE(NiBoundingVolume::FindTriIntersect(1.0f, below, NiPoint3(0, 0, -1), p0, p1, p2, NiPoint3::ZERO,
                                                  time, point, true, normalShape, normalTriangle));
  EXPECT_FALSE(NiBoundingVolume::FindTriIntersect(1.0f, ball, NiPoint3(5, 0, 0), p0, p1, p2, NiPoint3::ZERO,
                                                  time, point, true, normalShape, normalTriangle));
  // A capsule lowered onto the triangle.
  NiCapsuleBV lowered(0.5f, 2.0f, NiPoint3(1, 1, 2.5f), NiPoint3::UNIT_X);
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(1.0f, lowered, NiPoint3(0, 0, -4), p0, p1, p2,
                                                 NiPoint3::ZERO, time, point, true, normalShape,
                                                 normalTriangle));
  EXPECT_NEAR(time, 0.5f, 1e-3f);
  EXPECT_NEAR(point.z, 0.0f, 1e-4f);
}

TEST(ContactFinds, CapsulesAndBoxes) {
  // Two capsules exactly the radius sum apart: contact at time 0 with A's
  // axis point moved by A's radius towards B.
  NiCapsuleBV a(1.0f, 3.0f, NiPoint3::ZERO, NiPoint3::UNIT_X);
  NiCapsuleBV b(0.5f, 2.0f, NiPoint3(0, 1.5f, 0), NiPoint3::UNIT_X);
  Contact c = Find(a, NiPoint3::ZERO, b, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.time, 0.0f);
  EXPECT_NEAR(c.point.y, 1.0f, 1e-5f);
  EXPECT_NEAR((c.normalA - NiPoint3(0, 1, 0)).Length(), 0.0f, 1e-5f);
  // A sphere centred on a capsule's axis: normal (0, 0, 1) at the centre.
  NiSphereBV onAxis(0.5f, NiPoint3(0.5f, 0, 0));
  c = Find(a, NiPoint3::ZERO, onAxis, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_EQ(c.normalA, NiPoint3(0, 0, 1));
  EXPECT_EQ(c.point, NiPoint3(0.5f, 0, 0));
  // A sphere approaching the capsule's side.
  NiSphereBV side(1.0f, NiPoint3(0, 6, 0));
  c = Find(side, NiPoint3(0, -8, 0), a, NiPoint3::ZERO);
  ASSERT_TRUE(c.hit);
  EXPECT_NEAR(c.time, 0.5f, 1e-3f);
  EXPECT_NEAR(c.point.y, 1.0f, 1e-3f);
  EXPECT_NEAR(c.normalA.y, -1.0f, 1e-4f);  // the sphere's normal, in the caller's order

  // Boxes: a sphere approaching a face, a capsule resting across a face.
  NiBoxBV box;
  NiSphereBV ball(1.0f, NiPoint3(6, 0, 0));
  c = Find(box, NiPoint3::ZERO, ball, NiPoint3(-8, 0, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_NEAR(c.time, 0.5f, 1e-3f);
  EXPECT_NEAR(c.point.x, 1.0f, 1e-4f);
  EXPECT_NEAR(c.normalA.x, 1.0f, 1e-4f);
  EXPECT_FALSE(Find(box, NiPoint3::ZERO, ball, NiPoint3(-3, 0, 0)).hit);
  NiCapsuleBV lying(0.5f, 3.0f, NiPoint3(0, 5, 0), NiPoint3::UNIT_X);
  c = Find(box, NiPoint3::ZERO, lying, NiPoint3(0, -7, 0));
  ASSERT_TRUE(c.hit);
  EXPECT_NEAR(c.time, 0.5f, 1e-3f);
  EXPECT_NEAR(c.normalA.y, 1.0f, 1e-4f);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, box, NiPoint3::ZERO, lying, NiPoint3(0, -7, 0)));
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, box, NiPoint3::ZERO, lying, NiPoint3(0, -2, 0)));
  // A capsule whose centre lies in the box passes the test at once.
  NiCapsuleBV through(0.1f, 20.0f, NiPoint3(0.5f, 0, 0), NiPoint3::UNIT_Z);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, box, NiPoint3::ZERO, through, NiPoint3(100, 0, 0)));
}

TEST(ContactFinds, RandomPairsOfEveryKind) {
  std::mt19937 random(17);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
  std::uniform_real_distribution<float> size(0.2f, 1.5f);
  auto point = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  auto axis = [&] {
    NiPoint3 a = point();
    a.Unitize();
    return a.SqrLength() > 0.5f ? a : NiPoint3::UNIT_X;
  };
  std::vector<std::function<NiBoundingVolume*()>> makers = {
      [&]() -> NiBoundingVolume* { return new NiSphereBV(size(random), point()); },
      [&]() -> NiBoundingVolume* {
        return new NiCapsuleBV(size(random) * 0.5f, size(random) + 0.5f, point(), axis());
      },
      [&]() -> NiBoundingVolume* {
        NiMatrix3 rotation;
        rotation.MakeRotation(coordinate(random), axis());
        return new NiBoxBV(NiPoint3(size(random), size(random), size(random)), point(), rotation.GetCol(0),
                           rotation.GetCol(1), rotation.GetCol(2));
      },
      [&]() -> NiBoundingVolume* { return new NiHalfSpaceBV(point(), point()); },
  };
  int contacts = 0;
  int searches = 0;
  for (int i = 0; i < 1500; ++i) {
    std::unique_ptr<NiBoundingVolume> a(makers[i % makers.size()]());
    std::unique_ptr<NiBoundingVolume> b(makers[(i / makers.size()) % makers.size()]());
    const NiPoint3 va = point();
    const NiPoint3 vb = point();
    Contact c = Find(*a, va, *b, vb);
    const bool test = NiBoundingVolume::TestIntersect(1.0f, *a, va, *b, vb);
    ++searches;
    if (!c.hit) continue;
    ++contacts;
    // A find never reports a contact that the test denies (no pair of this
    // table is half-space against half-space apart from parallel planes).
    EXPECT_TRUE(test) << i << " kinds " << a->Type() << " " << b->Type();
    EXPECT_TRUE(std::isfinite(c.point.x) && std::isfinite(c.time)) << i;
  }
  EXPECT_GT(contacts, 100);
  EXPECT_EQ(searches, 1500);

  // NaN shapes never crash a find.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  NiSphereBV nanSphere(nan, NiPoint3(nan, 0, 0));
  NiCapsuleBV nanCapsule(nan, nan, NiPoint3(nan, nan, nan), NiPoint3::UNIT_X);
  NiBoxBV nanBox(NiPoint3(nan, 1, 1), NiPoint3(nan, 0, 0), NiPoint3::UNIT_X, NiPoint3::UNIT_Y,
                 NiPoint3::UNIT_Z);
  NiBoundingVolume* shapes[] = {&nanSphere, &nanCapsule, &nanBox};
  for (NiBoundingVolume* x : shapes) {
    for (NiBoundingVolume* y : shapes) Find(*x, NiPoint3(nan, 0, 0), *y, NiPoint3::UNIT_Y);
    float time = 0.0f;
    NiPoint3 p;
    NiPoint3 n0;
    NiPoint3 n1;
    NiBoundingVolume::FindTriIntersect(1.0f, *x, NiPoint3::UNIT_Z, NiPoint3::ZERO, NiPoint3::UNIT_X,
                                       NiPoint3(nan, 1, 0), NiPoint3::ZERO, time, p, true, n0, n1);
  }
}
