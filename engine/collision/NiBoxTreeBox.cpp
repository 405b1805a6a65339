#include "engine/collision/NiBoxTreeBox.h"

#include <cmath>
#include <utility>

#include "engine/collision/NiBoxTree.h"

namespace {

constexpr float kLargest = 3.4028235e38f;

float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// What the separating-axis routines need of a pair of moving boxes.
struct BoxPair {
  const NiOrientedBox& a;
  const NiOrientedBox& b;
  NiPoint3 velocityA;
  NiPoint3 velocityB;
  float time;
  NiPoint3 d;
  NiPoint3 w;
  float c[3][3];
  float absC[3][3];

  BoxPair(const NiBoxTreeBox& boxA, const NiBoxTreeBox& boxB) : a(boxA.m_kWorld), b(boxB.m_kWorld) {
    const NiBoxTree* ownerA = boxA.m_pkOwner;
    const NiBoxTree* ownerB = boxB.m_pkOwner;
    velocityA = ownerA != nullptr ? ownerA->GetVelocity() : NiPoint3::ZERO;
    velocityB = ownerB != nullptr ? ownerB->GetVelocity() : NiPoint3::ZERO;
    time = ownerA != nullptr ? ownerA->GetTime() : 0.0f;
    d = b.m_kCenter - a.m_kCenter;
    w = velocityB - velocityA;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        c[i][j] = a.m_akAxis[i] * b.m_akAxis[j];
        absC[i][j] = std::fabs(c[i][j]);
      }
    }
  }

  // Projection of `offset` and radius sum on axis number 1 to 15 (A's
  // axes, B's axes, then Ai x Bj with i outer).
  float Project(int axis, const NiPoint3& offset) const {
    if (axis <= 3) return a.m_akAxis[axis - 1] * offset;
    if (axis <= 6) return b.m_akAxis[axis - 4] * offset;
    const int i = (axis - 7) / 3;
    const int j = (axis - 7) % 3;
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    return c[i1][j] * (a.m_akAxis[i2] * offset) - c[i2][j] * (a.m_akAxis[i1] * offset);
  }
  float Radius(int axis) const {
    const float* ea = a.m_afExtent;
    const float* eb = b.m_afExtent;
    if (axis <= 3) {
      const int i = axis - 1;
      return std::fabs(ea[i]) + eb[0] * absC[i][0] + eb[1] * absC[i][1] + eb[2] * absC[i][2];
    }
    if (axis <= 6) {
      const int j = axis - 4;
      return std::fabs(eb[j]) + ea[0] * absC[0][j] + ea[1] * absC[1][j] + ea[2] * absC[2][j];
    }
    const int i = (axis - 7) / 3;
    const int j = (axis - 7) % 3;
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    const int k = (j + 1) % 3;
    const int l = (j + 2) % 3;
    return ea[i1] * absC[i2][j] + ea[i2] * absC[i1][j] + eb[k] * absC[i][l] + eb[l] * absC[i][k];
  }
};

}  // namespace

void NiBoxTreeBox::UpdateWorld(const NiPlacement& placement) {
  m_kWorld.m_kCenter = placement.m_Translate + placement.m_fScale * (placement.m_Rotate * m_kModel.m_kCenter);
  for (int i = 0; i < 3; ++i) {
    m_kWorld.m_akAxis[i] = placement.m_Rotate * m_kModel.m_akAxis[i];
    m_kWorld.m_afExtent[i] = placement.m_fScale * m_kModel.m_afExtent[i];
  }
}

int NiBoxTreeBox::TestMoving(const NiBoxTreeBox& boxA, const NiBoxTreeBox& boxB) {
  // The common case is a pair that one of the first axes separates, so the
  // axis products and projections are taken as the axes need them, each
  // once, with the same arithmetic as BoxPair's Project and Radius.
  const NiOrientedBox& a = boxA.m_kWorld;
  const NiOrientedBox& b = boxB.m_kWorld;
  const NiBoxTree* ownerA = boxA.m_pkOwner;
  const NiBoxTree* ownerB = boxB.m_pkOwner;
  const NiPoint3 velocityA = ownerA != nullptr ? ownerA->GetVelocity() : NiPoint3::ZERO;
  const NiPoint3 velocityB = ownerB != nullptr ? ownerB->GetVelocity() : NiPoint3::ZERO;
  const float interval = ownerA != nullptr ? ownerA->GetTime() : 0.0f;
  const NiPoint3 d = b.m_kCenter - a.m_kCenter;
  const NiPoint3 w = velocityB - velocityA;
  const NiPoint3 end = d + interval * w;
  const float* ea = a.m_afExtent;
  const float* eb = b.m_afExtent;
  const auto apart = [](float r, float p0, float p1) { return (p0 > r && p1 > r) || (p0 < -r && p1 < -r); };

  float c[3][3];
  float absC[3][3];
  float pa0[3];
  float pa1[3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      c[i][j] = a.m_akAxis[i] * b.m_akAxis[j];
      absC[i][j] = std::fabs(c[i][j]);
    }
    pa0[i] = a.m_akAxis[i] * d;
    pa1[i] = a.m_akAxis[i] * end;
    const float r = std::fabs(ea[i]) + eb[0] * absC[i][0] + eb[1] * absC[i][1] + eb[2] * absC[i][2];
    if (apart(r, pa0[i], pa1[i])) return 0;
  }
  for (int j = 0; j < 3; ++j) {
    const float r = std::fabs(eb[j]) + ea[0] * absC[0][j] + ea[1] * absC[1][j] + ea[2] * absC[2][j];
    if (apart(r, b.m_akAxis[j] * d, b.m_akAxis[j] * end)) return 0;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int k = (j + 1) % 3;
      const int l = (j + 2) % 3;
      const float r = ea[i1] * absC[i2][j] + ea[i2] * absC[i1][j] + eb[k] * absC[i][l] + eb[l] * absC[i][k];
      const float p0 = c[i1][j] * pa0[i2] - c[i2][j] * pa0[i1];
      const float p1 = c[i1][j] * pa1[i2] - c[i2][j] * pa1[i1];
      if (apart(r, p0, p1)) return 0;
    }
  }
  // Axes across the relative motion, on which it projects to 0.
  const NiPoint3 e = w.Cross(d);
  float wa[3];
  float wb[3];
  for (int i = 0; i < 3; ++i) {
    wa[i] = w * a.m_akAxis[i];
    wb[i] = w * b.m_akAxis[i];
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    float r = a.m_afExtent[i1] * std::fabs(wa[i2]) + a.m_afExtent[i2] * std::fabs(wa[i1]);
    for (int j = 0; j < 3; ++j) r += b.m_afExtent[j] * std::fabs(wa[i2] * c[i1][j] - wa[i1] * c[i2][j]);
    if (r < std::fabs(a.m_akAxis[i] * e)) return 0;
  }
  for (int j = 0; j < 3; ++j) {
    const int j1 = (j + 1) % 3;
    const int j2 = (j + 2) % 3;
    float r = b.m_afExtent[j1] * std::fabs(wb[j2]) + b.m_afExtent[j2] * std::fabs(wb[j1]);
    for (int i = 0; i < 3; ++i) r += a.m_afExtent[i] * std::fabs(wb[j2] * c[i][j1] - wb[j1] * c[i][j2]);
    if (r < std::fabs(b.m_akAxis[j] * e)) return 0;
  }
  return 1;
}

int NiBoxTreeBox::FindMoving(const NiBoxTreeBox& boxA, const NiBoxTreeBox& boxB, float& time,
                             NiPoint3& point) {
  const BoxPair pair(boxA, boxB);
  const float interval = pair.time;
  const NiPoint3 end = pair.d + interval * pair.w;
  float first = 0.0f;
  int firstAxis = 0;
  float side = 0.0f;
  for (int axis = 1; axis <= 15; ++axis) {
    const float r = pair.Radius(axis);
    const float p0 = pair.Project(axis, pair.d);
    const float p1 = pair.Project(axis, end);
    if (p0 > r) {
      if (p1 > r) return 0;
      const float t = interval * (r - p0) / (p1 - p0);
      if (t > first) {
        first = t;
        firstAxis = axis;
        side = 1.0f;
      }
    } else if (p0 < -r) {
      if (p1 < -r) return 0;
      const float t = interval * (-r - p0) / (p1 - p0);
      if (t > first) {
        first = t;
        firstAxis = axis;
        side = -1.0f;
      }
    }
  }
  time = first;
  const NiOrientedBox& a = pair.a;
  const NiOrientedBox& b = pair.b;
  const float* ea = a.m_afExtent;
  const float* eb = b.m_afExtent;
  if (firstAxis == 0) {
    point = (a.m_kCenter + b.m_kCenter) * 0.5f;
  } else if (firstAxis <= 3) {
    // A vertex, edge middle or face centre of B facing A.
    const int k = firstAxis - 1;
    point = b.m_kCenter + first * pair.velocityB;
    for (int j = 0; j < 3; ++j) point += (-side * eb[j] * Sign(pair.c[k][j])) * b.m_akAxis[j];
  } else if (firstAxis <= 6) {
    const int k = firstAxis - 4;
    point = a.m_kCenter + first * pair.velocityA;
    for (int i = 0; i < 3; ++i) point += (side * ea[i] * Sign(pair.c[i][k])) * a.m_akAxis[i];
  } else {
    // On A's edge along Ai that faces B, nearest to B's edge along Bj.
    const int i = (firstAxis - 7) / 3;
    const int j = (firstAxis - 7) % 3;
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    const int j1 = (j + 1) % 3;
    const int j2 = (j + 2) % 3;
    const auto& c = pair.c;
    const float sA1 = -side * ea[i1] * Sign(c[i2][j]);
    const float sA2 = side * ea[i2] * Sign(c[i1][j]);
    const float sB1 = -side * eb[j1] * Sign(c[i][j2]);
    const float sB2 = side * eb[j2] * Sign(c[i][j1]);
    const float f = 1.0f - c[i][j] * c[i][j];
    float x = 0.0f;
    if (std::fabs(f) > 1e-6f) {
      const NiPoint3 offset = pair.d + first * pair.w;
      x = (a.m_akAxis[i] * offset - c[i][j] * (b.m_akAxis[j] * offset) +
           c[i][j] * (sA1 * c[i1][j] + sA2 * c[i2][j]) + sB1 * c[i][j1] + sB2 * c[i][j2]) /
          f;
    }
    point = a.m_kCenter + first * pair.velocityA + sA1 * a.m_akAxis[i1] + sA2 * a.m_akAxis[i2] +
            x * a.m_akAxis[i];
  }
  return 1;
}

int NiBoxTreeBox::TestRay(const NiPoint3& origin, const NiPoint3& direction) const {
  float tmin = -kLargest;
  float tmax = kLargest;
  const NiPoint3 toCenter = m_kWorld.m_kCenter - origin;
  for (int i = 0; i < 3; ++i) {
    const float h = std::fabs(m_kWorld.m_afExtent[i]);
    const float f = m_kWorld.m_akAxis[i] * direction;
    const float g = m_kWorld.m_akAxis[i] * toCenter;
    if (std::fabs(f) > 1e-7f) {
      float t1 = (g - h) / f;
      float t2 = (g + h) / f;
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > tmin) tmin = t1;
      if (t2 < tmax) tmax = t2;
      if (tmax < tmin || tmax < 0.0f) return 0;
    } else if (h < std::fabs(g)) {
      return 0;
    }
  }
  return 1;
}

void NiBoxTreeBox::NormalAt(const NiPoint3& point, NiPoint3& normal) const {
  NiPoint3 extents(m_kWorld.m_afExtent[0], m_kWorld.m_afExtent[1], m_kWorld.m_afExtent[2]);
  extents.Unitize();
  for (int i = 0; i < 3; ++i) {
    if (extents[i] <= 0.0001f) {
      normal = m_kWorld.m_akAxis[i];
      return;
    }
  }
  const NiPoint3 d = point - m_kWorld.m_kCenter;
  NiPoint3 sum = NiPoint3::ZERO;
  for (int i = 0; i < 3; ++i) {
    const float e = m_kWorld.m_afExtent[i];
    sum += m_kWorld.m_akAxis[i] * ((m_kWorld.m_akAxis[i] * d) / (e * e));
  }
  sum.Unitize();
  normal = sum;
}
