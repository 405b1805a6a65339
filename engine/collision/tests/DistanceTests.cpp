// Squared distances between points, segments, triangles and
// parallelograms; box fitting and the volume construction hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <random>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleShape.h"
#include "engine/collision/NiCollision.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiOrientedBox.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSqrDistance.h"
#include "engine/math/NiSphereBound.h"

namespace {

// The distance between two points by brute force over a grid of the
// parameters, for checking the exact routines.
float GridSegmentTriangle(const NiLineSegment& seg, const NiEdgeTriangle& tri) {
  float best = 1e30f;
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    const NiPoint3 p = seg.PointAt(static_cast<float>(i) / n);
    for (int j = 0; j <= n; ++j) {
      for (int k = 0; j + k <= n; ++k) {
        const NiPoint3 q = tri.m_kOrigin + tri.m_kEdge0 * (static_cast<float>(j) / n) +
                           tri.m_kEdge1 * (static_cast<float>(k) / n);
        best = std::min(best, (p - q).SqrLength());
      }
    }
  }
  return best;
}

}  // namespace

TEST(SqrDistance, ParallelSegments) {
  float r0 = -1.0f;
  float r1 = -1.0f;
  EXPECT_EQ(SqrDistSegmentSegment(NiLineSegment(NiPoint3::ZERO, NiPoint3::UNIT_X),
                                  NiLineSegment(NiPoint3(0.5f, 0, 0), NiPoint3::UNIT_X), r0, r1),
            0.0f);
  EXPECT_EQ(r0, 0.5f);
  EXPECT_EQ(r1, 0.0f);
  EXPECT_EQ(SqrDistSegmentSegment(NiLineSegment(NiPoint3::ZERO, NiPoint3::UNIT_X),
                                  NiLineSegment(NiPoint3(1.5f, 0, 0), -NiPoint3::UNIT_X), r0, r1),
            0.0f);
  EXPECT_EQ(r0, 1.0f);
  EXPECT_EQ(r1, 0.5f);
  // A zero-length first segment above the middle of the second: measured
  // to that middle, not to the second segment's origin.
  EXPECT_EQ(SqrDistSegmentSegment(NiLineSegment(NiPoint3(0.5f, 2, 0), NiPoint3::ZERO),
                                  NiLineSegment(NiPoint3::ZERO, NiPoint3::UNIT_X), r0, r1),
            4.0f);
  EXPECT_EQ(r0, 0.0f);
  EXPECT_EQ(r1, 0.5f);
  // Crossing segments one unit apart, and skew ones beyond their ends.
  EXPECT_NEAR(SqrDistSegmentSegment(NiLineSegment(NiPoint3(-1, 0, 0), NiPoint3(2, 0, 0)),
                                    NiLineSegment(NiPoint3(0, -1, 1), NiPoint3(0, 2, 0)), r0, r1),
              1.0f, 1e-6f);
  EXPECT_NEAR(r0, 0.5f, 1e-6f);
  EXPECT_NEAR(r1, 0.5f, 1e-6f);
  EXPECT_NEAR(SqrDistSegmentSegment(NiLineSegment(NiPoint3(1, 0, 0), NiPoint3(1, 0, 0)),
                                    NiLineSegment(NiPoint3(0, 1, 0), NiPoint3(0, 1, 0)), r0, r1),
              2.0f, 1e-6f);
  EXPECT_EQ(r0, 0.0f);
  EXPECT_EQ(r1, 0.0f);
  float r = 0.0f;
  EXPECT_EQ(SqrDistPointSegment(NiPoint3(3, 1, 0), NiLineSegment(NiPoint3::ZERO, NiPoint3(2, 0, 0)), r),
            2.0f);
  EXPECT_EQ(r, 1.0f);
}

TEST(SqrDistance, ZeroLengthSegmentsArePoints) {
  const NiLineSegment along(NiPoint3(-1, 0, 0), NiPoint3(4, 0, 0));
  struct Case {
    NiLineSegment first;
    NiLineSegment second;
    float distance;
    float r0;
    float r1;
  };
  const Case cases[] = {
      // A point first: above the middle, beyond either end, on the segment.
      {NiLineSegment(NiPoint3(1, 3, 0), NiPoint3::ZERO), along, 9.0f, 0.0f, 0.5f},
      {NiLineSegment(NiPoint3(-3, 0, 1), NiPoint3::ZERO), along, 5.0f, 0.0f, 0.0f},
      {NiLineSegment(NiPoint3(5, 2, 0), NiPoint3::ZERO), along, 8.0f, 0.0f, 1.0f},
      {NiLineSegment(NiPoint3(2, 0, 0), NiPoint3::ZERO), along, 0.0f, 0.0f, 0.75f},
      // A point second, the same places.
      {along, NiLineSegment(NiPoint3(1, 3, 0), NiPoint3::ZERO), 9.0f, 0.5f, 0.0f},
      {along, NiLineSegment(NiPoint3(-3, 0, 1), NiPoint3::ZERO), 5.0f, 0.0f, 0.0f},
      {along, NiLineSegment(NiPoint3(5, 2, 0), NiPoint3::ZERO), 8.0f, 1.0f, 0.0f},
      // Two points, apart and coincident.
      {NiLineSegment(NiPoint3(1, 2, 2), NiPoint3::ZERO), NiLineSegment(NiPoint3(1, 0, 0), NiPoint3::ZERO), 8.0f,
       0.0f, 0.0f},
      {NiLineSegment(NiPoint3(1, 2, 2), NiPoint3::ZERO), NiLineSegment(NiPoint3(1, 2, 2), NiPoint3::ZERO), 0.0f,
       0.0f, 0.0f},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    float r0 = -1.0f;
    float r1 = -1.0f;
    EXPECT_FLOAT_EQ(SqrDistSegmentSegment(c.first, c.second, r0, r1), c.distance) << i;
    EXPECT_FLOAT_EQ(r0, c.r0) << i;
    EXPECT_FLOAT_EQ(r1, c.r1) << i;
    // The parameters name the closest points.
    const NiPoint3 between = c.first.PointAt(r0) - c.second.PointAt(r1);
    EXPECT_NEAR(between.SqrLength(), c.distance, 1e-5f) << i;
  }
}

TEST(SqrDistance, PointTriangleRegionsAndDegenerateTriangles) {
  const NiEdgeTriangle tri(NiPoint3::ZERO, NiPoint3(2, 0, 0), NiPoint3(0, 2, 0));
  struct Case {
    NiPoint3 point;
    float distance;
    float s;
    float t;
  } cases[] = {
      {{0.5f, 0.5f, 3}, 9.0f, 0.25f, 0.25f},
      {{-1, -1, 0}, 2.0f, 0, 0},
      {{3, 0, 0}, 1.0f, 1, 0},
      {{0, 3, 0}, 1.0f, 0, 1},
      {{2, 2, 0}, 2.0f, 0.5f, 0.5f},
      {{1, 0.5f, 0}, 0.0f, 0.5f, 0.25f},
      {{1, -1, 0}, 1.0f, 0.5f, 0},
  };
  for (const auto& c : cases) {
    float s = -1.0f;
    float t = -1.0f;
    EXPECT_NEAR(SqrDistPointTriangle(c.point, tri, s, t), c.distance, 1e-6f) << c.point.x << "," << c.point.y;
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(t, c.t, 1e-6f);
  }
  // Collinear and coincident corners: the distance to the segment or point,
  // never NaN.
  const NiEdgeTriangle line(NiPoint3::ZERO, NiPoint3(2, 0, 0), NiPoint3(4, 0, 0));
  const NiEdgeTriangle point(NiPoint3(1, 1, 1), NiPoint3::ZERO, NiPoint3::ZERO);
  float s = 0.0f;
  float t = 0.0f;
  EXPECT_EQ(SqrDistPointTriangle(NiPoint3(3, 1, 0), line, s, t), 1.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(t, 0.75f);
  EXPECT_EQ(SqrDistPointTriangle(NiPoint3(3, 0, 0), line, s, t), 0.0f);
  EXPECT_EQ(SqrDistPointTriangle(NiPoint3(1, 1, 3), point, s, t), 4.0f);
  EXPECT_FALSE(std::isnan(s) || std::isnan(t));
}

TEST(SqrDistance, PointParallelogram) {
  const NiEdgeParallelogram par(NiPoint3::ZERO, NiPoint3(2, 0, 0), NiPoint3(0, 4, 0));
  float s = 0.0f;
  float t = 0.0f;
  EXPECT_EQ(SqrDistPointParallelogram(NiPoint3(1, 1, 2), par, s, t), 4.0f);
  EXPECT_EQ(s, 0.5f);
  EXPECT_EQ(t, 0.25f);
  EXPECT_EQ(SqrDistPointParallelogram(NiPoint3(3, 5, 0), par, s, t), 2.0f);
  EXPECT_EQ(s, 1.0f);
  EXPECT_EQ(t, 1.0f);
  EXPECT_EQ(SqrDistPointParallelogram(NiPoint3(-1, 2, 0), par, s, t), 1.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(t, 0.5f);
  const NiEdgeParallelogram flat(NiPoint3::ZERO, NiPoint3(2, 0, 0), NiPoint3::ZERO);
  EXPECT_EQ(SqrDistPointParallelogram(NiPoint3(1, 3, 0), flat, s, t), 9.0f);
  EXPECT_EQ(s, 0.5f);
  EXPECT_EQ(t, 0.0f);
}

TEST(SqrDistance, SegmentsAgainstTrianglesAndParallelograms) {
  const NiEdgeTriangle tri(NiPoint3::ZERO, NiPoint3(2, 0, 0), NiPoint3(0, 2, 0));
  float r = 0.0f;
  float s = 0.0f;
  float t = 0.0f;
  // Through the interior: distance 0 at the crossing.
  EXPECT_NEAR(
      SqrDistSegmentTriangle(NiLineSegment(NiPoint3(0.5f, 0.5f, -1), NiPoint3(0, 0, 2)), tri, r, s, t), 0.0f,
      1e-6f);
  EXPECT_NEAR(r, 0.5f, 1e-6f);
  EXPECT_NEAR(s, 0.25f, 1e-6f);
  EXPECT_NEAR(t, 0.25f, 1e-6f);
  // An end point resting above the interior.
  EXPECT_NEAR(SqrDistSegmentTriangle(NiLineSegment(NiPoint3(0.5f, 0.5f, 1), NiPoint3(0, 0, 3)), tri, r, s, t),
              1.0f, 1e-6f);
  EXPECT_EQ(r, 0.0f);
  EXPECT_NEAR(s, 0.25f, 1e-6f);
  // Lying in the plane and crossing it: the first edge crossed, (B, E0).
  EXPECT_EQ(SqrDistSegmentTriangle(NiLineSegment(NiPoint3(0.5f, -1, 0), NiPoint3(0, 2, 0)), tri, r, s, t),
            0.0f);
  EXPECT_EQ(t, 0.0f);
  EXPECT_NEAR(s, 0.25f, 1e-6f);

  // Random pairs against a brute-force grid.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-2.0f, 2.0f);
  auto point = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  for (int i = 0; i < 30; ++i) {
    const NiLineSegment seg(point(), point());
    const NiEdgeTriangle triangle(point(), point(), point());
    const float exact = SqrDistSegmentTriangle(seg, triangle, r, s, t);
    EXPECT_LE(exact, GridSegmentTriangle(seg, triangle) + 1e-4f);
    EXPECT_GE(exact + 0.02f, GridSegmentTriangle(seg, triangle));
    const NiPoint3 onSegment = seg.PointAt(r);
    const NiPoint3 onTriangle = triangle.m_kOrigin + triangle.m_kEdge0 * s + triangle.m_kEdge1 * t;
    EXPECT_NEAR((onSegment - onTriangle).SqrLength(), exact, 1e-3f);
  }

  const NiEdgeParallelogram par(NiPoint3::ZERO, NiPoint3(2, 0, 0), NiPoint3(0, 2, 0));
  EXPECT_NEAR(
      SqrDistSegmentParallelogram(NiLineSegment(NiPoint3(1.5f, 1.5f, -1), NiPoint3(0, 0, 2)), par, r, s, t),
      0.0f, 1e-6f);
  EXPECT_NEAR(s, 0.75f, 1e-6f);
  EXPECT_NEAR(SqrDistSegmentParallelogram(NiLineSegment(NiPoint3(3, 1, 1), NiPoint3(0, 0, 2)), par, r, s, t),
              2.0f, 1e-6f);
  EXPECT_EQ(s, 1.0f);
  // A triangle hovering above a parallelogram; one crossing it.
  float u = 0.0f;
  float v = 0.0f;
  EXPECT_NEAR(
      SqrDistTriangleParallelogram(
          NiEdgeTriangle(NiPoint3(0.5f, 0.5f, 2), NiPoint3(1, 0, 0), NiPoint3(0, 1, 1)), par, s, t, u, v),
      4.0f, 1e-5f);
  EXPECT_NEAR(
      SqrDistTriangleParallelogram(
          NiEdgeTriangle(NiPoint3(1, 1, -1), NiPoint3(0, 0, 2), NiPoint3(0.2f, 0, 2)), par, s, t, u, v),
      0.0f, 1e-5f);
}

TEST(SqrDistance, ShapeEqualityAndTheSphereRay) {
  EXPECT_TRUE(NiLineSegment(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0)) ==
              NiLineSegment(NiPoint3(-0.0f, 0, 0), NiPoint3(1, -0.0f, 0)));
  NiCapsuleShape a;
  NiCapsuleShape b;
  b.m_fRadius = 1.0f;
  EXPECT_FALSE(a == b);
  NiOrientedBox boxA;
  NiOrientedBox boxB;
  EXPECT_TRUE(boxA == boxB);
  boxB.m_afExtent[2] = 2.0f;
  EXPECT_FALSE(boxA == boxB);

  const NiSphereBound bound(NiPoint3(0, 0, 5), 1.0f);
  EXPECT_TRUE(bound.TestRay(NiPoint3::ZERO, NiPoint3(0, 0, 0.1f)));
  EXPECT_FALSE(bound.TestRay(NiPoint3::ZERO, NiPoint3(0, 0, -1)));
  EXPECT_TRUE(bound.TestRay(NiPoint3(0, 0, 4), NiPoint3(0, 0, -1)));  // on the sphere
  EXPECT_FALSE(bound.TestRay(NiPoint3(0, 2, 0), NiPoint3(0, 0, 1)));
}

TEST(BoxFitting, FlatSetsGetAxisAlignedBoxes) {
  const NiPoint3 square[4] = {{0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {0, 2, 3}};
  NiOrientedBox box;
  box.FitPoints(4, square);
  EXPECT_EQ(box.m_akAxis[0], NiPoint3::UNIT_X);
  EXPECT_EQ(box.m_akAxis[1], NiPoint3::UNIT_Y);
  EXPECT_EQ(box.m_akAxis[2], NiPoint3::UNIT_Z);
  EXPECT_EQ(box.m_afExtent[0], 2.0f);
  EXPECT_EQ(box.m_afExtent[1], 1.0f);
  EXPECT_EQ(box.m_afExtent[2], 0.1f);
  EXPECT_EQ(box.m_kCenter, NiPoint3(2, 1, 3));
  const NiPoint3 line[3] = {{1, 5, 5}, {3, 5, 5}, {2, 5, 5}};
  box.FitPoints(3, line);
  EXPECT_EQ(box.m_afExtent[0], 1.0f);
  EXPECT_EQ(box.m_afExtent[1], 0.1f);
  EXPECT_EQ(box.m_afExtent[2], 0.1f);
  EXPECT_EQ(box.m_kCenter, NiPoint3(2, 5, 5));
}

TEST(BoxFitting, EveryPointLiesInsideItsBox) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f);
  for (int round = 0; round < 20; ++round) {
    std::vector<NiPoint3> points(3 + round * 3);
    const NiPoint3 offset(coordinate(random) * 3, coordinate(random), 0);
    for (auto& p : points) p = offset + NiPoint3(coordinate(random), coordinate(random), coordinate(random));
    for (bool fromMesh : {false, true}) {
      NiOrientedBox box;
      if (fromMesh) {
        NiMeshPtr mesh = collisiontest::MakeMesh(points, {});
        box.FitMesh(mesh);
      } else {
        box.FitPoints(static_cast<std::uint16_t>(points.size()), points.data());
      }
      EXPECT_NEAR(box.m_akAxis[0].Cross(box.m_akAxis[1]) * box.m_akAxis[2], 1.0f, 1e-4f);
      for (const auto& p : points) {
        for (int k = 0; k < 3; ++k) {
          EXPECT_LE(std::fabs((p - box.m_kCenter) * box.m_akAxis[k]), box.m_afExtent[k] + 1e-3f) << round;
        }
      }
    }
  }
  // A mesh without positions leaves the box as it was.
  NiMeshPtr empty = new NiMesh;
  NiOrientedBox untouched;
  untouched.m_afExtent[0] = 7.0f;
  untouched.FitMesh(empty);
  EXPECT_EQ(untouched.m_afExtent[0], 7.0f);
}

TEST(VolumeHooks, SpheresAndBoxesFromBoundsPointsAndMeshes) {
  const NiSphereBound bound(NiPoint3(1, 2, 3), 2.0f);
  std::unique_ptr<NiBoundingVolume> sphere(NiCollision::CallNewSphereHook(bound));
  ASSERT_NE(sphere, nullptr);
  EXPECT_EQ(static_cast<NiSphereBV&>(*sphere).GetCenter(), NiPoint3(1, 2, 3));
  EXPECT_EQ(static_cast<NiSphereBV&>(*sphere).GetRadius(), 2.0f);

  NiBoundingVolume* first = NiCollision::CallTransientSphereHook(bound);
  NiBoundingVolume* second = NiCollision::CallTransientSphereHook(NiSphereBound(NiPoint3(4, 5, 6), 7.0f));
  EXPECT_EQ(first, second);
  EXPECT_EQ(static_cast<NiSphereBV*>(second)->GetCenter(), NiPoint3(4, 5, 6));
  EXPECT_EQ(static_cast<NiSphereBV*>(second)->GetRadius(), 7.0f);

  NiCollision::NewBoxFromPointsHook fromPoints = NiCollision::GetNewBoxFromPointsHook();
  ASSERT_NE(fromPoints, nullptr);
  const NiPoint3 points[2] = {{0, 0, 0}, {2, 2, 2}};
  EXPECT_EQ(fromPoints(0, points), nullptr);
  EXPECT_EQ(fromPoints(2, nullptr), nullptr);
  std::unique_ptr<NiBoundingVolume> box(fromPoints(2, points));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Type(), NiBoundingVolume::BOX_BV);

  NiMeshPtr mesh = collisiontest::MakeSquare(2.0f);
  std::unique_ptr<NiBoundingVolume> meshBox(NiCollision::CallNewBoxFromMeshHook(mesh));
  ASSERT_NE(meshBox, nullptr);
  EXPECT_EQ(static_cast<NiBoxBV&>(*meshBox).GetCenter(), NiPoint3(0, 0, 2));
  EXPECT_EQ(static_cast<NiBoxBV&>(*meshBox).GetExtent(2), 0.1f);
}
