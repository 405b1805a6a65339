// Value types of the scene graph: matrices, points, colours, quaternions,
// placements, map transforms, bounding spheres and the fast routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/math/NiColor.h"
#include "engine/math/NiColorA.h"
#include "engine/math/NiFastMath.h"
#include "engine/math/NiMapTransform.h"
#include "engine/math/NiMatrix3.h"
#include "engine/math/NiPlacement.h"
#include "engine/math/NiQuaternion.h"
#include "engine/math/NiRGBA.h"
#include "engine/math/NiSphereBound.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

namespace enginetest {
namespace {

constexpr float kPi = 3.1415927f;

std::string Line(char* text) {
  std::string line = text != nullptr ? text : "";
  NiRawFree(text);
  return line;
}

void ExpectNear(const NiPoint3& a, const NiPoint3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(SceneMath, MatrixRotationsFollowTheRowConvention) {
  NiMatrix3 z;
  z.MakeZRotation(kPi / 2);
  ExpectNear(z * NiPoint3(1, 0, 0), NiPoint3(0, -1, 0), 1e-6f);
  NiMatrix3 x;
  x.MakeXRotation(kPi / 2);
  ExpectNear(x * NiPoint3(0, 1, 0), NiPoint3(0, 0, -1), 1e-6f);
  NiMatrix3 y;
  y.MakeYRotation(kPi / 2);
  ExpectNear(y * NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), 1e-6f);
  // The axis form agrees with the fixed-axis forms.
  NiMatrix3 axis;
  axis.MakeRotation(kPi / 2, NiPoint3(0, 0, 1));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(axis.GetEntry(r, c), z.GetEntry(r, c), 1e-6f);
  }
  NiMatrix3 euler;
  euler.FromEulerAnglesXYZ(0.3f, -0.2f, 0.7f);
  NiMatrix3 rx, ry, rz;
  rx.MakeXRotation(0.3f);
  ry.MakeYRotation(-0.2f);
  rz.MakeZRotation(0.7f);
  EXPECT_EQ(euler, rx * (ry * rz));
}

TEST(SceneMath, MatrixInverseFailsForNearlySingularMatrices) {
  NiMatrix3 identity;
  NiMatrix3 inverse;
  ASSERT_TRUE(identity.Inverse(inverse));
  EXPECT_EQ(inverse, NiMatrix3::IDENTITY);

  NiMatrix3 tiny;
  tiny.MakeDiagonal(1e-7f, 1.0f, 1.0f);
  EXPECT_FALSE(tiny.Inverse(inverse));
  EXPECT_EQ(tiny.Inverse(), NiMatrix3::ZERO);

  NiMatrix3 m({2, 1, 0}, {0, 3, 1}, {1, 0, 4});
  ASSERT_TRUE(m.Inverse(inverse));
  const NiMatrix3 product = m * inverse;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(product.GetEntry(r, c), r == c ? 1.0f : 0.0f, 1e-6f);
  }
  // Transpose products.
  EXPECT_EQ(m.TransposeTimes(NiMatrix3::IDENTITY), m.Transpose());
  ExpectNear(m.TransposeTimes(NiPoint3(1, 2, 3)), m.Transpose() * NiPoint3(1, 2, 3), 0.0f);
}

TEST(SceneMath, SymmetricEigenDecompositionGivesARotation) {
  const NiMatrix3 symmetric({4, 1, 2}, {1, 3, 0.5f}, {2, 0.5f, 5});
  float values[3];
  NiMatrix3 vectors;
  symmetric.EigenSolveSymmetric(values, vectors);
  for (int i = 0; i < 3; ++i) {
    const NiPoint3 v = vectors.GetCol(i);
    ExpectNear(symmetric * v, v * values[i], 1e-4f);
    EXPECT_NEAR(v.Length(), 1.0f, 1e-5f);
  }
  const float determinant = vectors.GetCol(0).Dot(vectors.GetCol(1).Cross(vectors.GetCol(2)));
  EXPECT_NEAR(determinant, 1.0f, 1e-5f);
}

TEST(SceneMath, FastNormalisationUsesTheTable) {
  float points[4][4] = {{3, 4, 0, 99}, {0, 0, 0, 99}, {0, 0, 10, 99}, {-1, 1, 1, 99}};
  NiPoint3::UnitizeVectors(points, 4, sizeof(points[0]));
  EXPECT_NEAR(points[0][0], 0.6f, 5e-3f);
  EXPECT_NEAR(points[0][1], 0.8f, 5e-3f);
  EXPECT_EQ(points[1][0], 0.0f);
  EXPECT_EQ(points[1][2], 0.0f);
  EXPECT_NEAR(points[2][2], 1.0f, 5e-3f);
  EXPECT_NEAR(points[3][1], 1.0f / std::sqrt(3.0f), 5e-3f);
  EXPECT_EQ(points[0][3], 99.0f);  // the stride is respected
  EXPECT_NEAR(NiPoint3::FastSqrt(16.0f), 4.0f, 4.0f * 5e-3f);
}

TEST(SceneMath, ViewerStringsUseTheirFormats) {
  EXPECT_EQ(Line(NiPoint3(1, 2.5f, -3).GetViewerString("p")), "p = (1,2.5,-3)");
  EXPECT_EQ(Line(NiMatrix3::IDENTITY.GetViewerString("m")), "m = ((1,0,0),(0,1,0),(0,0,1))");
  EXPECT_EQ(Line(NiColor(1, 0.5f, 0).GetViewerString("c")), "c = (1.000,0.500,0.000)");
  EXPECT_EQ(Line(NiColorA(1, 0.5f, 0, 0.25f).GetViewerString("c")), "c = (1.000,0.500,0.000,0.250)");
  EXPECT_EQ(Line(NiRGBA(1, 20, 255, 0).GetViewerString("c")), "c = (  1,  20, 255,   0)");
  EXPECT_EQ(Line(NiQuaternion(1, 0, 0.5f, 0).GetViewerString("q")), "q: (w=1,x=0,y=0.5,z=0)");
  EXPECT_EQ(Line(NiSphereBound(NiPoint3(1, 2, 3), 4).GetViewerString("b")), "b = (1, 2, 3) , 4");
}

TEST(SceneMath, QuaternionInterpolationEndsAtItsInputs) {
  NiQuaternion p;
  p.FromAngleAxis(0.4f, NiPoint3(0, 0, 1));
  NiQuaternion q;
  q.FromAngleAxis(1.6f, NiPoint3(0, 1, 0));
  const NiQuaternion start = NiQuaternion::Slerp(0.0f, p, q);
  const NiQuaternion end = NiQuaternion::Slerp(1.0f, p, q);
  EXPECT_NEAR(start.m_fW, p.m_fW, 2e-3f);
  EXPECT_NEAR(start.m_fZ, p.m_fZ, 2e-3f);
  EXPECT_NEAR(end.m_fW, q.m_fW, 2e-3f);
  EXPECT_NEAR(end.m_fY, q.m_fY, 2e-3f);
  // Both branches meet at the middle.
  const NiQuaternion below = NiQuaternion::Slerp(0.5f, p, q);
  const NiQuaternion above = NiQuaternion::Slerp(std::nextafter(0.5f, 1.0f), p, q);
  EXPECT_NEAR(below.m_fW, above.m_fW, 1e-5f);
  EXPECT_NEAR(std::sqrt(NiQuaternion::Dot(below, below)), 1.0f, 2e-3f);
}

namespace {
// The interpolation formulas written out step by step, as the reference for
// the engine's register-only versions.
NiQuaternion ReferenceSlerp(float t, const NiQuaternion& p, const NiQuaternion& q) {
  const float d = NiQuaternion::Dot(p, q);
  const float f = 1.0f - 0.8227968811988831f * d;
  const float k = 0.5854921936988831f * f * f;
  auto correct = [k](float s) { return s * (1.0f + k * (2.0f * s * s - 3.0f * s + 1.0f)); };
  const float adjusted = t <= 0.5f ? correct(t) : 1.0f - correct(1.0f - t);
  NiQuaternion value(p.m_fW + adjusted * (q.m_fW - p.m_fW), p.m_fX + adjusted * (q.m_fX - p.m_fX),
                     p.m_fY + adjusted * (q.m_fY - p.m_fY), p.m_fZ + adjusted * (q.m_fZ - p.m_fZ));
  // The approximate normalisation: Newton steps on 1/sqrt from a linear guess.
  const float c = 0.959066f;
  const float root = std::sqrt(c);
  const float k0 = 1.000311f / root;
  const float k1 = -0.5f / (root * c) * 1.000311f;
  const float n = NiQuaternion::Dot(value, value);
  float s = (n - c) * k1 + k0;
  if (n <= 0.915212f) {
    s = s * (k0 + k1 * (n * s * s - c));
    if (n <= 0.6521197f) s = s * (k0 + k1 * (n * s * s - c));
  }
  return value * s;
}

void ExpectSameQuaternion(const NiQuaternion& a, const NiQuaternion& b) {
  EXPECT_NEAR(a.m_fW, b.m_fW, 2e-6f);
  EXPECT_NEAR(a.m_fX, b.m_fX, 2e-6f);
  EXPECT_NEAR(a.m_fY, b.m_fY, 2e-6f);
  EXPECT_NEAR(a.m_fZ, b.m_fZ, 2e-6f);
}
}  // namespace

TEST(SceneMath, QuaternionInterpolationMatchesTheReferenceFormula) {
  struct Case {
    float angle0, angle1;
    NiPoint3 axis0, axis1;
  };
  // Parallel, near-parallel, far apart, opposite-facing and unnormalised
  // (short, so every normalisation step runs) pairs.
  const Case cases[] = {
      {0.3f, 0.3f, NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)},
      {0.3f, 0.3001f, NiPoint3(1, 0, 0), NiPoint3(1, 0, 0)},
      {0.4f, 1.6f, NiPoint3(0, 0, 1), NiPoint3(0, 1, 0)},
      {0.0f, 3.1f, NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)},
      {2.9f, -2.9f, NiPoint3(0, 1, 0), NiPoint3(0, 1, 0)},
      {1.0f, 6.0f, NiPoint3(1, 0, 0), NiPoint3(0, 0, 1)},
  };
  const float params[] = {0.0f, 0.1f, 0.25f, 0.5f, std::nextafter(0.5f, 1.0f), 0.75f, 0.9f, 1.0f};
  for (const Case& c : cases) {
    NiQuaternion p, q;
    p.FromAngleAxis(c.angle0, c.axis0);
    q.FromAngleAxis(c.angle1, c.axis1);
    for (const float scale : {1.0f, 0.7f}) {
      const NiQuaternion a = p * scale;
      const NiQuaternion b = q * scale;
      for (const float t : params) {
        SCOPED_TRACE(testing::Message()
                     << "angles " << c.angle0 << "," << c.angle1 << " scale " << scale << " t " << t);
        ExpectSameQuaternion(NiQuaternion::Slerp(t, a, b), ReferenceSlerp(t, a, b));
        NiQuaternion out;
        NiQuaternion::Slerp(t, a, b, &out);
        ExpectSameQuaternion(out, ReferenceSlerp(t, a, b));
        const NiQuaternion inner = NiQuaternion::Intermediate(a, a, b);
        const NiQuaternion reference =
            ReferenceSlerp(2.0f * t * (1.0f - t), ReferenceSlerp(t, a, b), ReferenceSlerp(t, inner, b));
        ExpectSameQuaternion(NiQuaternion::Squad(t, a, inner, b, b), reference);
      }
      NiQuaternion normalized = a;
      normalized.FastNormalize();
      ExpectSameQuaternion(normalized, ReferenceSlerp(0.0f, a, a));
    }
  }
}

TEST(SceneMath, QuaternionLogExpAndAngleAxis) {
  const NiQuaternion identityLog = NiQuaternion::Log(NiQuaternion(1, 0, 0, 0));
  EXPECT_EQ(identityLog, NiQuaternion(0, 0, 0, 0));
  // w = -1 takes the angle pi: sin(pi) is tiny, so the vector part stays.
  const NiQuaternion flipped = NiQuaternion::Log(NiQuaternion(-1, 0.5f, 0, 0));
  EXPECT_FLOAT_EQ(flipped.m_fX, 0.5f);

  NiQuaternion q;
  q.FromAngleAxis(1.2f, NiPoint3(0, 1, 0));
  const NiQuaternion back = NiQuaternion::Exp(NiQuaternion::Log(q));
  EXPECT_NEAR(back.m_fW, q.m_fW, 1e-5f);
  EXPECT_NEAR(back.m_fY, q.m_fY, 1e-5f);
  float angle = 0.0f;
  NiPoint3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 1.2f, 1e-5f);
  ExpectNear(axis, NiPoint3(0, 1, 0), 1e-5f);
  NiQuaternion(1.0f, 0.0004f, 0.0f, 0.0f).ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, NiPoint3::ZERO);

  // Squad between equal keys stays there; the intermediate of equal keys
  // is the key.
  const NiQuaternion same = NiQuaternion::Squad(0.3f, q, q, q, q);
  EXPECT_NEAR(same.m_fW, q.m_fW, 2e-3f);
  const NiQuaternion middle = NiQuaternion::Intermediate(q, q, q);
  EXPECT_NEAR(middle.m_fW, q.m_fW, 1e-5f);
  EXPECT_NEAR(middle.m_fY, q.m_fY, 1e-5f);
}

TEST(SceneMath, QuaternionFromRotationMatchesTheAngleAxisForm) {
  for (float angle : {0.3f, 2.0f, 3.0f}) {
    for (const NiPoint3& axis : {NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)}) {
      NiMatrix3 rotation;
      rotation.MakeRotation(angle, axis);
      NiQuaternion fromMatrix;
      fromMatrix.FromRotation(rotation);
      NiQuaternion expected;
      // The engine's matrices rotate the other way round.
      expected.FromAngleAxis(-angle, axis);
      const float sign = fromMatrix.m_fW * expected.m_fW < 0 ? -1.0f : 1.0f;
      EXPECT_NEAR(fromMatrix.m_fW, sign * expected.m_fW, 1e-5f) << angle;
      EXPECT_NEAR(fromMatrix.m_fX, sign * expected.m_fX, 1e-5f) << angle;
      EXPECT_NEAR(fromMatrix.m_fY, sign * expected.m_fY, 1e-5f) << angle;
      EXPECT_NEAR(fromMatrix.m_fZ, sign * expected.m_fZ, 1e-5f) << angle;
    }
  }
  const NiQuaternion product = NiQuaternion(0, 1, 0, 0) * NiQuaternion(0, 0, 1, 0);
  EXPECT_EQ(product, NiQuaternion(0, 0, 0, 1));  // i j = k
}

TEST(SceneMath, FastArctangentCoversEveryQuadrant) {
  EXPECT_EQ(NiFastAtan2(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(NiFastAtan2(0, -1), kPi);
  EXPECT_FLOAT_EQ(NiFastAtan2(1, 0), 1.5707964f);
  EXPECT_NEAR(NiFastAtan2(-1, -1), -3 * kPi / 4, 1e-4f);
  for (float angle = -3.1f; angle < 3.1f; angle += 0.1f) {
    EXPECT_NEAR(NiFastAtan2(std::sin(angle), std::cos(angle)), angle, 1e-4f) << angle;
  }
  const std::int16_t shorts[5] = {0, 32767, -32767, 16384, 1};
  float out[5];
  NiExpandShorts(shorts, 1.0f, 2.0f, out, 5);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[1], 3.0f);
  EXPECT_FLOAT_EQ(out[2], -1.0f);
  EXPECT_NEAR(out[3], 2.0f, 1e-4f);
}

TEST(SceneMath, PlacementsCombineAndInvert) {
  NiPlacement parent;
  parent.m_Rotate.MakeZRotation(0.7f);
  parent.m_Translate = NiPoint3(1, 2, 3);
  parent.m_fScale = 2.0f;
  NiPlacement child;
  child.m_Translate = NiPoint3(0, 0, 1);
  child.m_fScale = 0.5f;
  const NiPlacement world = parent * child;
  ExpectNear(world * NiPoint3(1, 1, 1), parent * (child * NiPoint3(1, 1, 1)), 1e-5f);
  NiPlacement inverse;
  world.Invert(inverse);
  ExpectNear(inverse * (world * NiPoint3(4, -2, 7)), NiPoint3(4, -2, 7), 1e-5f);
  NiPlacement identity;
  identity.MakeIdentity();
  EXPECT_EQ(identity, NiPlacement());
  EXPECT_NE(identity, world);
}

TEST(SceneMath, MapTransformMethodsBuildTheirMatrices) {
  NiMapTransform transform(NiPoint2(0.25f, 0.5f), 0.0f, NiPoint2(2.0f, 3.0f), NiPoint2(0.5f, 0.5f),
                           NiMapTransform::MAYA_DEPRECATED_TRANSFORM);
  EXPECT_FALSE(transform.IsDirty());
  const NiMatrix3& m = transform.GetCachedMatrix();
  EXPECT_FLOAT_EQ(m.GetEntry(0, 0), 2.0f);
  EXPECT_FLOAT_EQ(m.GetEntry(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(m.GetEntry(0, 2), 0.25f);  // tu - cu + cu
  EXPECT_FLOAT_EQ(m.GetEntry(1, 2), 0.5f);
  EXPECT_FLOAT_EQ(m.GetEntry(2, 2), 1.0f);

  // An unknown method keeps the matrix and clears the flag.
  const NiMatrix3 before = transform.GetCachedMatrix();
  transform.SetMethod(3);
  transform.SetRotation(1.0f);
  EXPECT_TRUE(transform.IsDirty());
  EXPECT_EQ(transform.GetMatrix(), before);
  EXPECT_FALSE(transform.IsDirty());

  NiMapTransform maya(NiPoint2(0, 0), 0.0f, NiPoint2(1, 1), NiPoint2(0, 0), NiMapTransform::MAYA_TRANSFORM);
  EXPECT_FLOAT_EQ(maya.GetCachedMatrix().GetEntry(1, 1), -1.0f);
  EXPECT_FLOAT_EQ(maya.GetCachedMatrix().GetEntry(1, 2), 1.0f);
  EXPECT_NE(maya, transform);
}

TEST(SceneMath, SphereFromPointsTakesTheMiddleOfTheBox) {
  NiSphereBound bound;
  const NiPoint3 two[2] = {{0, 0, 0}, {2, 0, 0}};
  bound.ComputeFromPoints(2, two);
  EXPECT_EQ(bound, NiSphereBound(NiPoint3(1, 0, 0), 1));
  const NiPoint3 three[3] = {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}};
  bound.ComputeFromPoints(3, three);
  EXPECT_EQ(bound, NiSphereBound(NiPoint3(2, 0, 0), 2));
  bound.ComputeFromPoints(1, &three[2]);
  EXPECT_EQ(bound, NiSphereBound(NiPoint3(4, 0, 0), 0));
  bound.ComputeFromPoints(0, three);
  EXPECT_EQ(bound, NiSphereBound());

  // Half floats: 0x3C00 is 1, 0xC000 is -2.
  EXPECT_EQ(NiSphereBound::HalfToFloat(0x3C00), 1.0f);
  EXPECT_EQ(NiSphereBound::HalfToFloat(0xC000), -2.0f);
  const std::uint16_t halves[8] = {0x3C00, 0, 0, 0x1234, 0xC000, 0, 0, 0x5678};
  bound.ComputeFromStream(halves, 2, 8);
  EXPECT_EQ(bound, NiSphereBound(NiPoint3(-0.5f, 0, 0), 1.5f));
  const NiSphereBound kept = bound;
  bound.ComputeFromStream(two, 2, 16);
  EXPECT_EQ(bound, kept);
  bound.ComputeFromStream(two, 2, 12);
  EXPECT_EQ(bound, NiSphereBound(NiPoint3(1, 0, 0), 1));
}

TEST(SceneMath, MovingSpheresMeetWithinTheirSpan) {
  const NiSphereBound a(NiPoint3(0, 0, 0), 1);
  const NiSphereBound b(NiPoint3(4, 0, 0), 1);
  const NiPoint3 still(0, 0, 0);
  const NiPoint3 towards(-1, 0, 0);
  EXPECT_TRUE(NiSphereBound::TestIntersect(3.0f, a, still, b, towards));
  EXPECT_FALSE(NiSphereBound::TestIntersect(1.5f, a, still, b, towards));
  float time = -1;
  NiPoint3 contact;
  NiPoint3 normalA;
  NiPoint3 normalB;
  ASSERT_TRUE(
      NiSphereBound::FindIntersect(3.0f, a, still, b, towards, time, contact, true, normalA, normalB));
  EXPECT_FLOAT_EQ(time, 2.0f);
  ExpectNear(contact, NiPoint3(1, 0, 0), 1e-6f);
  ExpectNear(normalA, NiPoint3(1, 0, 0), 1e-6f);
  ExpectNear(normalB, NiPoint3(-1, 0, 0), 1e-6f);
  EXPECT_FALSE(
      NiSphereBound::FindIntersect(1.5f, a, still, b, towards, time, contact, false, normalA, normalB));

  // Overlapping spheres touch at once, at the middle of their centres.
  const NiSphereBound near(NiPoint3(1, 0, 0), 1);
  ASSERT_TRUE(
      NiSphereBound::FindIntersect(1.0f, a, still, near, still, time, contact, false, normalA, normalB));
  EXPECT_EQ(time, 0.0f);
  ExpectNear(contact, NiPoint3(0.5f, 0, 0), 0.0f);
}

TEST(SceneMath, SpheresMergeAndTransform) {
  NiSphereBound big(NiPoint3(0, 0, 0), 10);
  NiSphereBound small(NiPoint3(1, 0, 0), 1);
  NiSphereBound merged = small;
  merged.Merge(big);
  EXPECT_EQ(merged, big);
  merged = big;
  merged.Merge(small);
  EXPECT_EQ(merged, big);
  NiSphereBound left(NiPoint3(0, 0, 0), 1);
  left.Merge(NiSphereBound(NiPoint3(4, 0, 0), 1));
  EXPECT_EQ(left, NiSphereBound(NiPoint3(2, 0, 0), 3));

  NiPlacement placement;
  placement.m_Translate = NiPoint3(0, 5, 0);
  placement.m_fScale = 2.0f;
  NiSphereBound placed;
  placed.Transform(small, placement);
  EXPECT_EQ(placed, NiSphereBound(NiPoint3(2, 5, 0), 2));
}

}  // namespace
}  // namespace enginetest
