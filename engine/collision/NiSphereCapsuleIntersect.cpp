#include "engine/collision/NiSphereCapsuleIntersect.h"

#include <algorithm>
#include <cmath>

#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiContactTimeFinder.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSqrDistance.h"

namespace {

NiPoint3 Unit(NiPoint3 v) {
  v.Unitize();
  return v;
}

// The relative motion of two spheres: v = vB - vA, D = cB - cA, a = |v|^2,
// c = |D|^2, b = v . D and the radius sum R.
struct SpherePair {
  SpherePair(NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b, const NiPoint3& velocityB)
      : m_kA(static_cast<NiSphereBV&>(a)),
        m_kB(static_cast<NiSphereBV&>(b)),
        m_kV(velocityB - velocityA),
        m_kD(m_kB.GetCenter() - m_kA.GetCenter()),
        m_fA(m_kV.SqrLength()),
        m_fB(m_kV * m_kD),
        m_fC(m_kD.SqrLength()),
        m_fR(m_kA.GetRadius() + m_kB.GetRadius()) {}

  const NiSphereBV& m_kA;
  const NiSphereBV& m_kB;
  NiPoint3 m_kV;
  NiPoint3 m_kD;
  float m_fA;
  float m_fB;
  float m_fC;
  float m_fR;
};

// The search parameters of every find here.
constexpr float kStep = 0.001f;
constexpr float kTolerance = 0.0001f;
constexpr std::int32_t kIterations = 32;

// Whether a sphere of `radius` around `centre`, moving at w relative to the
// triangle, stays wholly on one side of the triangle's plane over the
// interval (beyond a margin of 0.001).
bool PlaneRejects(const NiEdgeTriangle& triangle, const NiPoint3& centre, float radius, const NiPoint3& w,
                  float time) {
  const NiPoint3 normal = triangle.m_kEdge1.Cross(triangle.m_kEdge0);
  const float height = normal * centre - normal * triangle.m_kOrigin;
  if (!(normal.SqrLength() * radius * radius < height * height)) return false;
  const NiPoint3 n = Unit(normal);
  const float k = n * w;
  NiPoint3 nearPoint;
  if (n * triangle.m_kOrigin < n * centre) {
    if (k >= 0.0f) return true;
    nearPoint = centre - n * radius;
  } else {
    if (k <= 0.0f) return true;
    nearPoint = centre + n * radius;
  }
  const float plane = n * triangle.m_kOrigin;
  return n * nearPoint > plane + 0.001f && n * (nearPoint + w * time) > plane + 0.001f;
}

// A sphere or capsule against a triangle: the distance is measured by
// `measure` (shape moved by t vA, triangle by t vB) and the contact lies
// on the triangle.
class TriangleEvaluator : public NiContactTimeFinder {
 public:
  TriangleEvaluator(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, float radius, float time)
      : NiContactTimeFinder(time, kStep, kTolerance, kIterations),
        m_kTriangle(NiEdgeTriangle::FromCorners(p0, p1, p2)),
        m_fInverseRadius(1.0f / (radius * radius)) {}

 protected:
  void ComputeContact(const NiPoint3&, const NiPoint3& velocityB) override {
    m_kContactPoint = m_kTriangle.m_kOrigin + m_kTriangle.m_kEdge0 * m_fS + m_kTriangle.m_kEdge1 * m_fT;
    if (m_eResult == CONTACT) m_kContactPoint += velocityB * m_fContactTime;
    NiPoint3 normal;
    m_kContactNormal = -m_kTriangle.UnitNormal(normal);
  }
  NiEdgeTriangle Moved(const NiPoint3& velocity, float t) const {
    return NiEdgeTriangle(m_kTriangle.m_kOrigin + velocity * t, m_kTriangle.m_kEdge0, m_kTriangle.m_kEdge1);
  }

  NiEdgeTriangle m_kTriangle;
  float m_fInverseRadius;
  float m_fS = kNoTime;
  float m_fT = kNoTime;
};

class SphereTriEvaluator : public TriangleEvaluator {
 public:
  SphereTriEvaluator(const NiSphereBV& sphere, const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                     float time)
      : TriangleEvaluator(p0, p1, p2, sphere.GetRadius(), time), m_kSphere(sphere) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    return SqrDistPointTriangle(m_kSphere.GetCenter() + velocityA * t, Moved(velocityB, t), m_fS, m_fT) *
               m_fInverseRadius -
           1.0f;
  }

 private:
  const NiSphereBV& m_kSphere;
};

class CapsuleTriEvaluator : public TriangleEvaluator {
 public:
  CapsuleTriEvaluator(const NiCapsuleBV& capsule, const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                      float time)
      : TriangleEvaluator(p0, p1, p2, capsule.GetRadius(), time), m_kCapsule(capsule) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    const NiLineSegment& segment = m_kCapsule.GetSegment();
    float r = 0.0f;
    return SqrDistSegmentTriangle(NiLineSegment(segment.m_kOrigin + velocityA * t, segment.m_kDirection),
                                  Moved(velocityB, t), r, m_fS, m_fT) *
               m_fInverseRadius -
           1.0f;
  }

 private:
  const NiCapsuleBV& m_kCapsule;
};

// The contact of two rounded shapes from their closest points pA and pB
// (at time 0) and the radius of A.
void RoundedContact(NiContactTimeFinder::Result result, float time, NiPoint3 pA, NiPoint3 pB, float radiusA,
                    const NiPoint3& velocityA, const NiPoint3& velocityB, NiPoint3& point, NiPoint3& normal) {
  if (result == NiContactTimeFinder::CONTACT) {
    pA += velocityA * time;
    pB += velocityB * time;
    normal = Unit(pB - pA);
    point = pA + normal * radiusA;
    return;
  }
  point = (pA + pB) * 0.5f;
  normal = pA == pB ? NiPoint3::UNIT_Z : Unit(pB - pA);
}

class CapsuleSphereEvaluator : public NiContactTimeFinder {
 public:
  CapsuleSphereEvaluator(const NiCapsuleBV& capsule, const NiSphereBV& sphere, float time)
      : NiContactTimeFinder(time, kStep, kTolerance, kIterations),
        m_kCapsule(capsule),
        m_kSphere(sphere),
        m_fInverseRadius(1.0f / ((capsule.GetRadius() + sphere.GetRadius()) *
                                 (capsule.GetRadius() + sphere.GetRadius()))) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    const NiLineSegment& segment = m_kCapsule.GetSegment();
    return SqrDistPointSegment(m_kSphere.GetCenter() + velocityB * t,
                               NiLineSegment(segment.m_kOrigin + velocityA * t, segment.m_kDirection), m_fR) *
               m_fInverseRadius -
           1.0f;
  }
  void ComputeContact(const NiPoint3& velocityA, const NiPoint3& velocityB) override {
    RoundedContact(m_eResult, m_fContactTime, m_kCapsule.GetSegment().PointAt(m_fR), m_kSphere.GetCenter(),
                   m_kCapsule.GetRadius(), velocityA, velocityB, m_kContactPoint, m_kContactNormal);
  }

 private:
  const NiCapsuleBV& m_kCapsule;
  const NiSphereBV& m_kSphere;
  float m_fInverseRadius;
  float m_fR = kNoTime;
};

class CapsuleCapsuleEvaluator : public NiContactTimeFinder {
 public:
  CapsuleCapsuleEvaluator(const NiCapsuleBV& a, const NiCapsuleBV& b, float time)
      : NiContactTimeFinder(time, kStep, kTolerance, kIterations),
        m_kA(a),
        m_kB(b),
        m_fInverseRadius(1.0f / ((a.GetRadius() + b.GetRadius()) * (a.GetRadius() + b.GetRadius()))) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    const NiLineSegment& a = m_kA.GetSegment();
    const NiLineSegment& b = m_kB.GetSegment();
    return SqrDistSegmentSegment(NiLineSegment(a.m_kOrigin + velocityA * t, a.m_kDirection),
                                 NiLineSegment(b.m_kOrigin + velocityB * t, b.m_kDirection), m_fRA, m_fRB) *
               m_fInverseRadius -
           1.0f;
  }
  void ComputeContact(const NiPoint3& velocityA, const NiPoint3& velocityB) override {
    RoundedContact(m_eResult, m_fContactTime, m_kA.GetSegment().PointAt(m_fRA),
                   m_kB.GetSegment().PointAt(m_fRB), m_kA.GetRadius(), velocityA, velocityB, m_kContactPoint,
                   m_kContactNormal);
  }

 private:
  const NiCapsuleBV& m_kA;
  const NiCapsuleBV& m_kB;
  float m_fInverseRadius;
  float m_fRA = kNoTime;
  float m_fRB = kNoTime;
};

// Runs the search and writes a find's outputs: the time in every case;
// the point and the normals (the first shape's the contact normal, the
// second's its negation) on contact.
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

// A shape already touching the triangle at time 0 at triangle parameters
// (s, t): the point on the triangle, its normal for the triangle.
void RestingOnTriangle(const NiEdgeTriangle& triangle, float s, float t, NiPoint3& point, bool wantNormals,
                       NiPoint3& normalShape, NiPoint3& normalTriangle) {
  point = triangle.m_kOrigin + triangle.m_kEdge0 * s + triangle.m_kEdge1 * t;
  if (wantNormals) {
    triangle.UnitNormal(normalTriangle);
    normalShape = -normalTriangle;
  }
}

}  // namespace

bool NiSphereCapsuleIntersect::TestSphereSphere(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                NiBoundingVolume& b, const NiPoint3& velocityB) {
  const SpherePair pair(a, velocityA, b, velocityB);
  const float qa = pair.m_fA;
  const float qc = pair.m_fC;
  const float r = pair.m_fR;
  const float qb = pair.m_fB;
  if (qa == 0.0f || qb > 0.0f) return r * r >= qc;
  if (-qb <= qa * time) return qa * r * r >= qa * qc - qb * qb;
  return r * r >= qc + time * (qa * time + 2.0f * qb);
}

bool NiSphereCapsuleIntersect::FindSphereSphere(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                NiBoundingVolume& b, const NiPoint3& velocityB,
                                                float& contactTime, NiPoint3& point, bool wantNormals,
                                                NiPoint3& normalA, NiPoint3& normalB) {
  const SpherePair pair(a, velocityA, b, velocityB);
  const NiSphereBV& sa = pair.m_kA;
  const NiSphereBV& sb = pair.m_kB;
  const NiPoint3& v = pair.m_kV;
  const NiPoint3& d = pair.m_kD;
  const float qa = pair.m_fA;
  const float qc = pair.m_fC;
  const float r = pair.m_fR;
  const float qb = pair.m_fB;
  if (qa > 0.0f && qb <= 0.0f) {
    if (-qb > qa * time && r * r + 0.00001f < qc + time * (qa * time + 2.0f * qb)) return false;
    const float u = qc - r * r;
    const float q = qb * qb - qa * u;
    if (!(q >= 0.0f)) return false;
    if (u <= 0.0f) {
      contactTime = 0.0f;
      point = (sa.GetCenter() + sb.GetCenter()) * 0.5f;
      if (wantNormals) normalA = qc > 1.1920929e-7f ? Unit(d) : NiPoint3::UNIT_X;
    } else {
      const float t = std::clamp(-(qb + std::sqrt(q)) / qa, 0.0f, time);
      const NiPoint3 dt = d + v * t;
      contactTime = t;
      point = sa.GetCenter() + velocityA * t + dt * (sa.GetRadius() / r);
      if (wantNormals) normalA = Unit(dt);
    }
    if (wantNormals) normalB = -normalA;
    return true;
  }
  if (r * r < qc) return false;
  const NiPoint3 n = Unit(d);
  contactTime = 0.0f;
  point = velocityA.SqrLength() < velocityB.SqrLength() ? sa.GetCenter() + n * sa.GetRadius()
                                                        : sb.GetCenter() - n * sb.GetRadius();
  normalA = n;
  normalB = -n;
  return true;
}

bool NiSphereCapsuleIntersect::TestSphereTri(float time, NiBoundingVolume& sphere, const NiPoint3& velocity,
                                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                             const NiPoint3& triangleVelocity) {
  const auto& s = static_cast<NiSphereBV&>(sphere);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  const NiPoint3 w = velocity - triangleVelocity;
  float r = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  const float distance =
      w == NiPoint3::ZERO ? SqrDistPointTriangle(s.GetCenter(), triangle, u, v)
                          : SqrDistSegmentTriangle(NiLineSegment(s.GetCenter(), w * time), triangle, r, u, v);
  return distance <= s.GetRadius() * s.GetRadius();
}

bool NiSphereCapsuleIntersect::TestCapsuleSphere(float time, NiBoundingVolume& capsule,
                                                 const NiPoint3& velocity, NiBoundingVolume& sphere,
                                                 const NiPoint3& sphereVelocity) {
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const auto& s = static_cast<NiSphereBV&>(sphere);
  const NiPoint3 w = sphereVelocity - velocity;
  float r0 = 0.0f;
  float r1 = 0.0f;
  const float distance = w == NiPoint3::ZERO ? SqrDistPointSegment(s.GetCenter(), c.GetSegment(), r0)
                                             : SqrDistSegmentSegment(NiLineSegment(s.GetCenter(), w * time),
                                                                     c.GetSegment(), r0, r1);
  const float reach = c.GetRadius() + s.GetRadius();
  return reach * reach >= distance;
}

bool NiSphereCapsuleIntersect::TestCapsuleCapsule(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                  NiBoundingVolume& b, const NiPoint3& velocityB) {
  const auto& ca = static_cast<NiCapsuleBV&>(a);
  const auto& cb = static_cast<NiCapsuleBV&>(b);
  const NiPoint3 w = velocityB - velocityA;
  float r = 0.0f;
  float s = 0.0f;
  float t = 0.0f;
  const float distance =
      w == NiPoint3::ZERO
          ? SqrDistSegmentSegment(ca.GetSegment(), cb.GetSegment(), s, t)
          : SqrDistSegmentParallelogram(
                ca.GetSegment(),
                NiEdgeParallelogram(cb.GetSegment().m_kOrigin, cb.GetSegment().m_kDirection, w * time), r, s,
                t);
  const float reach = ca.GetRadius() + cb.GetRadius();
  return reach * reach >= distance;
}

bool NiSphereCapsuleIntersect::TestCapsuleTri(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                                              const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                              const NiPoint3& triangleVelocity) {
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  const NiPoint3 w = velocity - triangleVelocity;
  // The plane test of the capsule's bounding sphere.
  const float bound = std::max(c.GetExtent(), c.GetRadius());
  if (PlaneRejects(triangle, c.GetCenter(), bound, w, time)) return false;
  float r = 0.0f;
  float s = 0.0f;
  float t = 0.0f;
  float u = 0.0f;
  const float distance =
      w == NiPoint3::ZERO
          ? SqrDistSegmentTriangle(c.GetSegment(), triangle, r, s, t)
          : SqrDistTriangleParallelogram(
                triangle,
                NiEdgeParallelogram(c.GetSegment().m_kOrigin, c.GetSegment().m_kDirection, w * time), s, t, r,
                u);
  return distance <= c.GetRadius() * c.GetRadius();
}

bool NiSphereCapsuleIntersect::FindSphereTri(float time, NiBoundingVolume& sphere, const NiPoint3& velocity,
                                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                             const NiPoint3& triangleVelocity, float& contactTime,
                                             NiPoint3& point, bool wantNormals, NiPoint3& normalSphere,
                                             NiPoint3& normalTriangle) {
  const auto& s = static_cast<NiSphereBV&>(sphere);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  float ps = 0.0f;
  float pt = 0.0f;
  const float distance = SqrDistPointTriangle(s.GetCenter(), triangle, ps, pt);
  if (distance - s.GetRadius() * s.GetRadius() <= 0.0f) {
    contactTime = 0.0f;
    RestingOnTriangle(triangle, ps, pt, point, wantNormals, normalSphere, normalTriangle);
    return true;
  }
  const NiPoint3 w = velocity - triangleVelocity;
  if (w.SqrLength() * time <= 0.00001f) return false;
  if (PlaneRejects(triangle, s.GetCenter(), s.GetRadius(), w, time)) return false;
  SphereTriEvaluator finder(s, p0, p1, p2, time);
  return Search(finder, velocity, triangleVelocity, contactTime, point, wantNormals, normalSphere,
                normalTriangle);
}

bool NiSphereCapsuleIntersect::FindCapsuleSphere(float time, NiBoundingVolume& capsule,
                                                 const NiPoint3& velocity, NiBoundingVolume& sphere,
                                                 const NiPoint3& sphereVelocity, float& contactTime,
                                                 NiPoint3& point, bool wantNormals, NiPoint3& normalCapsule,
                                                 NiPoint3& normalSphere) {
  CapsuleSphereEvaluator finder(static_cast<NiCapsuleBV&>(capsule), static_cast<NiSphereBV&>(sphere), time);
  return Search(finder, velocity, sphereVelocity, contactTime, point, wantNormals, normalCapsule,
                normalSphere);
}

bool NiSphereCapsuleIntersect::FindCapsuleCapsule(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                  NiBoundingVolume& b, const NiPoint3& velocityB,
                                                  float& contactTime, NiPoint3& point, bool wantNormals,
                                                  NiPoint3& normalA, NiPoint3& normalB) {
  CapsuleCapsuleEvaluator finder(static_cast<NiCapsuleBV&>(a), static_cast<NiCapsuleBV&>(b), time);
  return Search(finder, velocityA, velocityB, contactTime, point, wantNormals, normalA, normalB);
}

bool NiSphereCapsuleIntersect::FindCapsuleTri(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                                              const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                              const NiPoint3& triangleVelocity, float& contactTime,
                                              NiPoint3& point, bool wantNormals, NiPoint3& normalCapsule,
                                              NiPoint3& normalTriangle) {
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  float r = 0.0f;
  float ps = 0.0f;
  float pt = 0.0f;
  const float distance = SqrDistSegmentTriangle(c.GetSegment(), triangle, r, ps, pt);
  if (distance - c.GetRadius() * c.GetRadius() <= 0.0f) {
    contactTime = 0.0f;
    RestingOnTriangle(triangle, ps, pt, point, wantNormals, normalCapsule, normalTriangle);
    return true;
  }
  const NiPoint3 w = velocity - triangleVelocity;
  if (w.SqrLength() * time <= 0.00001f) return false;
  if (PlaneRejects(triangle, c.GetCenter(), std::max(c.GetExtent(), c.GetRadius()), w, time)) return false;
  CapsuleTriEvaluator finder(c, p0, p1, p2, time);
  return Search(finder, velocity, triangleVelocity, contactTime, point, wantNormals, normalCapsule,
                normalTriangle);
}
