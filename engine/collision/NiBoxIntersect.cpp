#include "engine/collision/NiBoxIntersect.h"

#include <cmath>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiBoxDistance.h"
#include "engine/collision/NiSphereBV.h"

bool NiBoxIntersect::TestBoxSphere(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                                   NiBoundingVolume& sphere, const NiPoint3& sphereVelocity) {
  const NiOrientedBox& b = static_cast<NiBoxBV&>(box).GetBox();
  const auto& s = static_cast<NiSphereBV&>(sphere);
  const NiPoint3 d = s.GetCenter() - b.m_kCenter;
  bool inside = true;
  for (int i = 0; i < 3; ++i) inside = inside && std::fabs(d * b.m_akAxis[i]) <= b.m_afExtent[i];
  if (inside) return true;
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
