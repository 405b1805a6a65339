#include "engine/collision/NiContactTimeFinder.h"

NiContactTimeFinder::NiContactTimeFinder(float maximumTime, float step, float tolerance,
                                         std::int32_t maximumIterations)
    : m_fMaximumTime(maximumTime),
      m_fStep(step),
      m_fInverseStep(1.0f / step),
      m_fTolerance(tolerance),
      m_iMaximumIterations(maximumIterations) {}

NiContactTimeFinder::Result NiContactTimeFinder::FindContactTime(const NiPoint3& velocityA,
                                                                 const NiPoint3& velocityB) {
  auto finish = [&](Result result, float time) {
    m_eResult = result;
    m_fContactTime = time;
    if (result != NO_CONTACT) ComputeContact(velocityA, velocityB);
    return result;
  };
  float d = Distance(velocityA, velocityB, 0.0f);
  if (d <= -m_fTolerance) return finish(OVERLAPPING, 0.0f);
  if (d <= 1.1920929e-7f) return finish(CONTACT, 0.0f);
  if (velocityA == velocityB) return finish(NO_CONTACT, kNoTime);
  // A slope that is not a number counts as negative.
  float slope = (d - Distance(velocityA, velocityB, -m_fStep)) * m_fInverseStep;
  if (slope >= 0.0f) return finish(NO_CONTACT, kNoTime);
  const float atEnd = Distance(velocityA, velocityB, m_fMaximumTime);
  if (atEnd > 0.0f) {
    const float slopeAtEnd =
        (atEnd - Distance(velocityA, velocityB, m_fMaximumTime - m_fStep)) * m_fInverseStep;
    if (slopeAtEnd < 0.0f) return finish(NO_CONTACT, kNoTime);
  }
  float t = 0.0f;
  for (std::int32_t i = 0; i < m_iMaximumIterations; ++i) {
    t -= d / slope;
    if (t > m_fMaximumTime) return finish(NO_CONTACT, kNoTime);
    d = Distance(velocityA, velocityB, t);
    if (d <= m_fTolerance) return finish(CONTACT, t);
    slope = (d - Distance(velocityA, velocityB, t - m_fStep)) * m_fInverseStep;
    if (slope >= 0.0f) return finish(NO_CONTACT, kNoTime);
  }
  return finish(CONTACT, t);
}
