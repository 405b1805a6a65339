// Distances from points and segments to oriented boxes, and the box-sphere
// test built on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiBoxDistance.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/math/NiMatrix3.h"

namespace {

NiOrientedBox TurnedBox() {
  NiOrientedBox box;
  const float c = std::cos(0.4f);
  const float s = std::sin(0.4f);
  box.m_kCenter = NiPoint3(1, -1, 0.5f);
  box.m_akAxis[0] = NiPoint3(c, s, 0);
  box.m_akAxis[1] = NiPoint3(-s, c, 0);
  box.m_akAxis[2] = NiPoint3(0, 0, 1);
  box.m_afExtent[0] = 1.5f;
  box.m_afExtent[1] = 0.5f;
  box.m_afExtent[2] = 1.0f;
  return box;
}

NiPoint3 FromBox(const NiOrientedBox& box, float b0, float b1, float b2) {
  return box.m_kCenter + box.m_akAxis[0] * b0 + box.m_akAxis[1] * b1 + box.m_akAxis[2] * b2;
}

}  // namespace

TEST(BoxDistance, PointsAgainstABox) {
  NiOrientedBox box;
  float b0 = 0.0f;
  float b1 = 0.0f;
  float b2 = 0.0f;
  EXPECT_EQ(SqrDistPointBox(NiPoint3(3, 0.5f, -4), box, b0, b1, b2), 4.0f + 9.0f);
  EXPECT_EQ(b0, 1.0f);
  EXPECT_EQ(b1, 0.5f);
  EXPECT_EQ(b2, -1.0f);
  EXPECT_EQ(SqrDistPointBox(NiPoint3(0.2f, 0.3f, 0.4f), box, b0, b1, b2), 0.0f);
}

TEST(BoxDistance, SegmentsMatchADenseSampling) {
  const NiOrientedBox box = TurnedBox();
  std::mt19937 random(5);
  std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
  auto point = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  for (int i = 0; i < 400; ++i) {
    NiPoint3 direction = point();
    // Directions parallel to one or two of the box's axes as well.
    if (i % 4 == 1) direction = box.m_akAxis[i % 3] * coordinate(random);
    if (i % 4 == 2) direction = box.m_akAxis[0] * coordinate(random) + box.m_akAxis[2] * coordinate(random);
    if (i % 8 == 3) direction = NiPoint3::ZERO;
    const NiLineSegment segment(point(), direction);
    float r = -1.0f;
    float b0 = 0.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    const float exact = SqrDistSegmentBox(segment, box, r, b0, b1, b2);
    float sampled = 1e30f;
    for (int k = 0; k <= 2000; ++k) {
      float q0 = 0.0f;
      float q1 = 0.0f;
      float q2 = 0.0f;
      sampled = std::min(sampled, SqrDistPointBox(segment.PointAt(k / 2000.0f), box, q0, q1, q2));
    }
    EXPECT_LE(exact, sampled + 1e-3f) << i;
    EXPECT_GE(exact + 0.02f, sampled) << i;
    ASSERT_GE(r, 0.0f);
    ASSERT_LE(r, 1.0f);
    // The reported points are as far apart as the reported distance, and
    // the box point lies in the box.
    EXPECT_NEAR((segment.PointAt(r) - FromBox(box, b0, b1, b2)).SqrLength(), exact, 2e-3f + exact * 1e-3f)
        << i;
    EXPECT_LE(std::fabs(b0), box.m_afExtent[0] + 1e-4f);
    EXPECT_LE(std::fabs(b1), box.m_afExtent[1] + 1e-4f);
    EXPECT_LE(std::fabs(b2), box.m_afExtent[2] + 1e-4f);
  }
}

TEST(BoxDistance, BoxesAgainstSpheres) {
  NiBoxBV box;
  // A centre exactly on a face is accepted whatever its motion.
  NiSphereBV onFace(0.1f, NiPoint3(1, 0, 0));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, box, NiPoint3::ZERO, onFace, NiPoint3(100, 0, 0)));
  NiSphereBV near(1.0f, NiPoint3(2.5f, 0, 0));
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, box, NiPoint3::ZERO, near, NiPoint3::ZERO));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, near, NiPoint3(-1, 0, 0), box, NiPoint3::ZERO));
  // Passing through the box within the interval.
  NiSphereBV passing(0.1f, NiPoint3(-5, 0, 0));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, box, NiPoint3::ZERO, passing, NiPoint3(10, 0, 0)));
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, box, NiPoint3::ZERO, passing, NiPoint3(0, 10, 0)));
}

TEST(BoxPairs, BoxesAgainstBoxes) {
  NiBoxBV a;
  NiBoxBV touching(NiPoint3(1, 1, 1), NiPoint3(2, 0, 0), NiPoint3::UNIT_X, NiPoint3::UNIT_Y,
                   NiPoint3::UNIT_Z);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, touching, NiPoint3::ZERO));
  NiBoxBV apart(NiPoint3(1, 1, 1), NiPoint3(3, 0, 0), NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z);
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, apart, NiPoint3::ZERO));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, apart, NiPoint3(-2, 0, 0)));
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(0.4f, a, NiPoint3::ZERO, apart, NiPoint3(-2, 0, 0)));
  // A gap that closes exactly at the end of the interval is contact.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, apart, NiPoint3(-1, 0, 0)));
  // A small box passing through a large one along an axis.
  NiBoxBV large(NiPoint3(5, 5, 5), NiPoint3::ZERO, NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z);
  NiBoxBV small(NiPoint3(0.1f, 0.1f, 0.1f), NiPoint3(-10, 0, 0), NiPoint3::UNIT_X, NiPoint3::UNIT_Y,
                NiPoint3::UNIT_Z);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, large, NiPoint3::ZERO, small, NiPoint3(20, 0, 0)));
  // Passing by beside it: a velocity axis separates.
  NiBoxBV beside(NiPoint3(0.1f, 0.1f, 0.1f), NiPoint3(-10, 0, 10), NiPoint3::UNIT_X, NiPoint3::UNIT_Y,
                 NiPoint3::UNIT_Z);
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, large, NiPoint3::ZERO, beside, NiPoint3(20, 0, -3)));
}

TEST(BoxPairs, FirstContactOfTwoBoxes) {
  struct Found {
    bool hit;
    float time;
    NiPoint3 point;
    NiPoint3 normalA;
    NiPoint3 normalB;
  };
  auto find = [](float interval, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b,
                 const NiPoint3& vb) {
    Found f{false, -1.0f, NiPoint3(-9, -9, -9), NiPoint3(-9, -9, -9), NiPoint3(-9, -9, -9)};
    f.hit =
        NiBoundingVolume::FindIntersect(interval, a, va, b, vb, f.time, f.point, true, f.normalA, f.normalB);
    return f;
  };
  const NiPoint3 x = NiPoint3::UNIT_X;
  const NiPoint3 y = NiPoint3::UNIT_Y;
  const NiPoint3 z = NiPoint3::UNIT_Z;
  NiBoxBV a;
  NiBoxBV b(NiPoint3(1, 1, 1), NiPoint3(3, 0, 0), x, y, z);
  // Faces meeting: the middle of the two touching faces, normals along x.
  Found f = find(1.0f, a, NiPoint3::ZERO, b, NiPoint3(-2, 0, 0));
  ASSERT_TRUE(f.hit);
  EXPECT_EQ(f.time, 0.5f);
  EXPECT_EQ(f.point, NiPoint3(1, 0, 0));
  EXPECT_EQ(f.normalA, NiPoint3(1, 0, 0));
  EXPECT_EQ(f.normalB, NiPoint3(-1, 0, 0));
  // The same pair the other way round: the normals follow the caller.
  f = find(1.0f, b, NiPoint3(-2, 0, 0), a, NiPoint3::ZERO);
  ASSERT_TRUE(f.hit);
  EXPECT_EQ(f.time, 0.5f);
  EXPECT_EQ(f.point, NiPoint3(1, 0, 0));
  EXPECT_EQ(f.normalA, NiPoint3(-1, 0, 0));
  EXPECT_EQ(f.normalB, NiPoint3(1, 0, 0));
  // Too short an interval: apart at both ends, the time of no earlier axis.
  f = find(0.4f, a, NiPoint3::ZERO, b, NiPoint3(-2, 0, 0));
  EXPECT_FALSE(f.hit);
  EXPECT_EQ(f.time, 0.0f);
  EXPECT_EQ(f.point, NiPoint3(-9, -9, -9));
  EXPECT_EQ(f.normalA, NiPoint3(-9, -9, -9));

  // Overlapping at time 0: the midpoint, normal A along the centre offset,
  // and (1, 0, 0) for equal centres.
  NiBoxBV overlapping(NiPoint3(1, 1, 1), NiPoint3(0, 1, 1), x, y, z);
  f = find(1.0f, a, NiPoint3(5, 0, 0), overlapping, NiPoint3::ZERO);
  ASSERT_TRUE(f.hit);
  EXPECT_EQ(f.time, 0.0f);
  EXPECT_EQ(f.point, NiPoint3(0, 0.5f, 0.5f));
  EXPECT_NEAR((f.normalA - NiPoint3(0, 1, 1) * (1.0f / std::sqrt(2.0f))).Length(), 0.0f, 1e-6f);
  EXPECT_EQ(f.normalB, -f.normalA);
  NiBoxBV same;
  f = find(1.0f, a, NiPoint3::ZERO, same, NiPoint3::ZERO);
  ASSERT_TRUE(f.hit);
  EXPECT_EQ(f.normalA, NiPoint3(1, 0, 0));
  EXPECT_EQ(f.normalB, NiPoint3(-1, 0, 0));

  // A vertex of a turned box coming down onto A's top face: the vertex
  // that leads, on the face, at the time its gap closes.
  const float h = 1.0f / std::sqrt(2.0f);
  NiBoxBV diamond(NiPoint3(1, 1, 1), NiPoint3(0.2f, 4, 0.1f), NiPoint3(h, h, 0), NiPoint3(-h, h, 0), z);
  const float gap = 3.0f - std::sqrt(2.0f);
  f = find(1.0f, a, NiPoint3::ZERO, diamond, NiPoint3(0, -2 * gap, 0));
  ASSERT_TRUE(f.hit);
  EXPECT_NEAR(f.time, 0.5f, 1e-6f);
  EXPECT_NEAR(f.point.y, 1.0f, 1e-5f);
  // The leading edge of B runs along z; its vertex coordinate there is 0.
  EXPECT_NEAR((f.point - NiPoint3(0.2f, 1, 0.1f)).Length(), 0.0f, 1e-5f);
  EXPECT_EQ(f.normalA, NiPoint3(0, 1, 0));
  // A's corner meets a face of the turned box B.
  NiBoxBV tilted(NiPoint3(1, 1, 1), NiPoint3(4, 0, 0), NiPoint3(h, h, 0), NiPoint3(-h, h, 0), z);
  NiBoxBV small(NiPoint3(0.5f, 0.5f, 0.5f), NiPoint3::ZERO, x, y, z);
  f = find(1.0f, small, NiPoint3(4, 0, 0), tilted, NiPoint3::ZERO);
  ASSERT_TRUE(f.hit);
  EXPECT_GT(f.time, 0.0f);
  EXPECT_LT(f.time, 1.0f);
  EXPECT_NEAR((f.normalA * f.normalA), 1.0f, 1e-6f);
  EXPECT_EQ(f.normalB, -f.normalA);

  // Edge against edge: a box turned about z meets one turned about y, their
  // leading edges crossing at right angles.
  NiBoxBV edgeA(NiPoint3(1, 1, 1), NiPoint3::ZERO, NiPoint3(h, h, 0), NiPoint3(-h, h, 0), z);
  NiBoxBV edgeB(NiPoint3(1, 1, 1), NiPoint3(5, 0, 0), NiPoint3(h, 0, -h), y, NiPoint3(h, 0, h));
  f = find(1.0f, edgeA, NiPoint3::ZERO, edgeB, NiPoint3(-4, 0, 0));
  ASSERT_TRUE(f.hit);
  const float edgeGap = 5.0f - 2.0f * std::sqrt(2.0f);
  EXPECT_NEAR(f.time, edgeGap / 4.0f, 1e-5f);
  EXPECT_NEAR((f.point - NiPoint3(std::sqrt(2.0f), 0, 0)).Length(), 0.0f, 1e-4f);
  EXPECT_NEAR(f.normalA.x, 1.0f, 1e-5f);
  EXPECT_EQ(f.normalB, -f.normalA);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, edgeA, NiPoint3::ZERO, edgeB, NiPoint3(-4, 0, 0)));

  // A small box passing through a large one: contact when it reaches the
  // face, and the test agrees.
  NiBoxBV large(NiPoint3(5, 5, 5), NiPoint3::ZERO, x, y, z);
  NiBoxBV bullet(NiPoint3(0.1f, 0.1f, 0.1f), NiPoint3(-10, 0, 0), x, y, z);
  f = find(1.0f, large, NiPoint3::ZERO, bullet, NiPoint3(20, 0, 0));
  ASSERT_TRUE(f.hit);
  EXPECT_NEAR(f.time, 4.9f / 20.0f, 1e-6f);
  EXPECT_NEAR(f.point.x, -5.0f, 1e-5f);
  EXPECT_EQ(f.normalA, NiPoint3(-1, 0, 0));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, large, NiPoint3::ZERO, bullet, NiPoint3(20, 0, 0)));
}

TEST(BoxPairs, NearlyParallelEdgesMeetAtTheMiddleOfAsEdge) {
  // B is A's twin turned by 5e-4 about the diagonal (0, 1, 1), so its x
  // edges run almost along A's (1 - (A0 · B0)^2 is below 1e-6), and comes
  // down that diagonal onto A's edge at y = z = 1. The turn lifts B's
  // corners out of the face planes, so the edges' own axis closes last.
  // The lines of the two edges pass closest at x = 0.4, B's centre.
  const float h = 1.0f / std::sqrt(2.0f);
  NiMatrix3 turn;
  turn.MakeRotation(5e-4f, NiPoint3(0, h, h));
  NiBoxBV a;
  NiBoxBV b(NiPoint3(1, 1, 1), NiPoint3(0.4f, 3, 3), turn.GetCol(0), turn.GetCol(1), turn.GetCol(2));
  const float c = NiPoint3::UNIT_X * b.GetBox().m_akAxis[0];
  ASSERT_LE(1.0f - c * c, 1e-6f);
  float time = -1.0f;
  NiPoint3 point;
  NiPoint3 normalA;
  NiPoint3 normalB;
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, a, NiPoint3::ZERO, b, NiPoint3(0, -2, -2), time, point,
                                              true, normalA, normalB));
  EXPECT_NEAR(time, 0.5f, 1e-3f);
  // The middle of A's edge, not a point far along it.
  EXPECT_NEAR(point.x, 0.0f, 1e-6f);
  EXPECT_NEAR(point.y, 1.0f, 1e-3f);
  EXPECT_NEAR(point.z, 1.0f, 1e-3f);
  EXPECT_NEAR((normalA - NiPoint3(0, h, h)).Length(), 0.0f, 1e-3f);
  EXPECT_EQ(normalB, -normalA);
}

TEST(BoxPairs, RandomBoxFindsAgreeWithTheTest) {
  std::mt19937 random(29);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
  std::uniform_real_distribution<float> size(0.2f, 1.5f);
  auto vector = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  auto box = [&] {
    NiPoint3 axis = vector();
    axis.Unitize();
    if (axis.SqrLength() < 0.5f) axis = NiPoint3::UNIT_Z;
    NiMatrix3 rotation;
    rotation.MakeRotation(coordinate(random), axis);
    return NiBoxBV(NiPoint3(size(random), size(random), size(random)), vector(), rotation.GetCol(0),
                   rotation.GetCol(1), rotation.GetCol(2));
  };
  int contacts = 0;
  int moving = 0;
  for (int i = 0; i < 2000; ++i) {
    NiBoxBV a = box();
    NiBoxBV b = box();
    const NiPoint3 va = vector();
    const NiPoint3 vb = vector();
    float time = -1.0f;
    NiPoint3 point;
    NiPoint3 normalA;
    NiPoint3 normalB;
    if (!NiBoundingVolume::FindIntersect(1.0f, a, va, b, vb, time, point, true, normalA, normalB)) continue;
    ++contacts;
    ASSERT_GE(time, 0.0f) << i;
    ASSERT_LE(time, 1.0f) << i;
    EXPECT_NEAR(normalA.Length(), 1.0f, 1e-5f) << i;
    EXPECT_EQ(normalB, -normalA) << i;
    // The fifteen axes never find contact where the test with the axes
    // across the motion denies it.
    EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, a, va, b, vb)) << i;
    if (time > 0.0f) ++moving;
  }
  EXPECT_GT(contacts, 200);
  EXPECT_GT(moving, 100);
}

TEST(BoxPairs, BoxesMovingAlongTheirOwnAxes) {
  // A turned box moving along one of its own axes: the axis across that
  // motion vanishes and must not keep the boxes apart by rounding.
  std::mt19937 random(31);
  std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
  auto vector = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  NiBoxBV a(NiPoint3(1.0f, 0.75f, 0.5f), NiPoint3::ZERO, NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z);
  for (int i = 0; i < 300; ++i) {
    NiPoint3 axis = vector();
    axis.Unitize();
    if (axis.SqrLength() < 0.5f) axis = NiPoint3::UNIT_Z;
    NiMatrix3 rotation;
    rotation.MakeRotation(3.0f * coordinate(random), axis);
    const NiPoint3 along = rotation.GetCol(i % 3);
    struct Case {
      NiPoint3 start;
      NiPoint3 velocity;
      bool touch;
      bool atStart;
    };
    const NiPoint3 aside = a.GetCenter() + along.UnitCross(NiPoint3(1, 2, 3)) * 4.0f;
    const Case cases[] = {
        // Overlapping at time 0 and moving on along the axis, either way.
        {NiPoint3(0.2f, -0.1f, 0.1f), along * 2.0f, true, true},
        {NiPoint3(0.2f, -0.1f, 0.1f), along * -0.5f, true, true},
        // Coming from afar along the axis straight through the still box.
        {along * -4.0f, along * 8.0f, true, false},
        // Passing by far off to the side.
        {aside - along * 4.0f, along * 8.0f, false, false},
    };
    for (const Case& c : cases) {
      NiBoxBV moving(NiPoint3(0.5f, 0.25f, 0.75f), c.start, rotation.GetCol(0), rotation.GetCol(1),
                     rotation.GetCol(2));
      EXPECT_EQ(NiBoundingVolume::TestIntersect(1.0f, a, NiPoint3::ZERO, moving, c.velocity), c.touch) << i;
      EXPECT_EQ(NiBoundingVolume::TestIntersect(1.0f, moving, c.velocity, a, NiPoint3::ZERO), c.touch) << i;
      float time = -1.0f;
      NiPoint3 point;
      NiPoint3 normalA;
      NiPoint3 normalB;
      const bool hit =
          NiBoundingVolume::FindIntersect(1.0f, a, NiPoint3::ZERO, moving, c.velocity, time, point, true, normalA,
                                          normalB);
      ASSERT_EQ(hit, c.touch) << i;
      if (!hit) continue;
      if (c.atStart) {
        EXPECT_EQ(time, 0.0f) << i;
      } else {
        EXPECT_GT(time, 0.0f) << i;
        EXPECT_LT(time, 0.5f) << i;
      }
    }
  }
}

TEST(BoxPairs, BoxesAgainstTriangles) {
  NiBoxBV box;
  // Resting on the top face: time 0, halfway between centroid and centre.
  const NiPoint3 p0(-3, 1, -3);
  const NiPoint3 p1(0, 1, 3);
  const NiPoint3 p2(3, 1, -3);
  float time = -1.0f;
  NiPoint3 point;
  NiPoint3 normalBox;
  NiPoint3 normalTriangle;
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(1.0f, box, NiPoint3::ZERO, p0, p1, p2, NiPoint3::ZERO, time,
                                                 point, true, normalBox, normalTriangle));
  EXPECT_EQ(time, 0.0f);
  EXPECT_NEAR(point.x, 0.0f, 1e-6f);
  EXPECT_NEAR(point.y, 0.5f, 1e-6f);
  EXPECT_NEAR(point.z, -0.5f, 1e-6f);
  EXPECT_NEAR(std::fabs(normalTriangle.y), 1.0f, 1e-6f);
  EXPECT_EQ(normalBox, -normalTriangle);

  // A vertex coming down onto the top face: contact at 0.5 on the face.
  const NiPoint3 q0(0.2f, 3, 0.1f);
  const NiPoint3 q1(0.5f, 5, 0.3f);
  const NiPoint3 q2(-0.4f, 5, 0.6f);
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(1.0f, box, NiPoint3::ZERO, q0, q1, q2, NiPoint3(0, -4, 0),
                                                 time, point, false, normalBox, normalTriangle));
  EXPECT_NEAR(time, 0.5f, 1e-6f);
  EXPECT_NEAR(point.y, 1.0f, 1e-5f);
  EXPECT_LE(std::fabs(point.x), 1.0f);
  EXPECT_LE(std::fabs(point.z), 1.0f);
  EXPECT_TRUE(NiBoundingVolume::TestTriIntersect(1.0f, box, NiPoint3::ZERO, q0, q1, q2, NiPoint3(0, -4, 0)));
  EXPECT_FALSE(NiBoundingVolume::TestTriIntersect(1.0f, box, NiPoint3::ZERO, q0, q1, q2, NiPoint3(0, -1, 0)));
  // A vertex arriving at a face along that face's axis: the vertex at the
  // contact time.
  const NiPoint3 r0(0.25f, 0.5f, 3);
  const NiPoint3 r1(0.25f, 0.5f, 5);
  const NiPoint3 r2(0.25f, 0.75f, 5);
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(1.0f, box, NiPoint3::ZERO, r0, r1, r2, NiPoint3(0, 0, -4),
                                                 time, point, false, normalBox, normalTriangle));
  EXPECT_NEAR(time, 0.5f, 1e-6f);
  EXPECT_NEAR((point - NiPoint3(0.25f, 0.5f, 1)).Length(), 0.0f, 1e-5f);
}
