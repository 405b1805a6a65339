#include "engine/collision/NiMovingTrianglePair.h"

#include <cmath>
#include <utility>

const float NiMovingTrianglePair::ms_fEpsilon = 1e-5f;

namespace {
constexpr float kThird = 0.33333334f;
}  // namespace

void NiMovingTrianglePair::Init(const NiPoint3* a0, const NiPoint3* a1, const NiPoint3* a2,
                                const NiPoint3* velocityA, const NiPoint3* b0, const NiPoint3* b1,
                                const NiPoint3* b2, const NiPoint3* velocityB) {
  m_apkA[0] = a0;
  m_apkA[1] = a1;
  m_apkA[2] = a2;
  m_apkB[0] = b0;
  m_apkB[1] = b1;
  m_apkB[2] = b2;
  m_pkVelocityA = velocityA;
  m_pkVelocityB = velocityB;
  m_kW = *velocityB - *velocityA;
  m_kD = *b0 - *a0;
  m_akE[0] = *a1 - *a0;
  m_akE[1] = *a2 - *a0;
  m_akE[2] = m_akE[1] - m_akE[0];
  m_akF[0] = *b1 - *b0;
  m_akF[1] = *b2 - *b0;
  m_akF[2] = m_akF[1] - m_akF[0];
  m_kN0 = m_akE[0].Cross(m_akE[1]);
  m_kN1 = m_akF[0].Cross(m_akF[1]);
  m_fN0N0 = m_kN0 * m_kN0;
  m_fN1N1 = m_kN1 * m_kN1;
  m_kN0xN1 = m_kN0.Cross(m_kN1);
  m_fCrossSqr = m_kN0xN1 * m_kN0xN1;
  m_uiAxis = 0;
  m_fFirst = 0.0f;
}

void NiMovingTrianglePair::MinMax3(float x, float y, float z, float& minimum, float& maximum) {
  minimum = x;
  maximum = x;
  if (y < minimum) minimum = y;
  if (y > maximum) maximum = y;
  if (z < minimum) minimum = z;
  if (z > maximum) maximum = z;
}

void NiMovingTrianglePair::SortWithIndices3(const float values[3], float sorted[3], int indices[3]) {
  int order[3] = {0, 1, 2};
  // A stable sort of three: equal values keep their order.
  if (values[order[1]] < values[order[0]]) std::swap(order[0], order[1]);
  if (values[order[2]] < values[order[1]]) {
    std::swap(order[1], order[2]);
    if (values[order[1]] < values[order[0]]) std::swap(order[0], order[1]);
  }
  for (int i = 0; i < 3; ++i) {
    sorted[i] = values[order[i]];
    indices[i] = order[i];
  }
}

bool NiMovingTrianglePair::TestAxis(float a0, float a1, float b0, float b1, float speed) const {
  if (a1 < b0) return !(a1 < b0 + speed * m_fTime);
  if (a0 > b1) return !(a0 > b1 + speed * m_fTime);
  return true;
}

bool NiMovingTrianglePair::FindAxis(std::uint32_t number, const float a[3], const float b[3], float speed) {
  float as[3];
  float bs[3];
  int ia[3];
  int ib[3];
  SortWithIndices3(a, as, ia);
  SortWithIndices3(b, bs, ib);
  float t = 0.0f;
  if (as[2] < bs[0]) {
    if (as[2] < bs[0] + speed * m_fTime) return false;
    t = (as[2] - bs[0]) / speed;
  } else if (as[0] > bs[2]) {
    if (as[0] > bs[2] + speed * m_fTime) return false;
    t = (as[0] - bs[2]) / speed;
  } else {
    return true;
  }
  if (t > m_fFirst) {
    m_fFirst = t;
    m_uiAxis = number;
    for (int i = 0; i < 3; ++i) {
      m_afA[i] = as[i];
      m_aiA[i] = ia[i];
      m_afB[i] = bs[i];
      m_aiB[i] = ib[i];
    }
  }
  return true;
}

void NiMovingTrianglePair::Project(Axis kind, const NiPoint3& axis, int indexA, int indexB, float a[3],
                                   float b[3], float& speed) const {
  const float ld = axis * m_kD;
  speed = axis * m_kW;
  switch (kind) {
    case Axis::N0:
      a[0] = a[1] = a[2] = 0.0f;
      b[0] = ld;
      b[1] = ld + axis * m_akF[0];
      b[2] = ld + axis * m_akF[1];
      return;
    case Axis::N1:
      a[0] = 0.0f;
      a[1] = axis * m_akE[0];
      a[2] = axis * m_akE[1];
      b[0] = b[1] = b[2] = ld;
      return;
    case Axis::EdgeCross: {
      // The axis is perpendicular to A's edge `indexA` and B's edge
      // `indexB`, so two of each side's values coincide.
      a[0] = 0.0f;
      if (indexA == 0) {
        a[1] = 0.0f;
        a[2] = axis * m_akE[1];
      } else if (indexA == 1) {
        a[1] = axis * m_akE[0];
        a[2] = 0.0f;
      } else {
        a[1] = a[2] = axis * m_akE[0];
      }
      b[0] = ld;
      if (indexB == 0) {
        b[1] = ld;
        b[2] = ld + axis * m_akF[1];
      } else if (indexB == 1) {
        b[1] = ld + axis * m_akF[0];
        b[2] = ld;
      } else {
        b[1] = b[2] = ld + axis * m_akF[0];
      }
      return;
    }
    case Axis::N1Cross:
      a[0] = 0.0f;
      a[1] = axis * m_akE[0];
      a[2] = axis * m_akE[1];
      b[0] = ld;
      b[1] = indexB == 0 ? ld : ld - m_fN1N1;
      b[2] = indexB == 1 ? ld : (indexB == 0 ? ld + m_fN1N1 : ld - m_fN1N1);
      return;
    case Axis::N0Cross:
      a[0] = 0.0f;
      a[1] = indexA == 0 ? 0.0f : -m_fN0N0;
      a[2] = indexA == 1 ? 0.0f : (indexA == 0 ? m_fN0N0 : -m_fN0N0);
      b[0] = ld;
      b[1] = ld + axis * m_akF[0];
      b[2] = ld + axis * m_akF[1];
      return;
  }
}

bool NiMovingTrianglePair::RunAxis(bool find, std::uint32_t number, Axis kind, const NiPoint3& axis,
                                   int indexA, int indexB) {
  float a[3];
  float b[3];
  float speed = 0.0f;
  Project(kind, axis, indexA, indexB, a, b, speed);
  if (find) return FindAxis(number, a, b, speed);
  float a0;
  float a1;
  float b0;
  float b1;
  MinMax3(a[0], a[1], a[2], a0, a1);
  MinMax3(b[0], b[1], b[2], b0, b1);
  return TestAxis(a0, a1, b0, b1, speed);
}

bool NiMovingTrianglePair::RunAxes(bool find) {
  if (!RunAxis(find, 1, Axis::N0, m_kN0, 0, 0)) return false;
  if (!RunAxis(find, 2, Axis::N1, m_kN1, 0, 0)) return false;
  if (m_fCrossSqr > ms_fEpsilon) {
    std::uint32_t number = 4;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j, number <<= 1) {
        if (!RunAxis(find, number, Axis::EdgeCross, m_akE[i].Cross(m_akF[j]), i, j)) return false;
      }
    }
    return true;
  }
  // Parallel planes: the configuration moves to the time the planes meet.
  const float approach = m_kN0 * m_kW;
  if (std::fabs(approach) > ms_fEpsilon) {
    const float t = -(m_kN0 * m_kD) / approach;
    m_kD += t * m_kW;
    m_kW = NiPoint3::ZERO;
  }
  for (int j = 0; j < 3; ++j) {
    if (!RunAxis(find, 16384u << j, Axis::N1Cross, m_kN1.Cross(m_akF[j]), 0, j)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!RunAxis(find, 2048u << i, Axis::N0Cross, m_kN0.Cross(m_akE[i]), i, 0)) return false;
  }
  return true;
}

bool NiMovingTrianglePair::Test(float time) {
  m_fTime = time;
  return RunAxes(false);
}

bool NiMovingTrianglePair::Find(float time, float& contactTime, NiPoint3& point, bool wantNormals,
                                NiPoint3& normalA, NiPoint3& normalB) {
  m_fTime = time;
  m_fFirst = 0.0f;
  m_uiAxis = 0;
  if (!RunAxes(true)) return false;
  ComputeContact();
  contactTime = m_fFirst;
  point = m_kPoint;
  if (wantNormals) {
    normalA = m_kN0;
    normalA.Unitize();
    normalB = m_kN1;
    normalB.Unitize();
  }
  return true;
}

void NiMovingTrianglePair::ComputeContact() {
  if (m_uiAxis == 0) {
    // Already overlapping at time 0: the centroid of the smaller triangle.
    if (m_fN0N0 > m_fN1N1) {
      m_kPoint = (*m_apkB[0] + *m_apkB[1] + *m_apkB[2]) * kThird;
    } else {
      m_kPoint = (*m_apkA[0] + *m_apkA[1] + *m_apkA[2]) * kThird;
    }
    return;
  }
  const float* a = m_afA;
  const float* b = m_afB;
  const int* ia = m_aiA;
  const int* ib = m_aiB;
  if (a[2] < b[0]) {
    if (a[2] > a[1]) {
      m_kPoint = PointA(ia[2]);
    } else if (a[0] < a[1]) {
      if (b[0] < b[1]) {
        m_kPoint = PointB(ib[0]);
      } else if (b[2] > b[1]) {
        m_kPoint = EdgeEdgeContact(ia[1], ia[2], ib[0], ib[1]);
      } else {
        m_kPoint = EdgeFaceContact(ia[1], ia[2]);
      }
    } else if (b[0] < b[1]) {
      m_kPoint = PointB(ib[0]);
    } else if (b[2] > b[1]) {
      m_kPoint = FaceEdgeContact(ib[0], ib[1]);
    } else {
      m_kPoint = FaceFaceContact();
    }
    return;
  }
  if (a[0] < a[1]) {
    m_kPoint = PointA(ia[0]);
  } else if (a[1] < a[2]) {
    if (b[2] > b[1]) {
      m_kPoint = PointB(ib[2]);
    } else if (b[0] < b[1]) {
      m_kPoint = EdgeEdgeContact(ia[0], ia[1], ib[1], ib[2]);
    } else {
      m_kPoint = EdgeFaceContact(ia[0], ia[1]);
    }
  } else if (b[2] > b[1]) {
    m_kPoint = PointB(ib[2]);
  } else if (b[0] < b[1]) {
    m_kPoint = FaceEdgeContact(ib[1], ib[2]);
  } else {
    m_kPoint = FaceFaceContact();
  }
}

NiPoint3 NiMovingTrianglePair::EdgeEdgeContact(int au, int av, int bu, int bv) const {
  const float t = m_fFirst;
  const NiPoint3& pu = *m_apkA[au];
  const NiPoint3& pv = *m_apkA[av];
  const NiPoint3 direction = pv - pu;
  const float e = m_kN1 * direction;
  if (std::fabs(e) > ms_fEpsilon) {
    const float s = (m_kN1 * (*m_apkB[bu] + t * m_kW - pu)) / e;
    return PointA(au) + s * direction;
  }
  const float g0 = direction * (*m_apkB[bu] + t * m_kW - pu);
  const float g1 = direction * (*m_apkB[bv] + t * m_kW - pv);
  if (g1 >= g0) return g0 >= 0.0f ? PointB(bu) : PointA(au);
  return g1 >= 0.0f ? PointB(bv) : PointA(au);
}

NiPoint3 NiMovingTrianglePair::EdgeFaceContact(int au, int av) const {
  const float t = m_fFirst;
  const NiPoint3 b0 = *m_apkB[0] + t * m_kW;
  auto inside = [&](const NiPoint3& x) {
    const NiPoint3 q = x - b0;
    const float alpha = m_kN1 * q.Cross(m_akF[1]);
    const float beta = m_kN1 * m_akF[0].Cross(q);
    return alpha >= 0.0f && beta >= 0.0f && alpha + beta <= m_fN1N1;
  };
  if (inside(*m_apkA[au])) return PointA(au);
  if (inside(*m_apkA[av])) return PointA(av);
  const float r = m_kN0 * (*m_apkA[av] - b0);
  for (int k = 0; k < 2; ++k) {
    const float nf = m_kN0 * m_akF[k];
    if ((nf > ms_fEpsilon && r >= 0.0f && r <= nf) || (nf < -ms_fEpsilon && r >= nf && r <= 0.0f)) {
      return PointB(0) + (r / nf) * m_akF[k];
    }
  }
  return PointB(0);
}

NiPoint3 NiMovingTrianglePair::FaceEdgeContact(int bu, int bv) const {
  const float t = m_fFirst;
  const NiPoint3& a0 = *m_apkA[0];
  auto inside = [&](const NiPoint3& x) {
    const NiPoint3 q = x + t * m_kW - a0;
    const float alpha = m_kN0 * q.Cross(m_akE[1]);
    const float beta = m_kN0 * m_akE[0].Cross(q);
    return alpha >= 0.0f && beta >= 0.0f && alpha + beta <= m_fN0N0;
  };
  if (inside(*m_apkB[bu])) return PointB(bu);
  if (inside(*m_apkB[bv])) return PointB(bv);
  const float r = m_kN1 * (*m_apkB[bv] + t * m_kW - a0);
  for (int k = 0; k < 2; ++k) {
    const float ne = m_kN1 * m_akE[k];
    if ((ne > ms_fEpsilon && r >= 0.0f && r <= ne) || (ne < -ms_fEpsilon && r >= ne && r <= 0.0f)) {
      return PointA(0) + (r / ne) * m_akE[k];
    }
  }
  return PointA(0);
}

NiPoint3 NiMovingTrianglePair::FaceFaceContact() const {
  const float t = m_fFirst;
  const NiPoint3& a0 = *m_apkA[0];
  const NiPoint3 uAxis = -m_kN0.Cross(m_akE[1]);
  const NiPoint3 vAxis = m_kN0.Cross(m_akE[0]);
  const float full = m_fN0N0;
  float u[3];
  float v[3];
  for (int k = 0; k < 3; ++k) {
    const NiPoint3 x = *m_apkB[k] + t * m_kW - a0;
    u[k] = uAxis * x;
    v[k] = vAxis * x;
  }
  for (int k = 0; k < 3; ++k) {
    if (u[k] >= 0.0f && v[k] >= 0.0f && u[k] + v[k] <= full) return PointB(k);
  }
  if (full > 0.0f) {
    const int edges[3][2] = {{0, 1}, {0, 2}, {2, 1}};
    for (const auto& edge : edges) {
      const float us = u[edge[0]];
      const float vs = v[edge[0]];
      const float du = u[edge[1]] - us;
      const float dv = v[edge[1]] - vs;
      // Against A's edge e0 (the line v = 0).
      if (dv != 0.0f) {
        const float uc = (dv * us - vs * du) / dv;
        if (uc >= 0.0f && uc <= full) return PointA(0) + (uc / full) * m_akE[0];
      } else if (std::fabs(vs) <= ms_fEpsilon) {
        const float c = ((us < 0.0f && du > 0.0f) || (us > full && du < 0.0f)) ? us + du : us;
        return PointA(0) + (c / full) * m_akE[0];
      }
      // Against A's edge e1 (the line u = 0).
      if (du != 0.0f) {
        const float vc = (du * vs - us * dv) / du;
        if (vc >= 0.0f && vc <= full) return PointA(0) + (vc / full) * m_akE[1];
      } else if (std::fabs(us) <= ms_fEpsilon) {
        const float c = ((vs < 0.0f && dv > 0.0f) || (vs > full && dv < 0.0f)) ? vs + dv : vs;
        return PointA(0) + (c / full) * m_akE[1];
      }
    }
  }
  return PointA(0);
}
