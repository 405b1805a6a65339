// The sphere and capsule pair routines through the dispatch tables.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "CollisionTestSupport.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSqrDistance.h"

namespace {

using collisiontest::Contact;
using collisiontest::Find;

// The first time in [0, 1] at which `gap` (a distance minus the radius sum,
// convex in time) reaches 0, by a dense walk and bisection, and its least
// value over the interval.
struct Reference {
  bool hit = false;
  float time = 0.0f;
  float least = 0.0f;
};

Reference FirstZero(const std::function<float(float)>& gap) {
  Reference r;
  r.least = gap(0.0f);
  float before = 0.0f;
  constexpr int kSteps = 2000;
  for (int k = 0; k <= kSteps; ++k) {
    const float t = static_cast<float>(k) / kSteps;
    const float g = gap(t);
    r.least = std::min(r.least, g);
    if (g <= 0.0f && !r.hit) {
      r.hit = true;
      float lo = before;
      float hi = t;
      if (k == 0) lo = hi = 0.0f;
      for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (gap(mid) <= 0.0f ? hi : lo) = mid;
      }
      r.time = hi;
    }
    before = t;
  }
  return r;
}

float PointToSegment(const NiPoint3& point, const NiLineSegment& segment) {
  float r = 0.0f;
  return std::sqrt(SqrDistPointSegment(point, segment, r));
}

NiLineSegment Moved(const NiLineSegment& segment, const NiPoint3& velocity, float t) {
  return NiLineSegment(segment.m_kOrigin + velocity * t, segment.m_kDirection);
}

// The distance between two segments.
float SegmentGap(const NiLineSegment& a, const NiLineSegment& b) {
  float r0 = 0.0f;
  float r1 = 0.0f;
  return std::sqrt(SqrDistSegmentSegment(a, b, r0, r1));
}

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

TEST(CapsulePairs, CapsulesOfNoLengthAgainstTheWholeOtherAxis) {
  // Radius 0.5 and extent 0.5 make a capsule of no length; radius 1 and
  // extent 3 one whose axis runs from -2 to 2 on x.
  struct Case {
    const char* name;
    float radiusA;
    float extentA;
    NiPoint3 centreA;
    float radiusB;
    float extentB;
    NiPoint3 centreB;
    bool touch;
  };
  const Case cases[] = {
      {"no length A over the middle of B", 0.5f, 0.5f, NiPoint3(0, 1.4f, 0), 1.0f, 3.0f, NiPoint3::ZERO, true},
      {"no length A beside B, out of reach", 0.5f, 0.5f, NiPoint3(0.5f, 0, 1.6f), 1.0f, 3.0f, NiPoint3::ZERO,
       false},
      {"no length A past B's far end", 0.5f, 0.5f, NiPoint3(3.4f, 0, 0), 1.0f, 3.0f, NiPoint3::ZERO, true},
      {"no length B over the middle of A", 1.0f, 3.0f, NiPoint3::ZERO, 0.5f, 0.5f, NiPoint3(0, -1.4f, 0), true},
      {"no length B out of reach", 1.0f, 3.0f, NiPoint3::ZERO, 0.5f, 0.5f, NiPoint3(-1, -1.6f, 0), false},
      {"both of no length, touching", 0.5f, 0.5f, NiPoint3(1, 1, 0), 1.0f, 1.0f, NiPoint3(1, -0.4f, 0), true},
      {"both of no length, apart", 0.5f, 0.5f, NiPoint3(1, 1, 0), 1.0f, 1.0f, NiPoint3(1, -0.6f, 0), false},
  };
  for (const Case& c : cases) {
    NiCapsuleBV a(c.radiusA, c.extentA, c.centreA, NiPoint3::UNIT_X);
    NiCapsuleBV b(c.radiusB, c.extentB, c.centreB, NiPoint3::UNIT_X);
    EXPECT_EQ(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, b, NiPoint3::ZERO), c.touch) << c.name;
    EXPECT_EQ(NiBoundingVolume::TestIntersect(1.0f, b, NiPoint3::ZERO, a, NiPoint3::ZERO), c.touch) << c.name;
    const Contact resting = Find(a, NiPoint3::ZERO, b, NiPoint3::ZERO);
    EXPECT_EQ(resting.hit, c.touch) << c.name;
    if (resting.hit) {
      EXPECT_EQ(resting.time, 0.0f) << c.name;
      // The point lies between the closest points of the two axes.
      EXPECT_NEAR(PointToSegment(resting.point, a.GetSegment()) + PointToSegment(resting.point, b.GetSegment()),
                  SegmentGap(a.GetSegment(), b.GetSegment()), 1e-4f)
          << c.name;
    }
    // Moving along B's axis keeps the same distance: the find starts the
    // same way.
    const Contact sliding = Find(a, NiPoint3(0.5f, 0, 0), b, NiPoint3::ZERO);
    EXPECT_EQ(sliding.hit, c.touch) << c.name;
    if (sliding.hit) {
      EXPECT_EQ(sliding.time, 0.0f) << c.name;
    }
  }
}

TEST(CapsulePairs, FirstContactAgreesWithADenseWalk) {
  std::mt19937 random(41);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
  std::uniform_real_distribution<float> size(0.1f, 1.2f);
  auto point = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  auto axis = [&] {
    NiPoint3 a = point();
    a.Unitize();
    return a.SqrLength() > 0.5f ? a : NiPoint3::UNIT_Y;
  };
  int hits = 0;
  int misses = 0;
  for (int i = 0; i < 600; ++i) {
    const float ra = size(random);
    const float rb = size(random);
    const NiPoint3 axisA = axis();
    // Parallel axes, capsules of no length (spheres) and nearly parallel
    // axes now and then.
    NiPoint3 axisB = axis();
    if (i % 5 == 1) axisB = axisA * (i % 2 == 0 ? 1.0f : -1.0f);
    if (i % 5 == 3) {
      axisB = axisA + NiPoint3(0.0004f, -0.0003f, 0.0002f);
      axisB.Unitize();
    }
    const float extentA = i % 11 == 5 ? ra : ra + size(random) * 2.0f;
    const float extentB = i % 7 == 2 ? rb : rb + size(random) * 2.0f;
    NiCapsuleBV a(ra, extentA, point(), axisA);
    NiCapsuleBV b(rb, extentB, point(), axisB);
    const NiPoint3 va = point() * 2.0f;
    const NiPoint3 vb = point() * 2.0f;
    const float reach = ra + rb;
    const Reference ref = FirstZero([&](float t) {
      return SegmentGap(Moved(a.GetSegment(), va, t), Moved(b.GetSegment(), vb, t)) - reach;
    });
    const Contact c = Find(a, va, b, vb);
    if (ref.least > 1e-3f) {
      EXPECT_FALSE(c.hit) << i;
      ++misses;
      continue;
    }
    if (ref.least > -1e-3f) continue;  // grazing: either answer holds
    ASSERT_TRUE(c.hit) << i;
    ++hits;
    EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, va, b, vb)) << i;
    if (ref.time == 0.0f) {
      EXPECT_EQ(c.time, 0.0f) << i;
      continue;
    }
    EXPECT_NEAR(c.time, ref.time, 1e-4f) << i;
    // The point lies on both moved capsules; the normal runs from A to B.
    const NiLineSegment sa = Moved(a.GetSegment(), va, c.time);
    const NiLineSegment sb = Moved(b.GetSegment(), vb, c.time);
    EXPECT_NEAR(PointToSegment(c.point, sa), ra, 1e-3f) << i;
    EXPECT_NEAR(PointToSegment(c.point, sb), rb, 1e-3f) << i;
    EXPECT_NEAR(c.normalA.Length(), 1.0f, 1e-5f) << i;
    EXPECT_NEAR(PointToSegment(c.point + c.normalA * rb, sb), 0.0f, 2e-3f) << i;
    EXPECT_EQ(c.normalB, -c.normalA) << i;
  }
  EXPECT_GT(hits, 100);
  EXPECT_GT(misses, 100);
}

TEST(SpherePairs, TriangleFirstContactAgreesWithADenseWalk) {
  std::mt19937 random(43);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
  std::uniform_real_distribution<float> size(0.1f, 1.2f);
  auto point = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  int hits = 0;
  int misses = 0;
  for (int i = 0; i < 600; ++i) {
    NiSphereBV ball(size(random), point());
    const NiPoint3 p0 = point();
    const NiPoint3 p1 = point();
    // Now and then a triangle of three points on a line.
    const NiPoint3 p2 = i % 9 == 4 ? p0 + (p1 - p0) * 0.3f : point();
    const NiPoint3 velocity = point() * 2.0f;
    const NiPoint3 triangleVelocity = i % 3 == 0 ? point() : NiPoint3::ZERO;
    const float radius = ball.GetRadius();
    auto gapAt = [&](float t) {
      float s = 0.0f;
      float u = 0.0f;
      const NiPoint3 shift = triangleVelocity * t;
      return std::sqrt(SqrDistPointTriangle(ball.GetCenter() + velocity * t,
                                            NiEdgeTriangle::FromCorners(p0 + shift, p1 + shift, p2 + shift),
                                            s, u)) -
             radius;
    };
    const Reference ref = FirstZero(gapAt);
    float time = -1.0f;
    NiPoint3 at;
    NiPoint3 normalSphere;
    NiPoint3 normalTriangle;
    const bool hit = NiBoundingVolume::FindTriIntersect(1.0f, ball, velocity, p0, p1, p2, triangleVelocity,
                                                        time, at, true, normalSphere, normalTriangle);
    if (ref.least > 1e-3f) {
      EXPECT_FALSE(hit) << i;
      ++misses;
      continue;
    }
    if (ref.least > -1e-3f) continue;
    ASSERT_TRUE(hit) << i;
    ++hits;
    EXPECT_TRUE(NiBoundingVolume::TestTriIntersect(1.0f, ball, velocity, p0, p1, p2, triangleVelocity)) << i;
    EXPECT_NEAR(time, ref.time, 1e-4f) << i;
    // The point lies on the moved triangle (within the rounding of the
    // single-precision squared distance), a radius from the moved centre.
    const NiPoint3 shift = triangleVelocity * time;
    float s = 0.0f;
    float u = 0.0f;
    EXPECT_NEAR(
        SqrDistPointTriangle(at, NiEdgeTriangle::FromCorners(p0 + shift, p1 + shift, p2 + shift), s, u), 0.0f,
        2e-5f)
        << i;
    if (time > 0.0f) {
      EXPECT_NEAR((at - ball.GetCenter() - velocity * time).Length(), radius, 1e-3f) << i;
    }
    // The triangle's own unit normal, whichever side the sphere comes from.
    NiPoint3 unit = (p1 - p0).Cross(p2 - p0);
    unit.Unitize();
    EXPECT_NEAR((normalTriangle - unit).Length(), 0.0f, 1e-6f) << i;
    EXPECT_EQ(normalSphere, -normalTriangle) << i;
  }
  EXPECT_GT(hits, 100);
  EXPECT_GT(misses, 100);
}
