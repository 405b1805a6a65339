#include "engine/collision/NiRayTests.h"

#include <cmath>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSqrDistance.h"
#include "engine/collision/NiUnionBV.h"

namespace {

bool Miss(NiPick::Record& record) {
  record.m_fDistance = -1.0f;
  return false;
}

bool HitAtOrigin(const NiPoint3& origin, const NiPoint3& direction, NiPick::Record& record) {
  record.m_bInside = true;
  record.m_kIntersect = origin;
  record.m_fDistance = 0.0f;
  record.m_kNormal = direction;
  return true;
}

NiPoint3 Unit(const NiPoint3& vector) {
  NiPoint3 unit = vector;
  unit.Unitize();
  return unit;
}

}  // namespace

bool RayPlane(const NiPoint3& origin, const NiPoint3& direction, float constant, const NiPoint3& normal,
              NiPick::Record& record) {
  record.m_bInside = normal * origin - constant <= 0.0f;
  const float q = direction * normal;
  if (q == 0.0f) return Miss(record);
  const float t = (constant - normal * origin) / q;
  if (!(t >= 0.0f)) return Miss(record);
  record.m_kIntersect = origin + direction * t;
  record.m_fDistance = t;
  record.m_kNormal = direction;
  return true;
}

bool RaySphere(const NiPoint3& origin, const NiPoint3& direction, const NiPoint3& center, float radius,
               NiPick::Record& record) {
  if (radius * radius > (center - origin).SqrLength()) return HitAtOrigin(origin, direction, record);
  record.m_bInside = false;
  const NiPoint3 k = origin - center;
  const float b = direction * k;
  const float c = k.SqrLength() - radius * radius;
  if (c > 0.0f && b > 0.0f) return Miss(record);
  const float disc = b * b - c;
  if (!(disc >= 0.0f)) return Miss(record);
  float t = -b - std::sqrt(disc);
  if (t < 0.0f) t = 0.0f;
  record.m_kIntersect = origin + direction * t;
  record.m_kNormal = Unit(record.m_kIntersect - center);
  record.m_fDistance = t;
  return true;
}

bool RaySphereBV(const NiPoint3& origin, const NiPoint3& direction, const NiSphereBV& volume,
                 NiPick::Record& record) {
  return RaySphere(origin, Unit(direction), volume.GetCenter(), volume.GetRadius(), record);
}

bool RayHalfSpaceBV(const NiPoint3& origin, const NiPoint3& direction, const NiHalfSpaceBV& volume,
                    NiPick::Record& record) {
  const NiPoint3 unit = Unit(direction);
  const NiPlane& plane = volume.GetPlane();
  if (!RayPlane(origin, unit, -plane.m_fConstant, -plane.m_kNormal, record)) return false;
  if (record.m_bInside) {
    record.m_kIntersect = origin;
    record.m_fDistance = 0.0f;
  }
  record.m_kNormal = unit;
  return true;
}

bool RayBoxBV(const NiPoint3& origin, const NiPoint3& direction, const NiBoxBV& volume,
              NiPick::Record& record) {
  const NiPoint3 unit = Unit(direction);
  const NiPoint3& center = volume.GetCenter();
  bool entryFound = false;
  bool exitFound = false;
  float entry = 0.0f;
  float exit = 0.0f;
  NiPoint3 entryPoint;
  NiPoint3 entryNormal;
  int inside = 0;
  NiPick::Record face;
  for (int f = 0; f < 6; ++f) {
    const int axis = f % 3;
    const float sign = f < 3 ? 1.0f : -1.0f;
    const NiPoint3 normal = volume.GetAxis(axis) * sign;
    const NiPoint3 point = center + normal * volume.GetExtent(axis);
    const bool hit = RayPlane(origin, unit, normal * point, normal, face);
    if (face.m_bInside) ++inside;
    if (!hit) {
      if (!face.m_bInside) return Miss(record);
      continue;
    }
    if (!face.m_bInside) {
      if (!entryFound || face.m_fDistance > entry) {
        entry = face.m_fDistance;
        entryPoint = face.m_kIntersect;
        entryNormal = normal;
        entryFound = true;
      }
    } else if (!exitFound || face.m_fDistance < exit) {
      exit = face.m_fDistance;
      exitFound = true;
    }
  }
  if (inside == 6) return HitAtOrigin(origin, unit, record);
  record.m_bInside = false;
  if (entryFound && exitFound && exit >= entry) {
    record.m_fDistance = entry;
    record.m_kIntersect = entryPoint;
    record.m_kNormal = entryNormal;
    return true;
  }
  return Miss(record);
}

bool RayCapsuleBV(const NiPoint3& origin, const NiPoint3& direction, const NiCapsuleBV& volume,
                  NiPick::Record& record) {
  const NiPoint3 unit = Unit(direction);
  const NiLineSegment& segment = volume.GetSegment();
  const float radius = volume.GetRadius();
  float r = 0.0f;
  if (SqrDistPointSegment(origin, segment, r) < radius * radius) return HitAtOrigin(origin, unit, record);
  record.m_bInside = false;

  const NiPoint3& a = segment.m_kOrigin;
  const NiPoint3& e = segment.m_kDirection;
  const NiPoint3 m = origin - a;
  const float ee = e.SqrLength();
  const float de = unit * e;
  const float me = m * e;
  const float qa = unit.SqrLength() * ee - de * de;
  const float qb = ee * (m * unit) - de * me;
  const float qc = ee * (m.SqrLength() - radius * radius) - me * me;
  bool tryEnds = false;
  if (std::fabs(qa) < 0.0000001f) {
    if (qc > 0.0f) return Miss(record);
    tryEnds = true;
  } else {
    const float disc = qb * qb - qa * qc;
    if (!(disc >= 0.0f)) return Miss(record);
    const float t = (-qb - std::sqrt(disc)) / qa;
    const float s = me + de * t;
    // A crossing behind the origin or beyond the segment leaves the end
    // spheres to decide.
    if (t < 0.0f || s < 0.0f || s > ee) {
      tryEnds = true;
    } else {
      const NiPoint3 point = origin + unit * t;
      record.m_kIntersect = point;
      record.m_kNormal = Unit(point - (a + e * (s / ee)));
      record.m_fDistance = t;
      return true;
    }
  }
  if (!tryEnds) return Miss(record);
  NiPick::Record first;
  NiPick::Record second;
  const bool hitFirst = RaySphere(origin, unit, a, radius, first) && first.m_fDistance >= 0.0f;
  const bool hitSecond = RaySphere(origin, unit, a + e, radius, second);
  const NiPick::Record* best = nullptr;
  if (hitFirst) best = &first;
  if (hitSecond && (best == nullptr || second.m_fDistance < best->m_fDistance)) best = &second;
  if (best == nullptr) return Miss(record);
  record.m_kIntersect = best->m_kIntersect;
  record.m_kNormal = best->m_kNormal;
  record.m_fDistance = best->m_fDistance;
  record.m_bInside = best->m_bInside;
  return true;
}

bool RayUnionBV(const NiPoint3& origin, const NiPoint3& direction, const NiUnionBV& volume,
                NiPick::Record& record) {
  bool found = false;
  NiPick::Record best;
  for (std::uint32_t i = 0; i < volume.GetSize(); ++i) {
    NiPick::Record child;
    if (!RayVolume(origin, direction, *volume.GetBoundingVolume(i), child)) continue;
    if (!found || child.m_fDistance < best.m_fDistance) {
      best.m_kIntersect = child.m_kIntersect;
      best.m_kNormal = child.m_kNormal;
      best.m_fDistance = child.m_fDistance;
      best.m_bInside = child.m_bInside;
      found = true;
    }
  }
  if (!found) return Miss(record);
  record.m_kIntersect = best.m_kIntersect;
  record.m_kNormal = best.m_kNormal;
  record.m_fDistance = best.m_fDistance;
  record.m_bInside = best.m_bInside;
  return true;
}

bool RayVolume(const NiPoint3& origin, const NiPoint3& direction, const NiBoundingVolume& volume,
               NiPick::Record& record) {
  switch (volume.Type()) {
    case NiBoundingVolume::SPHERE_BV:
      return RaySphereBV(origin, direction, static_cast<const NiSphereBV&>(volume), record);
    case NiBoundingVolume::BOX_BV:
      return RayBoxBV(origin, direction, static_cast<const NiBoxBV&>(volume), record);
    case NiBoundingVolume::CAPSULE_BV:
      return RayCapsuleBV(origin, direction, static_cast<const NiCapsuleBV&>(volume), record);
    case NiBoundingVolume::UNION_BV:
      return RayUnionBV(origin, direction, static_cast<const NiUnionBV&>(volume), record);
    case NiBoundingVolume::HALFSPACE_BV:
      return RayHalfSpaceBV(origin, direction, static_cast<const NiHalfSpaceBV&>(volume), record);
    default:
      return false;
  }
}

bool IntersectRayTriangle(const NiPoint3& origin, const NiPoint3& direction, const NiPoint3& v0,
                          const NiPoint3& v1, const NiPoint3& v2, bool frontOnly, NiPoint3& point, float& t,
                          float& u, float& v) {
  const NiPoint3 e1 = v1 - v0;
  const NiPoint3 e2 = v2 - v0;
  const NiPoint3 p = direction.Cross(e2);
  const float det = e1 * p;
  const NiPoint3 q = origin - v0;
  float uu;
  float vv;
  float tt;
  if (det >= 1e-5f) {
    uu = q * p;
    if (uu < 0.0f || uu > det) return false;
    const NiPoint3 qe = q.Cross(e1);
    vv = direction * qe;
    if (vv < 0.0f || uu + vv > det) return false;
    tt = e2 * qe;
    if (tt < 0.0f) return false;
  } else if (det <= -1e-5f && !frontOnly) {
    uu = q * p;
    if (uu > 0.0f || uu < det) return false;
    const NiPoint3 qe = q.Cross(e1);
    vv = direction * qe;
    if (vv > 0.0f || uu + vv < det) return false;
    tt = e2 * qe;
    if (tt > 0.0f) return false;
  } else {
    return false;
  }
  const float inv = 1.0f / det;
  t = tt * inv;
  u = uu * inv;
  v = vv * inv;
  point = origin + direction * t;
  return true;
}
