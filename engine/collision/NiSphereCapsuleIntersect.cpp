#include "engine/collision/NiSphereCapsuleIntersect.h"

#include <algorithm>
#include <cmath>

#include "engine/collision/NiCapsuleBV.h"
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
  const NiPoint3 normal = triangle.m_kEdge1.Cross(triangle.m_kEdge0);
  const float height = normal * c.GetCenter() - normal * p0;
  if (normal.SqrLength() * bound * bound < height * height) {
    const NiPoint3 n = Unit(normal);
    const float k = n * w;
    NiPoint3 nearPoint;
    if (n * p0 < n * c.GetCenter()) {
      if (k >= 0.0f) return false;
      nearPoint = c.GetCenter() - n * bound;
    } else {
      if (k <= 0.0f) return false;
      nearPoint = c.GetCenter() + n * bound;
    }
    const float plane = n * p0;
    if (n * nearPoint > plane + 0.001f && n * (nearPoint + w * time) > plane + 0.001f) return false;
  }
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
