#include "engine/collision/NiHalfSpaceIntersect.h"

#include <cmath>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"

namespace {

struct Plane {
  NiPoint3 n;
  float d;
  float Distance(const NiPoint3& x) const { return n * x - d; }
};

Plane PlaneOf(NiBoundingVolume& halfSpace) {
  const NiPlane& plane = static_cast<NiHalfSpaceBV&>(halfSpace).GetPlane();
  return {plane.m_kNormal, plane.m_fConstant};
}

// Whether a feature at signed distance s0 with radius r reaches the solid
// within the interval, approaching at rate w.
bool Reaches(float s0, float r, float w, float time) {
  if (s0 >= -r) return true;
  return w > 0.0f && s0 + w * time >= -r;
}

void WriteNormals(bool wantNormals, const NiPoint3& n, NiPoint3& normalHalfSpace, NiPoint3& normalOther) {
  if (!wantNormals) return;
  normalHalfSpace = -n;
  normalOther = n;
}

// A sphere of centre c and radius r moving at vO against the plane.
bool FindSphere(float time, const Plane& plane, float w, const NiPoint3& c, float r, const NiPoint3& vO,
                float& contactTime, NiPoint3& point, bool wantNormals, NiPoint3& normalHalfSpace,
                NiPoint3& normalOther) {
  const float s0 = plane.Distance(c);
  if (s0 >= -r) {
    contactTime = 0.0f;
    point = c - plane.n * s0;
  } else if (w > 0.0f && s0 + w * time >= -r) {
    const float t = -(s0 + r) / w;
    contactTime = t;
    point = c + vO * t + plane.n * r;
  } else {
    return false;
  }
  WriteNormals(wantNormals, plane.n, normalHalfSpace, normalOther);
  return true;
}

}  // namespace

bool NiHalfSpaceIntersect::TestHalfSpaceSphere(float time, NiBoundingVolume& halfSpace,
                                               const NiPoint3& velocity, NiBoundingVolume& sphere,
                                               const NiPoint3& otherVelocity) {
  const Plane plane = PlaneOf(halfSpace);
  const auto& s = static_cast<NiSphereBV&>(sphere);
  return Reaches(plane.Distance(s.GetCenter()), s.GetRadius(), plane.n * (otherVelocity - velocity), time);
}

bool NiHalfSpaceIntersect::TestHalfSpaceBox(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                            NiBoundingVolume& box, const NiPoint3& otherVelocity) {
  const Plane plane = PlaneOf(halfSpace);
  const auto& b = static_cast<NiBoxBV&>(box);
  float radius = 0.0f;
  for (int k = 0; k < 3; ++k) radius += std::fabs(plane.n * b.GetAxis(k)) * b.GetExtent(k);
  return Reaches(plane.Distance(b.GetCenter()), radius, plane.n * (otherVelocity - velocity), time);
}

bool NiHalfSpaceIntersect::TestHalfSpaceCapsule(float time, NiBoundingVolume& halfSpace,
                                                const NiPoint3& velocity, NiBoundingVolume& capsule,
                                                const NiPoint3& otherVelocity) {
  const Plane plane = PlaneOf(halfSpace);
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const float r = c.GetRadius();
  const float s0 = plane.Distance(c.GetSegment().m_kOrigin);
  const float s1 = s0 + plane.n * c.GetSegment().m_kDirection;
  const float w = plane.n * (otherVelocity - velocity);
  return Reaches(s0, r, w, time) || Reaches(s1, r, w, time);
}

bool NiHalfSpaceIntersect::TestHalfSpaceHalfSpace(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                  NiBoundingVolume& b, const NiPoint3& velocityB) {
  const Plane pa = PlaneOf(a);
  const Plane pb = PlaneOf(b);
  if (pa.n * pb.n > -0.999999f) return true;
  if (pa.d <= -pb.d) return true;
  const float w = pa.n * (velocityB - velocityA);
  return w > 0.0f && pa.d <= w * time - pb.d;
}

bool NiHalfSpaceIntersect::TestHalfSpaceTri(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                            const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                            const NiPoint3& triangleVelocity) {
  const Plane plane = PlaneOf(halfSpace);
  const float s[3] = {plane.Distance(p0), plane.Distance(p1), plane.Distance(p2)};
  if (s[0] >= 0.0f || s[1] >= 0.0f || s[2] >= 0.0f) return true;
  const float w = plane.n * (triangleVelocity - velocity);
  if (!(w > 0.0f)) return false;
  const float reach = -w * time;
  return s[0] >= reach || s[1] >= reach || s[2] >= reach;
}

bool NiHalfSpaceIntersect::FindHalfSpaceSphere(float time, NiBoundingVolume& halfSpace,
                                               const NiPoint3& velocity, NiBoundingVolume& sphere,
                                               const NiPoint3& otherVelocity, float& contactTime,
                                               NiPoint3& point, bool wantNormals, NiPoint3& normalHalfSpace,
                                               NiPoint3& normalOther) {
  const Plane plane = PlaneOf(halfSpace);
  const auto& s = static_cast<NiSphereBV&>(sphere);
  return FindSphere(time, plane, plane.n * (otherVelocity - velocity), s.GetCenter(), s.GetRadius(),
                    otherVelocity, contactTime, point, wantNormals, normalHalfSpace, normalOther);
}

bool NiHalfSpaceIntersect::FindHalfSpaceBox(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                            NiBoundingVolume& box, const NiPoint3& otherVelocity,
                                            float& contactTime, NiPoint3& point, bool wantNormals,
                                            NiPoint3& normalHalfSpace, NiPoint3& normalOther) {
  const Plane plane = PlaneOf(halfSpace);
  const auto& b = static_cast<NiBoxBV&>(box);
  float g[3];
  float radius = 0.0f;
  for (int k = 0; k < 3; ++k) {
    g[k] = (plane.n * b.GetAxis(k)) * b.GetExtent(k);
    radius += std::fabs(g[k]);
  }
  const float s0 = plane.Distance(b.GetCenter());
  if (s0 >= -radius) {
    contactTime = 0.0f;
    point = b.GetCenter() - plane.n * s0;
    WriteNormals(wantNormals, plane.n, normalHalfSpace, normalOther);
    return true;
  }
  const float w = plane.n * (otherVelocity - velocity);
  if (!(w > 0.0f) || s0 + w * time < -radius) return false;
  const float t = -(s0 + radius) / w;
  NiPoint3 lead = b.GetCenter() + otherVelocity * t;
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(g[k]) > 0.001f) lead += b.GetAxis(k) * (g[k] > 0.0f ? b.GetExtent(k) : -b.GetExtent(k));
  }
  contactTime = t;
  point = lead;
  if (wantNormals) {
    normalHalfSpace = -plane.n;
    normalOther = lead - b.GetCenter();
  }
  return true;
}

bool NiHalfSpaceIntersect::FindHalfSpaceCapsule(float time, NiBoundingVolume& halfSpace,
                                                const NiPoint3& velocity, NiBoundingVolume& capsule,
                                                const NiPoint3& otherVelocity, float& contactTime,
                                                NiPoint3& point, bool wantNormals, NiPoint3& normalHalfSpace,
                                                NiPoint3& normalOther) {
  const Plane plane = PlaneOf(halfSpace);
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const NiPoint3& q0 = c.GetSegment().m_kOrigin;
  const NiPoint3& e = c.GetSegment().m_kDirection;
  const float r = c.GetRadius();
  const float s0 = plane.Distance(q0);
  const float s1 = plane.Distance(q0 + e);
  const float w = plane.n * (otherVelocity - velocity);
  if ((s0 < 0.0f && 0.0f < s1) || (s0 > 0.0f && 0.0f > s1)) {
    contactTime = 0.0f;
    point = q0 + e * (s0 / (s0 - s1));
    WriteNormals(wantNormals, plane.n, normalHalfSpace, normalOther);
    return true;
  }
  if (s0 >= -r) {
    const NiPoint3 centre = s1 >= -r ? q0 + e * 0.5f : q0;
    return FindSphere(time, plane, w, centre, r, otherVelocity, contactTime, point, wantNormals,
                      normalHalfSpace, normalOther);
  }
  if (s1 >= -r) {
    return FindSphere(time, plane, w, q0 + e, r, otherVelocity, contactTime, point, wantNormals,
                      normalHalfSpace, normalOther);
  }
  if (!(w > 0.0f) || (s0 + w * time < -r && s1 + w * time < -r)) return false;
  float t;
  NiPoint3 lead;
  if (s0 > s1 + 1e-6f) {
    t = -(s0 + r) / w;
    lead = q0;
  } else if (s1 > s0 + 1e-6f) {
    t = -(s1 + r) / w;
    lead = q0 + e;
  } else {
    t = -(s1 + r) / w;
    lead = q0 + e * 0.5f;
  }
  contactTime = t;
  point = lead + otherVelocity * t + plane.n * r;
  WriteNormals(wantNormals, plane.n, normalHalfSpace, normalOther);
  return true;
}

bool NiHalfSpaceIntersect::FindHalfSpaceHalfSpace(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                  NiBoundingVolume& b, const NiPoint3& velocityB,
                                                  float& contactTime, NiPoint3& point, bool wantNormals,
                                                  NiPoint3& normalA, NiPoint3& normalB) {
  const Plane pa = PlaneOf(a);
  const Plane pb = PlaneOf(b);
  const float c = pa.n * pb.n;
  if (c > -0.999999f) {
    contactTime = 0.0f;
    const float denominator = 1.0f - c * c;
    if (denominator > 0.0f) {
      const float k = 1.0f / denominator;
      point = pa.n * (k * (pa.d - pb.d * c)) + pb.n * (k * (pb.d - pa.d * c));
    } else {
      // Parallel planes facing the same way: the point of plane A nearest
      // the origin.
      point = pa.n * pa.d;
    }
    if (wantNormals) {
      normalA = -pa.n;
      normalB = -pb.n;
    }
    return true;
  }
  if (pa.d <= -pb.d) {
    contactTime = 0.0f;
    point = pa.n * (pa.d - pb.d);
  } else {
    const float w = pa.n * (velocityB - velocityA);
    if (!(w > 0.0f) || !(pa.d <= w * time - pb.d)) return false;
    const float t = (pa.d + pb.d) / w;
    contactTime = t;
    point = pa.n * pa.d + velocityA * t;
  }
  if (wantNormals) {
    normalA = pb.n;
    normalB = pa.n;
  }
  return true;
}

bool NiHalfSpaceIntersect::FindHalfSpaceTri(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                            const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                            const NiPoint3& triangleVelocity, float& contactTime,
                                            NiPoint3& point, bool wantNormals, NiPoint3& normalHalfSpace,
                                            NiPoint3& normalTriangle) {
  const Plane plane = PlaneOf(halfSpace);
  const NiPoint3* corners[3] = {&p0, &p1, &p2};
  const float s[3] = {plane.Distance(p0), plane.Distance(p1), plane.Distance(p2)};
  for (int i = 0; i < 3; ++i) {
    if (s[i] >= 0.0f) {
      contactTime = 0.0f;
      point = *corners[i];
      WriteNormals(wantNormals, plane.n, normalHalfSpace, normalTriangle);
      return true;
    }
  }
  const float w = plane.n * (triangleVelocity - velocity);
  if (!(w > 0.0f)) return false;
  const float reach = -w * time;
  if (s[0] < reach && s[1] < reach && s[2] < reach) return false;
  int lead;
  if (s[1] <= s[0]) {
    lead = s[2] > s[0] ? 2 : 0;
  } else {
    lead = s[2] > s[1] ? 2 : 1;
  }
  const float t = -s[lead] / w;
  contactTime = t;
  point = *corners[lead] + triangleVelocity * t;
  WriteNormals(wantNormals, plane.n, normalHalfSpace, normalTriangle);
  return true;
}
