#pragma once
// The search for the first contact time of two moving shapes that have no
// closed form: a Newton iteration on a signed, normalised distance with
// backward-difference slopes, guarded by tests that reject pairs that
// cannot meet within [0, maximum time]. A derived evaluator gives the
// distance at a trial time (0 touching, negative overlapping) and computes
// the contact point and normal once a time is found.
#include <cstdint>

#include "engine/math/NiPoint3.h"
#include "engine/system/NiMemObject.h"

class NiContactTimeFinder : public NiMemObject {
 public:
  enum Result : std::uint32_t {
    NOT_SEARCHED = 0,
    NO_CONTACT = 1,
    CONTACT = 2,
    OVERLAPPING = 3,
  };
  static constexpr float kNoTime = 3.4028235e38f;

  NiContactTimeFinder(float maximumTime, float step, float tolerance, std::int32_t maximumIterations);
  virtual ~NiContactTimeFinder() = default;

  virtual Result Find(const NiPoint3& velocityA, const NiPoint3& velocityB) {
    return FindContactTime(velocityA, velocityB);
  }
  virtual Result FindContactTime(const NiPoint3& velocityA, const NiPoint3& velocityB);

  Result GetResult() const { return m_eResult; }
  float GetContactTime() const { return m_fContactTime; }
  const NiPoint3& GetContactPoint() const { return m_kContactPoint; }
  const NiPoint3& GetContactNormal() const { return m_kContactNormal; }

 protected:
  // 0 when the shapes, each moved by t times its velocity, just touch.
  virtual float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) = 0;
  // The contact point and normal from the result and the contact time.
  virtual void ComputeContact(const NiPoint3& velocityA, const NiPoint3& velocityB) = 0;

  float m_fMaximumTime;
  float m_fStep;
  float m_fInverseStep;
  float m_fTolerance;
  std::int32_t m_iMaximumIterations;
  Result m_eResult = NOT_SEARCHED;
  float m_fContactTime = kNoTime;
  NiPoint3 m_kContactPoint{kNoTime, kNoTime, kNoTime};
  NiPoint3 m_kContactNormal{kNoTime, kNoTime, kNoTime};
};
