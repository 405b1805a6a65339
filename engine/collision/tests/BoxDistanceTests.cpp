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
