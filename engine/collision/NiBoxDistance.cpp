#include "engine/collision/NiBoxDistance.h"

namespace {

// The line O + r D against the box, in box coordinates reflected so that
// every direction component is at least 0: p the origin (changed into the
// closest box point), v the direction, e the half-extents.
class LineBox {
 public:
  LineBox(float* p, const float* v, const float* e) : m_p(p), m_v(v), m_e(e) {}

  float m_fDistance = 0.0f;
  float m_fParam = 0.0f;

  void Solve() {
    const bool pos[3] = {m_v[0] > 0.0f, m_v[1] > 0.0f, m_v[2] > 0.0f};
    if (pos[0] && pos[1] && pos[2]) {
      NoZeros();
    } else if (pos[0] && pos[1]) {
      OneZero(0, 1, 2);
    } else if (pos[0] && pos[2]) {
      OneZero(0, 2, 1);
    } else if (pos[1] && pos[2]) {
      OneZero(1, 2, 0);
    } else if (pos[0]) {
      TwoZeros(0, 1, 2);
    } else if (pos[1]) {
      TwoZeros(1, 0, 2);
    } else if (pos[2]) {
      TwoZeros(2, 0, 1);
    } else {
      for (int i = 0; i < 3; ++i) Clamp(i);
      m_fParam = 0.0f;
    }
  }

 private:
  void Clamp(int i) {
    if (m_p[i] < -m_e[i]) {
      const float delta = m_p[i] + m_e[i];
      m_fDistance += delta * delta;
      m_p[i] = -m_e[i];
    } else if (m_p[i] > m_e[i]) {
      const float delta = m_p[i] - m_e[i];
      m_fDistance += delta * delta;
      m_p[i] = m_e[i];
    }
  }

  void TwoZeros(int i0, int i1, int i2) {
    m_fParam = (m_e[i0] - m_p[i0]) / m_v[i0];
    m_p[i0] = m_e[i0];
    Clamp(i1);
    Clamp(i2);
  }

  void OneZero(int i0, int i1, int i2) {
    const float pmE0 = m_p[i0] - m_e[i0];
    const float pmE1 = m_p[i1] - m_e[i1];
    const float prod0 = m_v[i1] * pmE0;
    const float prod1 = m_v[i0] * pmE1;
    if (prod0 >= prod1) {
      m_p[i0] = m_e[i0];
      const float ppE1 = m_p[i1] + m_e[i1];
      const float delta = prod0 - m_v[i0] * ppE1;
      if (delta >= 0.0f) {
        const float inv = 1.0f / (m_v[i0] * m_v[i0] + m_v[i1] * m_v[i1]);
        m_fDistance += delta * delta * inv;
        m_p[i1] = -m_e[i1];
        m_fParam = -(m_v[i0] * pmE0 + m_v[i1] * ppE1) * inv;
      } else {
        const float inv = 1.0f / m_v[i0];
        m_p[i1] -= prod0 * inv;
        m_fParam = -pmE0 * inv;
      }
    } else {
      m_p[i1] = m_e[i1];
      const float ppE0 = m_p[i0] + m_e[i0];
      const float delta = prod1 - m_v[i1] * ppE0;
      if (delta >= 0.0f) {
        const float inv = 1.0f / (m_v[i0] * m_v[i0] + m_v[i1] * m_v[i1]);
        m_fDistance += delta * delta * inv;
        m_p[i0] = -m_e[i0];
        m_fParam = -(m_v[i0] * ppE0 + m_v[i1] * pmE1) * inv;
      } else {
        const float inv = 1.0f / m_v[i1];
        m_p[i0] -= prod1 * inv;
        m_fParam = -pmE1 * inv;
      }
    }
    Clamp(i2);
  }

  void NoZeros() {
    const float pmE[3] = {m_p[0] - m_e[0], m_p[1] - m_e[1], m_p[2] - m_e[2]};
    if (m_v[1] * pmE[0] >= m_v[0] * pmE[1]) {
      if (m_v[2] * pmE[0] >= m_v[0] * pmE[2]) {
        Face(0, 1, 2, pmE);
      } else {
        Face(2, 0, 1, pmE);
      }
    } else if (m_v[2] * pmE[1] >= m_v[1] * pmE[2]) {
      Face(1, 2, 0, pmE);
    } else {
      Face(2, 0, 1, pmE);
    }
  }

  // The closest point on the edge where axis i0 is at +e and axis `fixed`
  // at -e, the free axis running; or its corner at +e of the free axis.
  void Edge(int i0, int free, int fixed, const float* pmE, const float* ppE, float lengthWithoutFree,
            float tmp) {
    const float v0 = m_v[i0];
    const float vf = m_v[free];
    const float vx = m_v[fixed];
    const float length = lengthWithoutFree + vf * vf;
    if (tmp <= 2.0f * lengthWithoutFree * m_e[free]) {
      const float t = tmp / lengthWithoutFree;
      const float d = ppE[free] - t;
      const float delta = v0 * pmE[i0] + vf * d + vx * ppE[fixed];
      m_fParam = -delta / length;
      m_fDistance += pmE[i0] * pmE[i0] + d * d + ppE[fixed] * ppE[fixed] + delta * m_fParam;
      m_p[free] = t - m_e[free];
    } else {
      const float delta = v0 * pmE[i0] + vf * pmE[free] + vx * ppE[fixed];
      m_fParam = -delta / length;
      m_fDistance += pmE[i0] * pmE[i0] + pmE[free] * pmE[free] + ppE[fixed] * ppE[fixed] + delta * m_fParam;
      m_p[free] = m_e[free];
    }
    m_p[i0] = m_e[i0];
    m_p[fixed] = -m_e[fixed];
  }

  void Face(int i0, int i1, int i2, const float* pmE) {
    const float ppE[3] = {m_p[0] + m_e[0], m_p[1] + m_e[1], m_p[2] + m_e[2]};
    const float v0 = m_v[i0];
    const float v1 = m_v[i1];
    const float v2 = m_v[i2];
    const bool first = v0 * ppE[i1] >= v1 * pmE[i0];
    const bool second = v0 * ppE[i2] >= v2 * pmE[i0];
    if (first && second) {
      const float inv = 1.0f / v0;
      m_p[i0] = m_e[i0];
      m_p[i1] -= v1 * pmE[i0] * inv;
      m_p[i2] -= v2 * pmE[i0] * inv;
      m_fParam = -pmE[i0] * inv;
      return;
    }
    const float l02 = v0 * v0 + v2 * v2;
    const float tmp1 = l02 * ppE[i1] - v1 * (v0 * pmE[i0] + v2 * ppE[i2]);
    if (first || (!second && tmp1 >= 0.0f)) {
      Edge(i0, i1, i2, pmE, ppE, l02, tmp1);
      return;
    }
    const float l01 = v0 * v0 + v1 * v1;
    const float tmp2 = l01 * ppE[i2] - v2 * (v0 * pmE[i0] + v1 * ppE[i1]);
    if (second || tmp2 >= 0.0f) {
      Edge(i0, i2, i1, pmE, ppE, l01, tmp2);
      return;
    }
    // The corner (+e, -e, -e).
    const float length = v0 * v0 + v1 * v1 + v2 * v2;
    const float delta = v0 * pmE[i0] + v1 * ppE[i1] + v2 * ppE[i2];
    m_fParam = -delta / length;
    m_fDistance += pmE[i0] * pmE[i0] + ppE[i1] * ppE[i1] + ppE[i2] * ppE[i2] + delta * m_fParam;
    m_p[i0] = m_e[i0];
    m_p[i1] = -m_e[i1];
    m_p[i2] = -m_e[i2];
  }

  float* m_p;
  const float* m_v;
  const float* m_e;
};

}  // namespace

float SqrDistPointBox(const NiPoint3& point, const NiOrientedBox& box, float& b0, float& b1, float& b2) {
  const NiPoint3 diff = point - box.m_kCenter;
  float distance = 0.0f;
  float q[3];
  for (int i = 0; i < 3; ++i) {
    q[i] = diff * box.m_akAxis[i];
    const float e = box.m_afExtent[i];
    if (q[i] < -e) {
      distance += (q[i] + e) * (q[i] + e);
      q[i] = -e;
    } else if (q[i] > e) {
      distance += (q[i] - e) * (q[i] - e);
      q[i] = e;
    }
  }
  b0 = q[0];
  b1 = q[1];
  b2 = q[2];
  return distance;
}

float SqrDistSegmentBox(const NiLineSegment& segment, const NiOrientedBox& box, float& r, float& b0,
                        float& b1, float& b2) {
  const NiPoint3 diff = segment.m_kOrigin - box.m_kCenter;
  float p[3];
  float v[3];
  bool reflected[3];
  for (int i = 0; i < 3; ++i) {
    p[i] = diff * box.m_akAxis[i];
    v[i] = segment.m_kDirection * box.m_akAxis[i];
    reflected[i] = v[i] < 0.0f;
    if (reflected[i]) {
      p[i] = -p[i];
      v[i] = -v[i];
    }
  }
  LineBox line(p, v, box.m_afExtent);
  line.Solve();
  if (line.m_fParam >= 0.0f && line.m_fParam <= 1.0f) {
    for (int i = 0; i < 3; ++i) {
      if (reflected[i]) p[i] = -p[i];
    }
    r = line.m_fParam;
    b0 = p[0];
    b1 = p[1];
    b2 = p[2];
    return line.m_fDistance;
  }
  r = line.m_fParam > 1.0f ? 1.0f : 0.0f;
  return SqrDistPointBox(segment.PointAt(r), box, b0, b1, b2);
}
