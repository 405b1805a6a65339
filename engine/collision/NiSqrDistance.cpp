#include "engine/collision/NiSqrDistance.h"

#include <cmath>
#include <initializer_list>

namespace {

float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

// Keeps the candidate when it is strictly smaller than the best so far.
struct Best {
  float m_fValue = 0.0f;
  bool m_bSet = false;
  bool Offer(float value) {
    if (m_bSet && !(value < m_fValue)) return false;
    m_fValue = value;
    m_bSet = true;
    return true;
  }
};

// Beyond the edge s + t = 1 of a triangle with the first parameter below
// 0: the edge or the first parameter's zero edge. The case of t below 0 is
// the mirror image (s and t, a and c, d and e, Q(1, 0) and Q(0, 1)
// exchanged).
float BeyondEdge(float b, float denom, float f, float aFirst, float dFirst, float qFirst, float aSecond,
                 float dSecond, float qSecond, float& first, float& second) {
  const float tmp0 = b + dFirst;
  const float tmp1 = aSecond + dSecond;
  if (tmp0 < tmp1) {
    const float numer = tmp1 - tmp0;
    if (denom <= numer) {
      first = 1.0f;
      second = 0.0f;
      return qFirst;
    }
    first = numer / denom;
    second = 1.0f - first;
    return qSecond - numer * first;
  }
  first = 0.0f;
  if (tmp1 <= 0.0f) {
    second = 1.0f;
    return qSecond;
  }
  if (dSecond >= 0.0f) {
    second = 0.0f;
    return f;
  }
  second = -dSecond / aSecond;
  return second * dSecond + f;
}

// The point case of a degenerate triangle: its longest-reaching edge.
float DegenerateTriangle(const NiPoint3& point, const NiEdgeTriangle& tri, float& s, float& t) {
  float r = 0.0f;
  float best = SqrDistPointSegment(point, NiLineSegment(tri.m_kOrigin, tri.m_kEdge0), r);
  s = r;
  t = 0.0f;
  float value = SqrDistPointSegment(point, NiLineSegment(tri.m_kOrigin, tri.m_kEdge1), r);
  if (value < best) {
    best = value;
    s = 0.0f;
    t = r;
  }
  value =
      SqrDistPointSegment(point, NiLineSegment(tri.m_kOrigin + tri.m_kEdge0, tri.m_kEdge1 - tri.m_kEdge0), r);
  if (value < best) {
    best = value;
    s = 1.0f - r;
    t = r;
  }
  return best;
}

}  // namespace

float SqrDistPointSegment(const NiPoint3& point, const NiLineSegment& segment, float& r) {
  NiPoint3 diff = point - segment.m_kOrigin;
  const NiPoint3& dir = segment.m_kDirection;
  const float t = dir * diff;
  if (t <= 0.0f) {
    r = 0.0f;
  } else {
    const float length = dir.SqrLength();
    if (t >= length) {
      r = 1.0f;
      diff -= dir;
    } else {
      r = t / length;
      diff -= dir * r;
    }
  }
  return diff.SqrLength();
}

float SqrDistSegmentSegment(const NiLineSegment& seg0, const NiLineSegment& seg1, float& r0, float& r1) {
  const NiPoint3& d0 = seg0.m_kDirection;
  const NiPoint3& d1 = seg1.m_kDirection;
  // A segment of no length is a point against the whole other segment.
  if (d0 == NiPoint3::ZERO) {
    r0 = 0.0f;
    return SqrDistPointSegment(seg0.m_kOrigin, seg1, r1);
  }
  if (d1 == NiPoint3::ZERO) {
    r1 = 0.0f;
    return SqrDistPointSegment(seg1.m_kOrigin, seg0, r0);
  }
  const NiPoint3 k = seg0.m_kOrigin - seg1.m_kOrigin;
  const float a00 = d0.SqrLength();
  const float a01 = -(d0 * d1);
  const float a11 = d1.SqrLength();
  const float b0 = k * d0;
  const float b1 = -(k * d1);
  const float c = k.SqrLength();
  auto q = [&](float x, float y) {
    return a00 * x * x + 2.0f * a01 * x * y + a11 * y * y + 2.0f * b0 * x + 2.0f * b1 * y + c;
  };
  float value = 0.0f;
  if (d0.Cross(d1).SqrLength() > 0.000001f) {
    const float det = std::fabs(a00 * a11 - a01 * a01);
    const float s0 = a01 * b1 - a11 * b0;
    const float s1 = a01 * b0 - a00 * b1;
    if (s0 >= 0.0f && s0 <= det && s1 >= 0.0f && s1 <= det && det > 0.0f) {
      const float inv = 1.0f / det;
      r0 = s0 * inv;
      r1 = s1 * inv;
      value = q(r0, r1);
    } else {
      // The minimiser lies outside the square: the smallest of the four
      // edge minima (each exact on its edge) is the answer.
      const float edge[4][2] = {
          {0.0f, Clamp01(-b1 / a11)},
          {1.0f, Clamp01(-(a01 + b1) / a11)},
          {Clamp01(-b0 / a00), 0.0f},
          {Clamp01(-(a01 + b0) / a00), 1.0f},
      };
      Best best;
      for (const auto& e : edge) {
        if (best.Offer(q(e[0], e[1]))) {
          r0 = e[0];
          r1 = e[1];
        }
      }
      value = best.m_fValue;
    }
  } else if (a01 > 0.0f) {
    if (b0 >= 0.0f) {
      r0 = 0.0f;
      r1 = 0.0f;
      value = c;
    } else if (a00 >= -b0) {
      r0 = -b0 / a00;
      r1 = 0.0f;
      value = b0 * r0 + c;
    } else {
      r0 = 1.0f;
      const float m = -(a00 + b0);
      if (a01 <= m) {
        r1 = 1.0f;
        value = a00 + a11 + c + 2.0f * (a01 + b0 + b1);
      } else {
        r1 = m / a01;
        value = a00 + 2.0f * b0 + c + r1 * (a11 * r1 + 2.0f * (a01 + b1));
      }
    }
  } else {
    if (a00 <= -b0) {
      r0 = 1.0f;
      r1 = 0.0f;
      value = a00 + 2.0f * b0 + c;
    } else if (b0 > 0.0f) {
      r0 = 0.0f;
      if (b0 >= -a01) {
        r1 = 1.0f;
        value = a11 + 2.0f * b1 + c;
      } else {
        r1 = -b0 / a01;
        value = c + r1 * (2.0f * b1 + a11 * r1);
      }
    } else {
      r0 = -b0 / a00;
      r1 = 0.0f;
      value = b0 * r0 + c;
    }
  }
  return std::fabs(value);
}

float SqrDistPointTriangle(const NiPoint3& point, const NiEdgeTriangle& tri, float& sOut, float& tOut) {
  const NiPoint3 diff = tri.m_kOrigin - point;
  const float a = tri.m_kEdge0 * tri.m_kEdge0;
  const float b = tri.m_kEdge0 * tri.m_kEdge1;
  const float c = tri.m_kEdge1 * tri.m_kEdge1;
  const float d = tri.m_kEdge0 * diff;
  const float e = tri.m_kEdge1 * diff;
  const float f = diff * diff;
  const float det = std::fabs(a * c - b * b);
  // A degenerate triangle has no inside: its edges decide.
  if (!(det > 0.0f)) return std::fabs(DegenerateTriangle(point, tri, sOut, tOut));
  float s = b * e - c * d;
  float t = b * d - a * e;
  float value;
  const float q10 = a + 2.0f * d + f;
  const float q01 = c + 2.0f * e + f;
  auto edgeT0 = [&]() {  // t = 0
    t = 0.0f;
    if (d >= 0.0f) {
      s = 0.0f;
      value = f;
    } else if (a <= -d) {
      s = 1.0f;
      value = q10;
    } else {
      s = -d / a;
      value = s * d + f;
    }
  };
  auto edgeS0 = [&]() {  // s = 0
    s = 0.0f;
    if (e >= 0.0f) {
      t = 0.0f;
      value = f;
    } else if (c <= -e) {
      t = 1.0f;
      value = q01;
    } else {
      t = -e / c;
      value = t * e + f;
    }
  };
  if (s + t <= det) {
    if (s >= 0.0f && t >= 0.0f) {
      const float inv = 1.0f / det;
      s *= inv;
      t *= inv;
      value = s * (a * s + b * t + 2.0f * d) + t * (b * s + c * t + 2.0f * e) + f;
    } else if (s >= 0.0f) {
      edgeT0();
    } else if (t < 0.0f) {
      if (d < 0.0f)
        edgeT0();
      else
        edgeS0();
    } else {
      edgeS0();
    }
  } else {
    const float denom = a - 2.0f * b + c;
    if (s < 0.0f) {
      value = BeyondEdge(b, denom, f, a, d, q10, c, e, q01, s, t);
    } else if (t < 0.0f) {
      value = BeyondEdge(b, denom, f, c, e, q01, a, d, q10, t, s);
    } else {
      const float numer = (c + e) - (b + d);
      if (numer <= 0.0f) {
        s = 0.0f;
        t = 1.0f;
        value = q01;
      } else if (denom <= numer) {
        s = 1.0f;
        t = 0.0f;
        value = q10;
      } else {
        s = numer / denom;
        t = 1.0f - s;
        value = q01 - numer * s;
      }
    }
  }
  sOut = s;
  tOut = t;
  return std::fabs(value);
}

float SqrDistPointParallelogram(const NiPoint3& point, const NiEdgeParallelogram& par, float& sOut,
                                float& tOut) {
  const NiPoint3 k = par.m_kOrigin - point;
  const float a = par.m_kEdge0 * par.m_kEdge0;
  const float b = par.m_kEdge0 * par.m_kEdge1;
  const float c = par.m_kEdge1 * par.m_kEdge1;
  const float d = par.m_kEdge0 * k;
  const float e = par.m_kEdge1 * k;
  const float f = k * k;
  const float det = std::fabs(a * c - b * b);
  float r = 0.0f;
  if (!(det >= 0.00001f)) {
    if (c <= a) {
      const float value = SqrDistPointSegment(point, NiLineSegment(par.m_kOrigin, par.m_kEdge0), r);
      sOut = r;
      tOut = 0.0f;
      return std::fabs(value);
    }
    const float value = SqrDistPointSegment(point, NiLineSegment(par.m_kOrigin, par.m_kEdge1), r);
    sOut = 0.0f;
    tOut = r;
    return std::fabs(value);
  }
  float s = 0.0f;
  float t = 0.0f;
  float value = 0.0f;
  auto ruleT0 = [&]() {
    t = 0.0f;
    if (a <= -d) {
      s = 1.0f;
      value = f + a + 2.0f * d;
    } else {
      s = -d / a;
      value = f + d * s;
    }
  };
  auto ruleS0 = [&]() {
    s = 0.0f;
    if (e >= 0.0f) {
      t = 0.0f;
      value = f;
    } else if (c > -e) {
      t = -e / c;
      value = f + e * t;
    } else {
      t = 1.0f;
      value = f + c + 2.0f * e;
    }
  };
  auto ruleT1 = [&]() {
    t = 1.0f;
    const float bd = b + d;
    if (bd >= 0.0f) {
      s = 0.0f;
      value = f + c + 2.0f * e;
    } else if (a <= -bd) {
      s = 1.0f;
      value = f + a + c + 2.0f * (bd + e);
    } else {
      s = -bd / a;
      value = f + c + 2.0f * e + bd * s;
    }
  };
  auto ruleS1 = [&]() {
    s = 1.0f;
    const float be = b + e;
    if (be >= 0.0f) {
      t = 0.0f;
      value = f + a + 2.0f * d;
    } else if (c > -be) {
      t = -be / c;
      value = f + a + 2.0f * d + be * t;
    } else {
      t = 1.0f;
      value = f + a + c + 2.0f * (b + d + e);
    }
  };
  const float sp = b * e - c * d;
  const float tp = b * d - a * e;
  if (sp < 0.0f) {
    if (tp < 0.0f) {
      if (d < 0.0f)
        ruleT0();
      else
        ruleS0();
    } else if (tp > det) {
      if (b + d < 0.0f)
        ruleT1();
      else
        ruleS0();
    } else {
      ruleS0();
    }
  } else if (sp <= det) {
    if (tp < 0.0f) {
      if (d >= 0.0f) {
        s = 0.0f;
        t = 0.0f;
        value = f;
      } else {
        ruleT0();
      }
    } else if (tp > det) {
      ruleT1();
    } else {
      const float inv = 1.0f / det;
      s = sp * inv;
      t = tp * inv;
      value = f + t * (c * t + b * s + 2.0f * e) + s * (a * s + b * t + 2.0f * d);
    }
  } else {
    if (tp < 0.0f) {
      if (a > -d) {
        t = 0.0f;
        if (d >= 0.0f) {
          s = 0.0f;
          value = f;
        } else {
          s = -d / a;
          value = f + d * s;
        }
      } else {
        ruleS1();
      }
    } else if (tp > det) {
      if (a > -(b + d))
        ruleT1();
      else
        ruleS1();
    } else {
      ruleS1();
    }
  }
  sOut = s;
  tOut = t;
  return std::fabs(value);
}

namespace {

// Solves the 3 x 3 system m · x = rhs by cofactors; false when the
// determinant's size is at most `minDet`.
bool Solve3(const float m[3][3], const float rhs[3], float minDet, float x[3]) {
  const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  const float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  const float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  const float det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
  if (!(std::fabs(det) > minDet)) return false;
  const float c10 = m[0][2] * m[2][1] - m[0][1] * m[2][2];
  const float c11 = m[0][0] * m[2][2] - m[0][2] * m[2][0];
  const float c12 = m[0][1] * m[2][0] - m[0][0] * m[2][1];
  const float c20 = m[0][1] * m[1][2] - m[0][2] * m[1][1];
  const float c21 = m[0][2] * m[1][0] - m[0][0] * m[1][2];
  const float c22 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  const float inv = 1.0f / det;
  x[0] = (c00 * rhs[0] + c10 * rhs[1] + c20 * rhs[2]) * inv;
  x[1] = (c01 * rhs[0] + c11 * rhs[1] + c21 * rhs[2]) * inv;
  x[2] = (c02 * rhs[0] + c12 * rhs[1] + c22 * rhs[2]) * inv;
  return true;
}

// The unconstrained minimiser of |P + r D - (B + s E0 + t E1)|^2.
bool SegmentPlaneMinimiser(const NiLineSegment& seg, const NiPoint3& origin, const NiPoint3& e0,
                           const NiPoint3& e1, float minDet, float x[3], float& value) {
  const NiPoint3 u[3] = {seg.m_kDirection, -e0, -e1};
  const NiPoint3 k = seg.m_kOrigin - origin;
  float m[3][3];
  float rhs[3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[i][j] = u[i] * u[j];
    rhs[i] = -(u[i] * k);
  }
  if (!Solve3(m, rhs, minDet, x)) return false;
  value = (k + u[0] * x[0] + u[1] * x[1] + u[2] * x[2]).SqrLength();
  return true;
}

// An edge of a triangle or parallelogram: its segment, and the surface
// parameters of the edge's point g: s = s0 + ds g, t = t0 + dt g.
struct Edge {
  NiPoint3 m_kOrigin;
  NiPoint3 m_kDirection;
  float m_fS0;
  float m_fDs;
  float m_fT0;
  float m_fDt;
};

// The smallest of the segment against each edge and of the segment's two
// end points against the surface (a later candidate wins only when
// strictly smaller): the minimum over the boundary of the domain.
template <typename PointDistance>
float BoundaryMinimum(const NiLineSegment& seg, const Edge* edges, int count, PointDistance pointDistance,
                      float& r, float& s, float& t) {
  Best best;
  float a = 0.0f;
  float g = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Edge& edge = edges[i];
    if (best.Offer(SqrDistSegmentSegment(seg, NiLineSegment(edge.m_kOrigin, edge.m_kDirection), a, g))) {
      r = a;
      s = edge.m_fS0 + edge.m_fDs * g;
      t = edge.m_fT0 + edge.m_fDt * g;
    }
  }
  float ps = 0.0f;
  float pt = 0.0f;
  for (float end : {0.0f, 1.0f}) {
    if (best.Offer(pointDistance(seg.PointAt(end), ps, pt))) {
      r = end;
      s = ps;
      t = pt;
    }
  }
  return best.m_fValue;
}

bool IsParallel(const NiLineSegment& seg, const NiPoint3& e0, const NiPoint3& e1) {
  const NiPoint3 normal = e0.Cross(e1);
  return !(std::fabs(seg.m_kDirection * normal) > 0.00001f * seg.m_kDirection.Length() * normal.Length());
}

}  // namespace

float SqrDistSegmentTriangle(const NiLineSegment& seg, const NiEdgeTriangle& tri, float& r, float& s,
                             float& t) {
  if (!IsParallel(seg, tri.m_kEdge0, tri.m_kEdge1)) {
    float x[3];
    float value = 0.0f;
    if (SegmentPlaneMinimiser(seg, tri.m_kOrigin, tri.m_kEdge0, tri.m_kEdge1, 0.0f, x, value) &&
        x[0] >= 0.0f && x[0] <= 1.0f && x[1] >= 0.0f && x[2] >= 0.0f && x[1] + x[2] <= 1.0f) {
      r = x[0];
      s = x[1];
      t = x[2];
      return std::fabs(value);
    }
  }
  // The minimum lies on the domain's boundary: an edge of the triangle
  // against the segment, or an end point against the triangle.
  const Edge edges[3] = {
      {tri.m_kOrigin, tri.m_kEdge0, 0.0f, 1.0f, 0.0f, 0.0f},
      {tri.m_kOrigin, tri.m_kEdge1, 0.0f, 0.0f, 0.0f, 1.0f},
      {tri.m_kOrigin + tri.m_kEdge0, tri.m_kEdge1 - tri.m_kEdge0, 1.0f, -1.0f, 0.0f, 1.0f},
  };
  return BoundaryMinimum(
      seg, edges, 3,
      [&tri](const NiPoint3& p, float& ps, float& pt) { return SqrDistPointTriangle(p, tri, ps, pt); }, r, s,
      t);
}

float SqrDistSegmentParallelogram(const NiLineSegment& seg, const NiEdgeParallelogram& par, float& r,
                                  float& s, float& t) {
  if (!IsParallel(seg, par.m_kEdge0, par.m_kEdge1)) {
    float x[3];
    float value = 0.0f;
    if (SegmentPlaneMinimiser(seg, par.m_kOrigin, par.m_kEdge0, par.m_kEdge1, 0.00001f, x, value) &&
        x[0] >= 0.0f && x[0] <= 1.0f && x[1] >= 0.0f && x[1] <= 1.0f && x[2] >= 0.0f && x[2] <= 1.0f) {
      r = x[0];
      s = x[1];
      t = x[2];
      return std::fabs(value);
    }
  }
  const NiPoint3& b = par.m_kOrigin;
  const Edge edges[4] = {
      {b, par.m_kEdge0, 0.0f, 1.0f, 0.0f, 0.0f},
      {b, par.m_kEdge1, 0.0f, 0.0f, 0.0f, 1.0f},
      {b + par.m_kEdge1, par.m_kEdge0, 0.0f, 1.0f, 1.0f, 0.0f},
      {b + par.m_kEdge0, par.m_kEdge1, 1.0f, 0.0f, 0.0f, 1.0f},
  };
  return BoundaryMinimum(
      seg, edges, 4,
      [&par](const NiPoint3& p, float& ps, float& pt) { return SqrDistPointParallelogram(p, par, ps, pt); },
      r, s, t);
}

float SqrDistTriangleParallelogram(const NiEdgeTriangle& tri, const NiEdgeParallelogram& par, float& s,
                                   float& t, float& u, float& v) {
  Best best;
  float r = 0.0f;
  float p = 0.0f;
  float q = 0.0f;
  const NiPoint3& b = tri.m_kOrigin;
  if (best.Offer(SqrDistSegmentParallelogram(NiLineSegment(b, tri.m_kEdge0), par, r, p, q))) {
    s = r;
    t = 0.0f;
    u = p;
    v = q;
  }
  if (best.Offer(SqrDistSegmentParallelogram(NiLineSegment(b, tri.m_kEdge1), par, r, p, q))) {
    s = 0.0f;
    t = r;
    u = p;
    v = q;
  }
  if (best.Offer(SqrDistSegmentParallelogram(NiLineSegment(b + tri.m_kEdge0, tri.m_kEdge1 - tri.m_kEdge0),
                                             par, r, p, q))) {
    s = 1.0f - r;
    t = r;
    u = p;
    v = q;
  }
  const NiPoint3& b2 = par.m_kOrigin;
  const NiPoint3& f0 = par.m_kEdge0;
  const NiPoint3& f1 = par.m_kEdge1;
  if (best.Offer(SqrDistSegmentTriangle(NiLineSegment(b2, f0), tri, r, p, q))) {
    u = r;
    v = 0.0f;
    s = p;
    t = q;
  }
  if (best.Offer(SqrDistSegmentTriangle(NiLineSegment(b2, f1), tri, r, p, q))) {
    u = 0.0f;
    v = r;
    s = p;
    t = q;
  }
  if (best.Offer(SqrDistSegmentTriangle(NiLineSegment(b2 + f1, f0), tri, r, p, q))) {
    u = r;
    v = 1.0f;
    s = p;
    t = q;
  }
  if (best.Offer(SqrDistSegmentTriangle(NiLineSegment(b2 + f0, f1), tri, r, p, q))) {
    u = 1.0f;
    v = r;
    s = p;
    t = q;
  }
  return best.m_fValue;
}
