#include "engine/collision/NiBoxIntersect.h"

#include <cmath>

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
