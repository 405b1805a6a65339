#include "engine/collision/NiTriangleContact.h"

#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiBoxTreeLeaf.h"

namespace {
constexpr float kLargest = 3.4028235e38f;

NiPoint3 OwnerVelocity(const NiBoxTreeLeaf& leaf) {
  const NiBoxTree* owner = leaf.GetBox().m_pkOwner;
  return owner != nullptr ? owner->GetVelocity() : NiPoint3::ZERO;
}
}  // namespace

bool ComputeBarycentric(const NiPoint3& v0, const NiPoint3& v1, const NiPoint3& v2, const NiPoint3& x,
                        float weights[3]) {
  const NiPoint3 e0 = v0 - v2;
  const NiPoint3 e1 = v1 - v2;
  const NiPoint3 offset = x - v2;
  const float e00 = e0 * e0;
  const float e11 = e1 * e1;
  const float e01 = e0 * e1;
  const float det = e11 * e00 - e01 * e01;
  if (!(det > 0.0f)) return false;
  const float d0 = e0 * offset;
  const float d1 = e1 * offset;
  weights[0] = (e11 * d0 - e01 * d1) / det;
  weights[1] = (e00 * d1 - e01 * d0) / det;
  weights[2] = 1.0f - weights[0] - weights[1];
  return true;
}

bool ClipMovingSegmentToPlane(float time, const NiPoint3& normal, float constant, const NiPoint3& velocity,
                              const NiPoint3& p0, const NiPoint3& p1, float& time1, NiPoint3& point1,
                              float& time2, NiPoint3& point2) {
  const NiPoint3 sweep = time * velocity;
  const float c00 = normal * p0 - constant;
  const float c10 = normal * p1 - constant;
  const float c0T = normal * (p0 + sweep) - constant;
  const float c1T = normal * (p1 + sweep) - constant;
  int found = 0;
  float times[2] = {0.0f, 0.0f};
  NiPoint3 points[2];
  auto add = [&](float t, const NiPoint3& p) {
    times[found] = t;
    points[found] = p;
    ++found;
  };
  auto whole = [&](float t1, const NiPoint3& q1, float t2, const NiPoint3& q2) {
    time1 = t1;
    point1 = q1;
    time2 = t2;
    point2 = q2;
    return true;
  };
  // Side at time 0.
  if (c00 * c10 <= 0.0f) {
    if (c00 == 0.0f && c10 == 0.0f) return whole(0.0f, p0, 0.0f, p1);
    const float s = c00 / (c00 - c10);
    add(0.0f, (1.0f - s) * p0 + s * p1);
  }
  // Path of P0.
  if (found < 2 && c00 * c0T <= 0.0f) {
    if (c00 == 0.0f && c0T == 0.0f) return whole(0.0f, p0, time, p0 + sweep);
    const float w = time * c00 / (c00 - c0T);
    add(w, p0 + w * velocity);
  }
  // Path of P1.
  if (found < 2 && c10 * c1T <= 0.0f) {
    if (c10 == 0.0f && c1T == 0.0f) return whole(0.0f, p1, time, p1 + sweep);
    const float w = time * c10 / (c10 - c1T);
    add(w, p1 + w * velocity);
  }
  // Side at time T.
  if (found < 2 && c0T * c1T <= 0.0f) {
    if (c0T == 0.0f && c1T == 0.0f) return whole(time, p0 + sweep, time, p1 + sweep);
    const float s = c0T / (c0T - c1T);
    add(time, (1.0f - s) * p0 + s * p1 + sweep);
  }
  if (found == 0) return false;
  if (found == 1) add(times[0], points[0]);
  if (times[1] < times[0]) return whole(times[1], points[1], times[0], points[0]);
  return whole(times[0], points[0], times[1], points[1]);
}

bool FindEdgeAgainstTriangle(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3* const fixed[3],
                             const NiPoint3& normal, float constant, const NiPoint3& velocity, float time,
                             float& best, NiPoint3& point) {
  float t1 = 0.0f;
  float t2 = 0.0f;
  NiPoint3 q1;
  NiPoint3 q2;
  if (!ClipMovingSegmentToPlane(time, normal, constant, velocity, p0, p1, t1, q1, t2, q2)) return false;
  float b1[3];
  float b2[3];
  if (!ComputeBarycentric(*fixed[0], *fixed[1], *fixed[2], q1, b1)) return false;
  if (!ComputeBarycentric(*fixed[0], *fixed[1], *fixed[2], q2, b2)) return false;
  float contactTime = t1;
  NiPoint3 contactPoint = q1;
  for (int k = 0; k < 3; ++k) {
    if (!(b1[k] < 0.0f)) continue;
    // Walk from Q1 towards Q2 until weight k reaches 0.
    if (b2[k] < 0.0f) return false;
    const float h = b1[k] / (b1[k] - b2[k]);
    for (int other = 0; other < 3; ++other) {
      if (other != k && (1.0f - h) * b1[other] + h * b2[other] < 0.0f) return false;
    }
    contactTime = t1 + h * (t2 - t1);
    contactPoint = (1.0f - h) * q1 + h * q2;
    break;
  }
  if (contactTime < best) {
    best = contactTime;
    point = contactPoint;
  }
  return true;
}

bool FindEdgesAgainstTriangle(const NiPoint3* const moving[3], const NiPoint3* const fixed[3],
                              const NiPoint3& velocity, float time, float& best, NiPoint3& point) {
  const NiPoint3 normal = (*fixed[1] - *fixed[0]).Cross(*fixed[2] - *fixed[0]);
  const float constant = normal * *fixed[0];
  const int edges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  bool found = false;
  for (const auto& edge : edges) {
    if (FindEdgeAgainstTriangle(*moving[edge[0]], *moving[edge[1]], fixed, normal, constant, velocity, time,
                                best, point)) {
      found = true;
    }
  }
  return found;
}

bool FindMovingTriangleContact(const NiBoxTreeLeaf& a, const NiBoxTreeLeaf& b, float& time, NiPoint3& point) {
  const NiPoint3* const* triangleA = a.GetTriangle();
  const NiPoint3* const* triangleB = b.GetTriangle();
  if (triangleA[0] == nullptr || triangleB[0] == nullptr) return false;
  const NiBoxTree* owner = a.GetBox().m_pkOwner;
  const float interval = owner != nullptr ? owner->GetTime() : 0.0f;
  const NiPoint3 velocityA = OwnerVelocity(a);
  const NiPoint3 velocityB = OwnerVelocity(b);
  float timeA = kLargest;
  float timeB = kLargest;
  NiPoint3 pointA;
  NiPoint3 pointB;
  const bool foundA =
      FindEdgesAgainstTriangle(triangleA, triangleB, velocityA - velocityB, interval, timeA, pointA);
  const bool foundB =
      FindEdgesAgainstTriangle(triangleB, triangleA, velocityB - velocityA, interval, timeB, pointB);
  // Each sweep's point is in its fixed triangle's frame at time 0.
  if (foundA && (!foundB || timeB >= timeA)) {
    time = timeA;
    point = pointA + timeA * velocityB;
    return true;
  }
  if (foundB) {
    time = timeB;
    point = pointB + timeB * velocityA;
    return true;
  }
  return false;
}
