// Two moving triangles: the separating-axis test, the first contact with
// its point and normals, and the edge sweep of leaf triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiBoxTreeLeaf.h"
#include "engine/collision/NiMovingTrianglePair.h"
#include "engine/collision/NiTriangleContact.h"

namespace {

struct Triangle {
  NiPoint3 p[3];
};

bool Near(const NiPoint3& a, const NiPoint3& b, float tolerance = 1e-4f) {
  return (a - b).Length() <= tolerance;
}

// A pair over its own copies of the triangles and velocities.
struct Pair {
  Triangle a;
  Triangle b;
  NiPoint3 velocityA;
  NiPoint3 velocityB;
  NiMovingTrianglePair pair;

  Pair(const Triangle& ta, const NiPoint3& va, const Triangle& tb, const NiPoint3& vb)
      : a(ta), b(tb), velocityA(va), velocityB(vb) {
    Reset();
  }
  void Reset() { pair.Init(&a.p[0], &a.p[1], &a.p[2], &velocityA, &b.p[0], &b.p[1], &b.p[2], &velocityB); }
};

const Triangle kFlat{{{-2, -2, 0}, {2, -2, 0}, {0, 2, 0}}};

Triangle Shifted(const Triangle& t, const NiPoint3& by) { return {{t.p[0] + by, t.p[1] + by, t.p[2] + by}}; }

}  // namespace

TEST(MovingTrianglePair, SeparatingAxesOverTheInterval) {
  const Triangle upright{{{0, -0.5f, -1}, {0, -0.5f, 1}, {0, 0.5f, 0}}};
  const Triangle small{{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}}};
  struct Case {
    const char* name;
    Triangle b;
    NiPoint3 velocityB;
    float time;
    bool touch;
  } cases[] = {
      {"crossing at rest", upright, {0, 0, 0}, 1.0f, true},
      {"apart at rest", Shifted(upright, {10, 0, 0}), {0, 0, 0}, 1.0f, false},
      {"parallel, meeting within T", Shifted(small, {0, 0, 1}), {0, 0, -1}, 2.0f, true},
      {"parallel, moving apart", Shifted(small, {0, 0, 1}), {0, 0, 1}, 2.0f, false},
      {"parallel, too slow", Shifted(small, {0, 0, 1}), {0, 0, -1}, 0.5f, false},
      {"passing through within T", Shifted(small, {0, 0, 1}), {0, 0, -4}, 1.0f, true},
      {"coplanar overlapping at rest", small, {0, 0, 0}, 1.0f, true},
      {"coplanar apart at rest", Shifted(small, {5, 0, 0}), {0, 0, 0}, 1.0f, false},
      {"coplanar sliding in", Shifted(small, {5, 0, 0}), {-5, 0, 0}, 1.0f, true},
  };
  for (const Case& c : cases) {
    Pair pair(kFlat, NiPoint3::ZERO, c.b, c.velocityB);
    EXPECT_EQ(pair.pair.Test(c.time), c.touch) << c.name;
    pair.Reset();
    float time = -1.0f;
    NiPoint3 point;
    NiPoint3 normalA;
    NiPoint3 normalB;
    EXPECT_EQ(pair.pair.Find(c.time, time, point, false, normalA, normalB), c.touch) << c.name;
    if (c.touch) {
      EXPECT_GE(time, 0.0f) << c.name;
      EXPECT_LE(time, c.time) << c.name;
    }
  }
}

TEST(MovingTrianglePair, IntersectingAtTimeZeroGivesTheSmallerCentroid) {
  const Triangle upright{{{0, -0.5f, -1}, {0, -0.5f, 1}, {0, 0.5f, 0}}};
  Pair pair(kFlat, NiPoint3::ZERO, upright, NiPoint3::ZERO);
  float time = -1.0f;
  NiPoint3 point;
  NiPoint3 normalA;
  NiPoint3 normalB;
  ASSERT_TRUE(pair.pair.Find(1.0f, time, point, true, normalA, normalB));
  EXPECT_EQ(time, 0.0f);
  EXPECT_EQ(pair.pair.GetContactAxis(), 0u);
  EXPECT_TRUE(Near(point, (upright.p[0] + upright.p[1] + upright.p[2]) * (1.0f / 3.0f)));
  EXPECT_TRUE(Near(normalA, NiPoint3(0, 0, 1)));
  EXPECT_TRUE(Near(normalB, NiPoint3(-1, 0, 0)));

  // The other way round the smaller one is A.
  Pair swapped(upright, NiPoint3::ZERO, kFlat, NiPoint3::ZERO);
  ASSERT_TRUE(swapped.pair.Find(1.0f, time, point, false, normalA, normalB));
  EXPECT_TRUE(Near(point, (upright.p[0] + upright.p[1] + upright.p[2]) * (1.0f / 3.0f)));
}

TEST(MovingTrianglePair, FirstContactPoints) {
  struct Case {
    const char* name;
    Triangle b;
    NiPoint3 velocityB;
    float expectedTime;
    NiPoint3 expectedPoint;
  } cases[] = {
      // A vertex of B falls onto A's face: that vertex at the contact time.
      {"vertex onto face", {{{0, 0, 1}, {0.5f, 0, 2}, {0, 0.5f, 2}}}, {0, 0, -1}, 1.0f, {0, 0, 0}},
      // The same vertex rising from below.
      {"vertex from below", {{{0, 0, -1}, {0.5f, 0, -2}, {0, 0.5f, -2}}}, {0, 0, 1}, 1.0f, {0, 0, 0}},
      // A parallel face falling flat inside A: B's first vertex.
      {"face onto face", {{{0, 0, 2}, {0.5f, 0, 2}, {0, 0.5f, 2}}}, {0, 0, -1}, 2.0f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Pair pair(kFlat, NiPoint3::ZERO, c.b, c.velocityB);
    float time = -1.0f;
    NiPoint3 point;
    NiPoint3 normalA;
    NiPoint3 normalB;
    ASSERT_TRUE(pair.pair.Find(4.0f, time, point, false, normalA, normalB)) << c.name;
    EXPECT_NEAR(time, c.expectedTime, 1e-4f) << c.name;
    EXPECT_TRUE(Near(point, c.expectedPoint)) << c.name << " " << point.x << " " << point.y << " " << point.z;
  }
}

TEST(MovingTrianglePair, SortKeepsTheLowerIndexFirstOnTies) {
  struct Case {
    float values[3];
    int indices[3];
  } cases[] = {
      {{3, 1, 2}, {1, 2, 0}}, {{1, 1, 0}, {2, 0, 1}}, {{5, 5, 5}, {0, 1, 2}}, {{0, 2, 1}, {0, 2, 1}}};
  for (const Case& c : cases) {
    float sorted[3];
    int indices[3];
    NiMovingTrianglePair::SortWithIndices3(c.values, sorted, indices);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(indices[i], c.indices[i]);
      EXPECT_EQ(sorted[i], c.values[c.indices[i]]);
    }
  }
}

namespace {

// Two single-triangle trees with their owners' velocities and interval.
struct LeafPair {
  Triangle a;
  Triangle b;
  std::uint16_t indices[3] = {0, 1, 2};
  NiBoxTree treeA;
  NiBoxTree treeB;

  LeafPair(const Triangle& ta, const Triangle& tb, const NiPoint3& velocityB, float time)
      : a(ta), b(tb), treeA(1, indices, a.p, a.p, 1), treeB(1, indices, b.p, b.p, 1) {
    treeA.SetTime(time);
    treeB.SetVelocity(velocityB);
  }
  bool Find(float& time, NiPoint3& point) {
    return FindMovingTriangleContact(*static_cast<NiBoxTreeLeaf*>(treeA.GetRoot()),
                                     *static_cast<NiBoxTreeLeaf*>(treeB.GetRoot()), time, point);
  }
};

}  // namespace

TEST(LeafTriangleContact, EdgeSweepsFindTheFirstTouch) {
  struct Case {
    const char* name;
    Triangle b;
    NiPoint3 velocityB;
    float interval;
    bool found;
    float time;
    NiPoint3 point;
  } cases[] = {
      {"apart at rest", Shifted(kFlat, {10, 0, 0}), {0, 0, 0}, 1.0f, false, 0, {}},
      {"vertex pokes through",
       {{{0, 0, 1}, {0.5f, 0, 2}, {0, 0.5f, 2}}},
       {0, 0, -1},
       4.0f,
       true,
       1.0f,
       {0, 0, 0}},
      {"too late", {{{0, 0, 1}, {0.5f, 0, 2}, {0, 0.5f, 2}}}, {0, 0, -1}, 0.5f, false, 0, {}},
      {"edge in the plane at time 0",
       {{{0, 0, 0}, {0.5f, 0, 0}, {0, 0, 1}}},
       {0, 0, 0},
       1.0f,
       true,
       0.0f,
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    LeafPair pair(kFlat, c.b, c.velocityB, c.interval);
    float time = -1.0f;
    NiPoint3 point;
    ASSERT_EQ(pair.Find(time, point), c.found) << c.name;
    if (!c.found) continue;
    EXPECT_NEAR(time, c.time, 1e-4f) << c.name;
    EXPECT_TRUE(Near(point, c.point)) << c.name << " " << point.x << " " << point.y << " " << point.z;
  }
}

TEST(LeafTriangleContact, ATriangleWithoutAreaGivesNoContact) {
  // B's corners lie on one line through A's plane; A falls onto it.
  const Triangle line{{{0, 0, -1}, {0, 0, 1}, {0, 0, 2}}};
  LeafPair pair(kFlat, line, NiPoint3::ZERO, 1.0f);
  float time = -1.0f;
  NiPoint3 point(7, 7, 7);
  const NiPoint3* moving[3] = {&pair.a.p[0], &pair.a.p[1], &pair.a.p[2]};
  const NiPoint3* fixed[3] = {&line.p[0], &line.p[1], &line.p[2]};
  float best = 3.4028235e38f;
  EXPECT_FALSE(FindEdgesAgainstTriangle(moving, fixed, NiPoint3(0, 0, -1), 1.0f, best, point));
  EXPECT_EQ(point, NiPoint3(7, 7, 7));
  float weights[3] = {5, 5, 5};
  EXPECT_FALSE(ComputeBarycentric(line.p[0], line.p[1], line.p[2], NiPoint3::ZERO, weights));
  EXPECT_EQ(weights[0], 5.0f);
  // Sweeping B's edges against A still finds the line crossing A.
  ASSERT_TRUE(pair.Find(time, point));
  EXPECT_EQ(time, 0.0f);
  EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
}

TEST(LeafTriangleContact, BarycentricWeightsOfTheProjection) {
  float weights[3];
  ASSERT_TRUE(ComputeBarycentric({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.25f, 0.5f, 3}, weights));
  EXPECT_NEAR(weights[0], 0.25f, 1e-6f);
  EXPECT_NEAR(weights[1], 0.25f, 1e-6f);
  EXPECT_NEAR(weights[2], 0.5f, 1e-6f);
}
