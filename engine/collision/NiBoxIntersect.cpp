#include "engine/collision/NiBoxIntersect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiBoxDistance.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiContactTimeFinder.h"
#include "engine/collision/NiSphereBV.h"

namespace {

constexpr float kStep = 0.001f;
constexpr float kTolerance = 0.0001f;
constexpr std::int32_t kIterations = 32;

NiPoint3 Unit(NiPoint3 v) {
  v.Unitize();
  return v;
}

// Whether a point lies in the box at time 0, faces included.
bool CentreInside(const NiOrientedBox& box, const NiPoint3& point) {
  const NiPoint3 d = point - box.m_kCenter;
  for (int i = 0; i < 3; ++i) {
    if (!(std::fabs(d * box.m_akAxis[i]) <= box.m_afExtent[i])) return false;
  }
  return true;
}

// A box against a rounded shape: the closest box point is kept in box
// coordinates.
class BoxEvaluator : public NiContactTimeFinder {
 public:
  BoxEvaluator(const NiBoxBV& box, float radius, float time)
      : NiContactTimeFinder(time, kStep, kTolerance, kIterations),
        m_kBox(box.GetBox()),
        m_kBoxVolume(box),
        m_fInverseRadius(1.0f / (radius * radius)) {}

 protected:
  NiOrientedBox Moved(const NiPoint3& velocity, float t) const {
    NiOrientedBox moved = m_kBox;
    moved.m_kCenter += velocity * t;
    return moved;
  }
  NiPoint3 BoxPoint(float t, const NiPoint3& velocity) const {
    return m_kBox.m_kCenter + velocity * t + m_kBox.m_akAxis[0] * m_afB[0] + m_kBox.m_akAxis[1] * m_afB[1] +
           m_kBox.m_akAxis[2] * m_afB[2];
  }

  const NiOrientedBox& m_kBox;
  const NiBoxBV& m_kBoxVolume;
  float m_fInverseRadius;
  float m_afB[3] = {kNoTime, kNoTime, kNoTime};
};

class BoxSphereEvaluator : public BoxEvaluator {
 public:
  BoxSphereEvaluator(const NiBoxBV& box, const NiSphereBV& sphere, float time)
      : BoxEvaluator(box, sphere.GetRadius(), time), m_kSphere(sphere) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    return SqrDistPointBox(m_kSphere.GetCenter() + velocityB * t, Moved(velocityA, t), m_afB[0], m_afB[1],
                           m_afB[2]) *
               m_fInverseRadius -
           1.0f;
  }
  void ComputeContact(const NiPoint3& velocityA, const NiPoint3& velocityB) override {
    const NiPoint3& centre = m_kSphere.GetCenter();
    if (m_eResult == CONTACT) {
      m_kContactPoint = BoxPoint(m_fContactTime, velocityA);
      m_kContactNormal = Unit(centre + velocityB * m_fContactTime - m_kContactPoint);
      return;
    }
    const float h = velocityB.SqrLength() - velocityA.SqrLength();
    if (h < -0.00001f) {
      const NiPoint3 u = Unit(velocityA);
      const NiPoint3 w = Unit(m_kBox.m_kCenter - u * (2.0f * m_kSphere.GetRadius()) - centre);
      m_kContactPoint = centre + w * m_kSphere.GetRadius();
      m_kContactNormal = -w;
      return;
    }
    m_kContactPoint = h > 0.00001f ? BoxPoint(0.0f, NiPoint3::ZERO) : (m_kBox.m_kCenter + centre) * 0.5f;
    m_kContactNormal = Unit(centre - m_kContactPoint);
  }

 private:
  const NiSphereBV& m_kSphere;
};

class BoxCapsuleEvaluator : public BoxEvaluator {
 public:
  BoxCapsuleEvaluator(const NiBoxBV& box, const NiCapsuleBV& capsule, float time)
      : BoxEvaluator(box, capsule.GetRadius(), time), m_kCapsule(capsule) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    const NiLineSegment& segment = m_kCapsule.GetSegment();
    float r = 0.0f;
    return SqrDistSegmentBox(NiLineSegment(segment.m_kOrigin + velocityB * t, segment.m_kDirection),
                             Moved(velocityA, t), r, m_afB[0], m_afB[1], m_afB[2]) *
               m_fInverseRadius -
           1.0f;
  }
  void ComputeContact(const NiPoint3& velocityA, const NiPoint3& velocityB) override {
    m_kContactPoint = BoxPoint(m_fContactTime, velocityA);
    int flags[3];
    for (int i = 0; i < 3; ++i) {
      flags[i] = m_afB[i] == m_kBox.m_afExtent[i] ? 1 : (m_afB[i] == -m_kBox.m_afExtent[i] ? -1 : 0);
    }
    m_kContactNormal = m_kBoxVolume.GetFeatureNormal(flags[0], flags[1], flags[2], velocityB - velocityA);
  }

 private:
  const NiCapsuleBV& m_kCapsule;
};

bool Search(NiContactTimeFinder& finder, const NiPoint3& velocityA, const NiPoint3& velocityB,
            float& contactTime, NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB) {
  const NiContactTimeFinder::Result result = finder.FindContactTime(velocityA, velocityB);
  contactTime = finder.GetContactTime();
  if (result != NiContactTimeFinder::CONTACT && result != NiContactTimeFinder::OVERLAPPING) return false;
  point = finder.GetContactPoint();
  if (wantNormals) {
    normalA = finder.GetContactNormal();
    normalB = -normalA;
  }
  return true;
}

}  // namespace

bool NiBoxIntersect::TestBoxSphere(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                                   NiBoundingVolume& sphere, const NiPoint3& sphereVelocity) {
  const NiOrientedBox& b = static_cast<NiBoxBV&>(box).GetBox();
  const auto& s = static_cast<NiSphereBV&>(sphere);
  if (CentreInside(b, s.GetCenter())) return true;
  const NiPoint3 w = sphereVelocity - velocity;
  float r = 0.0f;
  float b0 = 0.0f;
  float b1 = 0.0f;
  float b2 = 0.0f;
  const float distance = w == NiPoint3::ZERO
                             ? SqrDistPointBox(s.GetCenter(), b, b0, b1, b2)
                             : SqrDistSegmentBox(NiLineSegment(s.GetCenter(), w * time), b, r, b0, b1, b2);
  return distance <= s.GetRadius() * s.GetRadius();
}

bool NiBoxIntersect::FindBoxSphere(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                                   NiBoundingVolume& sphere, const NiPoint3& sphereVelocity,
                                   float& contactTime, NiPoint3& point, bool wantNormals, NiPoint3& normalBox,
                                   NiPoint3& normalSphere) {
  BoxSphereEvaluator finder(static_cast<NiBoxBV&>(box), static_cast<NiSphereBV&>(sphere), time);
  return Search(finder, velocity, sphereVelocity, contactTime, point, wantNormals, normalBox, normalSphere);
}

bool NiBoxIntersect::TestBoxCapsule(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                                    NiBoundingVolume& capsule, const NiPoint3& capsuleVelocity) {
  const auto& b = static_cast<NiBoxBV&>(box);
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  if (CentreInside(b.GetBox(), c.GetCenter())) return true;
  BoxCapsuleEvaluator finder(b, c, time);
  const NiContactTimeFinder::Result result = finder.Find(velocity, capsuleVelocity);
  return result == NiContactTimeFinder::CONTACT || result == NiContactTimeFinder::OVERLAPPING;
}

bool NiBoxIntersect::FindBoxCapsule(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                                    NiBoundingVolume& capsule, const NiPoint3& capsuleVelocity,
                                    float& contactTime, NiPoint3& point, bool wantNormals,
                                    NiPoint3& normalBox, NiPoint3& normalCapsule) {
  BoxCapsuleEvaluator finder(static_cast<NiBoxBV&>(box), static_cast<NiCapsuleBV&>(capsule), time);
  return Search(finder, velocity, capsuleVelocity, contactTime, point, wantNormals, normalBox, normalCapsule);
}

namespace {

float ProjectedRadius(const NiOrientedBox& box, const NiPoint3& axis) {
  return box.m_afExtent[0] * std::fabs(box.m_akAxis[0] * axis) +
         box.m_afExtent[1] * std::fabs(box.m_akAxis[1] * axis) +
         box.m_afExtent[2] * std::fabs(box.m_akAxis[2] * axis);
}

// The box against the triangle along one axis: its radius, the triangle's
// projections relative to the box centre at time 0 and the speed.
struct TriangleAxis {
  float m_fRadius;
  float m_afP[3];
  float m_fMin;
  float m_fMax;
  float m_fSpeed;

  TriangleAxis(const NiPoint3& axis, const NiOrientedBox& box, const NiPoint3& offset, const NiPoint3& e0,
               const NiPoint3& e1, const NiPoint3& w)
      : TriangleAxis(ProjectedRadius(box, axis), axis * offset, axis * e0, axis * e1, axis * w) {}
  // From the box's radius, the projections of the offset and the two
  // edges and the speed.
  TriangleAxis(float radius, float offset, float e0, float e1, float speed)
      : m_fRadius(radius), m_fSpeed(speed) {
    m_afP[0] = offset;
    m_afP[1] = offset + e0;
    m_afP[2] = offset + e1;
    m_fMin = std::min(m_afP[0], std::min(m_afP[1], m_afP[2]));
    m_fMax = std::max(m_afP[0], std::max(m_afP[1], m_afP[2]));
  }
  bool Separates(float time) const {
    return (m_fMin > m_fRadius && m_fMin + time * m_fSpeed > m_fRadius) ||
           (m_fMax < -m_fRadius && m_fMax + time * m_fSpeed < -m_fRadius);
  }
};

// The thirteen axes of a box and a triangle, in their order.
void TriangleAxes(const NiOrientedBox& box, const NiPoint3& e0, const NiPoint3& e1, NiPoint3 axes[13]) {
  const NiPoint3 e2 = e1 - e0;
  axes[0] = e0.Cross(e1);
  for (int i = 0; i < 3; ++i) axes[1 + i] = box.m_akAxis[i];
  const NiPoint3* edges[3] = {&e0, &e1, &e2};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) axes[4 + i * 3 + k] = box.m_akAxis[i].Cross(*edges[k]);
  }
}

float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// The next and the one after the next of three indices, cyclically.
constexpr int kNext[3] = {1, 2, 0};
constexpr int kAfterNext[3] = {2, 0, 1};

// The axes across the relative motion v, on which the offset d0's
// projection stays fixed: whether one keeps the boxes apart throughout.
// c[i][j] = Ai · Bj, and ad, bd are d0 in the coordinates of A and B; every
// product is taken in the boxes' own coordinates, where Ai x v has the two
// components of v across Ai, and (Ai x v) · d0 is va[i1] ad[i2] -
// va[i2] ad[i1] up to its sign. An axis separates only by more than the
// rounding of its products (a millionth of the motion times the offset and
// the extents): a motion along a box axis makes that axis vanish, and its
// two sides are then rounding alone.
bool MotionAxesSeparate(const NiOrientedBox& boxA, const NiOrientedBox& boxB, const float c[3][3],
                        const NiPoint3& v, const NiPoint3& d0, const float ad[3], const float bd[3]) {
  const NiPoint3* A = boxA.m_akAxis;
  const NiPoint3* B = boxB.m_akAxis;
  const float* ea = boxA.m_afExtent;
  const float* eb = boxB.m_afExtent;
  const float rounding =
      0.000001f * (std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z)) *
      (std::fabs(d0.x) + std::fabs(d0.y) + std::fabs(d0.z) + ea[0] + ea[1] + ea[2] + eb[0] + eb[1] + eb[2]);
  const float va[3] = {A[0] * v, A[1] * v, A[2] * v};
  const float vb[3] = {B[0] * v, B[1] * v, B[2] * v};
  for (int i = 0; i < 3; ++i) {
    const int i1 = kNext[i];
    const int i2 = kAfterNext[i];
    // Ai x v: its own box sees (-v[i2], v[i1]) on axes i1 and i2; Bk sees
    // c[i2][k] va[i1] - c[i1][k] va[i2].
    float r = ea[i1] * std::fabs(va[i2]) + ea[i2] * std::fabs(va[i1]);
    for (int k = 0; k < 3; ++k) r += eb[k] * std::fabs(c[i2][k] * va[i1] - c[i1][k] * va[i2]);
    if (r + rounding < std::fabs(va[i1] * ad[i2] - va[i2] * ad[i1])) return true;
    // Bi x v the same way, Ak seeing c[k][i2] vb[i1] - c[k][i1] vb[i2].
    r = eb[i1] * std::fabs(vb[i2]) + eb[i2] * std::fabs(vb[i1]);
    for (int k = 0; k < 3; ++k) r += ea[k] * std::fabs(c[k][i2] * vb[i1] - c[k][i1] * vb[i2]);
    if (r + rounding < std::fabs(vb[i1] * bd[i2] - vb[i2] * bd[i1])) return true;
  }
  return false;
}

// Whether the balls inside the two boxes (radius the least half-extent,
// at the centres) overlap by at least a hundredth of the boxes' size plus a
// thousandth of the offset and motion at their closest approach over the
// interval; d is the centre offset at time 0 and w the relative motion.
// Boxes holding such balls overlap that deeply along every direction.
bool InnerBallsMeet(const float ea[3], const float eb[3], const NiPoint3& d, const NiPoint3& w, float time) {
  const float depth = 0.01f * (ea[0] + ea[1] + ea[2] + eb[0] + eb[1] + eb[2]) +
                      0.001f * (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) +
                                time * (std::fabs(w.x) + std::fabs(w.y) + std::fabs(w.z)));
  const float reach = std::min(ea[0], std::min(ea[1], ea[2])) + std::min(eb[0], std::min(eb[1], eb[2])) - depth;
  if (!(reach > 0.0f)) return false;
  const float reach2 = reach * reach;
  const float dd = d.SqrLength();
  const float dw = d * w;
  const float ww = w.SqrLength();
  // Closest at time 0, at the end, or in between.
  if (dw >= 0.0f) return dd <= reach2;
  if (-dw >= time * ww) return (d + w * time).SqrLength() <= reach2;
  return dd * ww - dw * dw <= reach2 * ww;
}

}  // namespace

bool NiBoxIntersect::TestBoxBox(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                NiBoundingVolume& b, const NiPoint3& velocityB) {
  const NiOrientedBox& boxA = static_cast<NiBoxBV&>(a).GetBox();
  const NiOrientedBox& boxB = static_cast<NiBoxBV&>(b).GetBox();
  const NiPoint3 v = velocityB - velocityA;
  const NiPoint3 d0 = boxB.m_kCenter - boxA.m_kCenter;
  const NiPoint3 d1 = d0 + v * time;
  auto separates = [&](const NiPoint3& axis) {
    const float r = ProjectedRadius(boxA, axis) + ProjectedRadius(boxB, axis);
    const float s0 = d0 * axis;
    const float s1 = d1 * axis;
    return (s0 > r && s1 > r) || (s0 < -r && s1 < -r);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(boxA.m_akAxis[i])) return false;
  }
  for (int j = 0; j < 3; ++j) {
    if (separates(boxB.m_akAxis[j])) return false;
  }
  float c[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separates(boxA.m_akAxis[i].Cross(boxB.m_akAxis[j]))) return false;
      c[i][j] = boxA.m_akAxis[i] * boxB.m_akAxis[j];
    }
  }
  const float ad[3] = {boxA.m_akAxis[0] * d0, boxA.m_akAxis[1] * d0, boxA.m_akAxis[2] * d0};
  const float bd[3] = {boxB.m_akAxis[0] * d0, boxB.m_akAxis[1] * d0, boxB.m_akAxis[2] * d0};
  return !MotionAxesSeparate(boxA, boxB, c, v, d0, ad, bd);
}

namespace {

constexpr float kEpsilon = 1.1920929e-7f;

// Snaps the point onto the box placed at time t when it lies outside the
// box: coordinates beyond 0.99 of a half-extent move to the face.
NiPoint3 ClampOntoBox(const NiPoint3& point, const NiOrientedBox& box, const NiPoint3& velocity, float t) {
  const NiPoint3 centre = box.m_kCenter + velocity * t;
  const NiPoint3 u = point - centre;
  NiPoint3 result = centre;
  for (int m = 0; m < 3; ++m) {
    float coordinate = box.m_akAxis[m] * u;
    const float extent = box.m_afExtent[m];
    if (coordinate > 0.99f * extent) {
      coordinate = extent;
    } else if (coordinate < -0.99f * extent) {
      coordinate = -extent;
    }
    result += box.m_akAxis[m] * coordinate;
  }
  return result;
}

// Whether the point lies within 0.002 of the box placed at time t along
// each of its axes: then it is at most 0.0035 from that box, and a sphere
// of radius 0.01 resting there is reached over any interval holding t.
bool NearBoxAt(const NiPoint3& point, const NiOrientedBox& box, const NiPoint3& velocity, float t) {
  const NiPoint3 u = point - (box.m_kCenter + velocity * t);
  for (int m = 0; m < 3; ++m) {
    if (!(std::fabs(box.m_akAxis[m] * u) <= box.m_afExtent[m] + 0.002f)) return false;
  }
  return true;
}

// Pulls a contact point onto each box that a small sphere resting at the
// point does not reach over the interval.
NiPoint3 ClampContactToBoxes(const NiPoint3& point, float t, float time, NiBoxBV& a,
                             const NiPoint3& velocityA, NiBoxBV& b, const NiPoint3& velocityB) {
  NiSphereBV probe(0.01f, point);
  NiPoint3 result = point;
  if (!NearBoxAt(point, a.GetBox(), velocityA, t) &&
      !NiBoxIntersect::TestBoxSphere(time, a, velocityA, probe, NiPoint3::ZERO)) {
    result = ClampOntoBox(result, a.GetBox(), velocityA, t);
  }
  if (!NearBoxAt(point, b.GetBox(), velocityB, t) &&
      !NiBoxIntersect::TestBoxSphere(time, b, velocityB, probe, NiPoint3::ZERO)) {
    result = ClampOntoBox(result, b.GetBox(), velocityB, t);
  }
  return result;
}

}  // namespace

bool NiBoxIntersect::FindBoxBox(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                NiBoundingVolume& b, const NiPoint3& velocityB, float& contactTime,
                                NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB) {
  auto& volumeA = static_cast<NiBoxBV&>(a);
  auto& volumeB = static_cast<NiBoxBV&>(b);
  const NiOrientedBox& boxA = volumeA.GetBox();
  const NiOrientedBox& boxB = volumeB.GetBox();
  const NiPoint3* A = boxA.m_akAxis;
  const NiPoint3* B = boxB.m_akAxis;
  const float* ea = boxA.m_afExtent;
  const float* eb = boxB.m_afExtent;
  const NiPoint3 d = boxB.m_kCenter - boxA.m_kCenter;
  const NiPoint3 w = velocityB - velocityA;
  const NiPoint3 d1 = d + w * time;
  float c[3][3];
  float e[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      c[i][j] = A[i] * B[j];
      e[i][j] = std::fabs(c[i][j]);
    }
  }
  const float ad[3] = {A[0] * d, A[1] * d, A[2] * d};
  const float ad1[3] = {A[0] * d1, A[1] * d1, A[2] * d1};

  float t = 0.0f;
  contactTime = t;
  int k = 0;
  float side = 0.0f;
  // One axis: false when it separates over the whole interval; otherwise a
  // gap open at time 0 gives the time it closes.
  // The closing time is time * gap / closing, both positive; it divides
  // only when it is recorded.
  auto axis = [&](int number, float p0, float p1, float r) {
    float gap;
    float closing;
    float axisSide;
    if (p0 > r) {
      if (p1 > r) return false;
      gap = p0 - r;
      closing = p0 - p1;
      axisSide = 1.0f;
    } else if (p0 < -r) {
      if (p1 < -r) return false;
      gap = -(p0 + r);
      closing = p1 - p0;
      axisSide = -1.0f;
    } else {
      return true;
    }
    if (time * gap > (t + kEpsilon) * closing) {
      t = time * gap / closing;
      k = number;
      side = axisSide;
      contactTime = t;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    const float r = ea[i] + eb[0] * e[i][0] + eb[1] * e[i][1] + eb[2] * e[i][2];
    if (!axis(1 + i, ad[i], ad1[i], r)) return false;
  }
  float bd[3];
  for (int j = 0; j < 3; ++j) {
    const float r = eb[j] + ea[0] * e[0][j] + ea[1] * e[1][j] + ea[2] * e[2][j];
    bd[j] = B[j] * d;
    if (!axis(4 + j, bd[j], B[j] * d1, r)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = kNext[i];
    const int i2 = kAfterNext[i];
    for (int j = 0; j < 3; ++j) {
      const int j1 = kNext[j];
      const int j2 = kAfterNext[j];
      const float p0 = c[i1][j] * ad[i2] - c[i2][j] * ad[i1];
      const float p1 = c[i1][j] * ad1[i2] - c[i2][j] * ad1[i1];
      const float r = ea[i1] * e[i2][j] + ea[i2] * e[i1][j] + eb[j1] * e[i][j2] + eb[j2] * e[i][j1];
      if (!axis(7 + i * 3 + j, p0, p1, r)) return false;
    }
  }
  // Paths that only pass each other: an axis across the motion keeps the
  // boxes apart over the whole interval. Boxes that no axis keeps apart at
  // time 0 overlap then, and boxes whose inner balls overlap deeply
  // somewhere on the way meet as well: neither needs that look.
  if (k != 0 && !InnerBallsMeet(ea, eb, d, w, time) && MotionAxesSeparate(boxA, boxB, c, w, d, ad, bd)) {
    return false;
  }

  NiPoint3 normal;
  if (k == 0) {
    point = (boxA.m_kCenter + boxB.m_kCenter) * 0.5f;
    normal = point - boxA.m_kCenter;
  } else {
    const NiPoint3 centreA = boxA.m_kCenter + velocityA * t;
    const NiPoint3 centreB = boxB.m_kCenter + velocityB * t;
    if (k <= 3) {
      const int i = k - 1;
      point = centreB;
      for (int j = 0; j < 3; ++j) point += B[j] * (-side * Sign(c[i][j]) * eb[j]);
      normal = A[i] * side;
    } else if (k <= 6) {
      const int j = k - 4;
      point = centreA;
      for (int i = 0; i < 3; ++i) point += A[i] * (side * Sign(c[i][j]) * ea[i]);
      normal = B[j] * side;
    } else {
      const int i = (k - 7) / 3;
      const int j = (k - 7) % 3;
      const int i1 = (i + 1) % 3;
      const int i2 = (i + 2) % 3;
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      float x[3];
      x[i1] = -side * Sign(c[i2][j]) * ea[i1];
      x[i2] = side * Sign(c[i1][j]) * ea[i2];
      const float yj1 = -side * Sign(c[i][j2]) * eb[j1];
      const float yj2 = side * Sign(c[i][j1]) * eb[j2];
      const float det = 1.0f - c[i][j] * c[i][j];
      if (std::fabs(det) <= 1e-6f) {
        x[i] = 0.0f;
      } else {
        const NiPoint3 dt = d + w * t;
        x[i] = (A[i] * dt + c[i][j] * (x[i1] * c[i1][j] + x[i2] * c[i2][j] - B[j] * dt) + yj1 * c[i][j1] +
                yj2 * c[i][j2]) /
               det;
      }
      point = centreA + A[0] * x[0] + A[1] * x[1] + A[2] * x[2];
      normal = A[i].Cross(B[j]) * side;
    }
    point = ClampContactToBoxes(point, t, time, volumeA, velocityA, volumeB, velocityB);
  }
  if (wantNormals) {
    if (k == 0 || k >= 7) {
      const float q = normal.SqrLength();
      if (std::fabs(q - 1.0f) > kEpsilon) {
        normal = q > kEpsilon ? normal / std::sqrt(q) : NiPoint3::UNIT_X;
      }
    }
    normalA = normal;
    normalB = -normal;
  }
  return true;
}

bool NiBoxIntersect::TestBoxTri(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                                const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                const NiPoint3& triangleVelocity) {
  const NiOrientedBox& b = static_cast<NiBoxBV&>(box).GetBox();
  const NiPoint3 e0 = p1 - p0;
  const NiPoint3 e1 = p2 - p0;
  const NiPoint3 offset = p0 - b.m_kCenter;
  const NiPoint3 w = triangleVelocity - velocity;
  NiPoint3 axes[13];
  TriangleAxes(b, e0, e1, axes);
  for (const NiPoint3& axis : axes) {
    if (TriangleAxis(axis, b, offset, e0, e1, w).Separates(time)) return false;
  }
  return true;
}

bool NiBoxIntersect::FindBoxTri(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                                const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                                bool wantNormals, NiPoint3& normalBox, NiPoint3& normalTriangle) {
  const NiOrientedBox& b = static_cast<NiBoxBV&>(box).GetBox();
  const NiPoint3 corners[3] = {p0, p1, p2};
  const NiPoint3 e0 = p1 - p0;
  const NiPoint3 e1 = p2 - p0;
  const NiPoint3 offset = p0 - b.m_kCenter;
  const NiPoint3 w = triangleVelocity - velocity;
  const NiPoint3 normal = e0.Cross(e1);
  // The offset, the edges and the motion in box coordinates, where a cross
  // axis Ai x Ek has two components of Ek (negated for a left-handed box).
  const NiPoint3* A = b.m_akAxis;
  const float* extent = b.m_afExtent;
  const float handed = A[0] * A[1].Cross(A[2]) < 0.0f ? -1.0f : 1.0f;
  float lo[3];
  float le[3][3];
  float lw[3];
  for (int i = 0; i < 3; ++i) {
    lo[i] = A[i] * offset;
    le[0][i] = A[i] * e0;
    le[1][i] = A[i] * e1;
    lw[i] = A[i] * w;
  }
  for (int i = 0; i < 3; ++i) le[2][i] = le[1][i] - le[0][i];
  float best = 0.0f;
  int recorded = -1;
  float side = 0.0f;
  int feature = 0;  // a vertex, or for a cross axis 3 + the edge's index
  // One axis: false when it separates over the whole interval; otherwise
  // a gap open at time 0 gives the time it closes, gap / closing speed.
  auto consider = [&](int index, const TriangleAxis& axis) {
    float gap;
    float closing;
    float axisSide;
    if (axis.m_fMin > axis.m_fRadius) {
      if (axis.Separates(time)) return false;
      gap = axis.m_fMin - axis.m_fRadius;
      closing = -axis.m_fSpeed;
      axisSide = 1.0f;
    } else if (axis.m_fMax < -axis.m_fRadius) {
      if (axis.Separates(time)) return false;
      gap = -(axis.m_fMax + axis.m_fRadius);
      closing = axis.m_fSpeed;
      axisSide = -1.0f;
    } else {
      return true;
    }
    if (!(gap > best * closing)) return true;
    best = gap / closing;
    recorded = index;
    side = axisSide;
    const float le0 = axis.m_afP[1] - axis.m_afP[0];
    const float le1 = axis.m_afP[2] - axis.m_afP[0];
    if (index < 4) {
      if (axisSide > 0.0f) {
        feature = (le0 > 0.0f && le1 >= 0.0f) ? 0 : (le1 <= le0 ? 2 : 1);
      } else {
        feature = (le0 <= 0.0f && le1 <= 0.0f) ? 0 : (le1 >= le0 ? 2 : 1);
      }
    } else {
      // Edge k has equal projections at its two ends; the third vertex is
      // the other one.
      const int edge = (index - 4) % 3;
      const int start = edge == 2 ? 1 : 0;
      const int third = edge == 0 ? 2 : (edge == 1 ? 1 : 0);
      const float edgeDistance = axisSide > 0.0f ? axis.m_afP[start] : -axis.m_afP[start];
      const float thirdDistance = axisSide > 0.0f ? axis.m_afP[third] : -axis.m_afP[third];
      feature = edgeDistance <= thirdDistance ? 3 + edge : third;
    }
    return true;
  };
  if (!consider(0, TriangleAxis(ProjectedRadius(b, normal), normal * offset, 0.0f, 0.0f, normal * w))) {
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!consider(1 + i, TriangleAxis(extent[i], lo[i], le[0][i], le[1][i], lw[i]))) return false;
  }
  // (Ai x Ek) · X = X[i2] Ek[i1] - X[i1] Ek[i2] in box coordinates.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int k = 0; k < 3; ++k) {
      const float c1 = handed * le[k][i1];
      const float c2 = -handed * le[k][i2];
      const float p = lo[i2] * c1 + lo[i1] * c2;
      const TriangleAxis axis(extent[i1] * std::fabs(c2) + extent[i2] * std::fabs(c1), p,
                              le[0][i2] * c1 + le[0][i1] * c2, le[1][i2] * c1 + le[1][i1] * c2,
                              lw[i2] * c1 + lw[i1] * c2);
      if (!consider(4 + i * 3 + k, axis)) return false;
    }
  }
  contactTime = best;
  const float t = best;
  const NiPoint3 centre = b.m_kCenter + velocity * t;
  if (recorded < 0) {
    point = ((p0 + p1 + p2) * (1.0f / 3.0f) + b.m_kCenter) * 0.5f;
  } else if (recorded == 0) {
    point = centre;
    for (int i = 0; i < 3; ++i)
      point += b.m_akAxis[i] * (side * Sign(normal * b.m_akAxis[i]) * b.m_afExtent[i]);
  } else if (recorded < 4) {
    point = corners[feature] + triangleVelocity * t;
  } else {
    const int i = (recorded - 4) / 3;
    const int edge = (recorded - 4) % 3;
    const NiPoint3 edges[3] = {e0, e1, e1 - e0};
    const NiPoint3 axis = b.m_akAxis[i].Cross(edges[edge]);
    NiPoint3 edgeOffset;
    for (int j = 0; j < 3; ++j) {
      if (j != i) edgeOffset += b.m_akAxis[j] * (side * Sign(axis * b.m_akAxis[j]) * b.m_afExtent[j]);
    }
    const NiPoint3 start = feature >= 3 ? corners[edge == 2 ? 1 : 0] : corners[feature];
    const NiPoint3 q = start + triangleVelocity * t - centre - edgeOffset;
    const float length = axis.SqrLength();
    const float m = length > 0.0f ? (q.Cross(edges[edge]) * axis) / length : 0.0f;
    point = centre + b.m_akAxis[i] * m + edgeOffset;
  }
  if (wantNormals) {
    NiPoint3 unit = normal;
    unit.Unitize();
    normalTriangle = unit;
    normalBox = -unit;
  }
  return true;
}
