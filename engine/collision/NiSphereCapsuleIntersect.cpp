#include "engine/collision/NiSphereCapsuleIntersect.h"

#include <algorithm>
#include <cmath>

#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiContactTimeFinder.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSqrDistance.h"

namespace {

NiPoint3 Unit(NiPoint3 v) {
  v.Unitize();
  return v;
}

// The relative motion of two spheres: v = vB - vA, D = cB - cA, a = |v|^2,
// c = |D|^2, b = v . D and the radius sum R.
struct SpherePair {
  SpherePair(NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b, const NiPoint3& velocityB)
      : m_kA(static_cast<NiSphereBV&>(a)),
        m_kB(static_cast<NiSphereBV&>(b)),
        m_kV(velocityB - velocityA),
        m_kD(m_kB.GetCenter() - m_kA.GetCenter()),
        m_fA(m_kV.SqrLength()),
        m_fB(m_kV * m_kD),
        m_fC(m_kD.SqrLength()),
        m_fR(m_kA.GetRadius() + m_kB.GetRadius()) {}

  const NiSphereBV& m_kA;
  const NiSphereBV& m_kB;
  NiPoint3 m_kV;
  NiPoint3 m_kD;
  float m_fA;
  float m_fB;
  float m_fC;
  float m_fR;
};

// The search parameters of every find here.
constexpr float kStep = 0.001f;
constexpr float kTolerance = 0.0001f;
constexpr std::int32_t kIterations = 32;

// Whether a sphere of `radius` around `centre`, moving at w relative to the
// triangle, stays wholly on one side of the triangle's plane over the
// interval (beyond a margin of 0.001).
bool PlaneRejects(const NiEdgeTriangle& triangle, const NiPoint3& centre, float radius, const NiPoint3& w,
                  float time) {
  const NiPoint3 normal = triangle.m_kEdge1.Cross(triangle.m_kEdge0);
  const float height = normal * centre - normal * triangle.m_kOrigin;
  if (!(normal.SqrLength() * radius * radius < height * height)) return false;
  const NiPoint3 n = Unit(normal);
  const float k = n * w;
  NiPoint3 nearPoint;
  if (n * triangle.m_kOrigin < n * centre) {
    if (k >= 0.0f) return true;
    nearPoint = centre - n * radius;
  } else {
    if (k <= 0.0f) return true;
    nearPoint = centre + n * radius;
  }
  const float plane = n * triangle.m_kOrigin;
  return n * nearPoint > plane + 0.001f && n * (nearPoint + w * time) > plane + 0.001f;
}

// A sphere or capsule against a triangle: the distance is measured by
// `measure` (shape moved by t vA, triangle by t vB) and the contact lies
// on the triangle.
class TriangleEvaluator : public NiContactTimeFinder {
 public:
  TriangleEvaluator(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, float radius, float time)
      : NiContactTimeFinder(time, kStep, kTolerance, kIterations),
        m_kTriangle(NiEdgeTriangle::FromCorners(p0, p1, p2)),
        m_fInverseRadius(1.0f / (radius * radius)) {}

 protected:
  void ComputeContact(const NiPoint3&, const NiPoint3& velocityB) override {
    m_kContactPoint = m_kTriangle.m_kOrigin + m_kTriangle.m_kEdge0 * m_fS + m_kTriangle.m_kEdge1 * m_fT;
    if (m_eResult == CONTACT) m_kContactPoint += velocityB * m_fContactTime;
    NiPoint3 normal;
    m_kContactNormal = -m_kTriangle.UnitNormal(normal);
  }
  NiEdgeTriangle Moved(const NiPoint3& velocity, float t) const {
    return NiEdgeTriangle(m_kTriangle.m_kOrigin + velocity * t, m_kTriangle.m_kEdge0, m_kTriangle.m_kEdge1);
  }

  NiEdgeTriangle m_kTriangle;
  float m_fInverseRadius;
  float m_fS = kNoTime;
  float m_fT = kNoTime;
};

class CapsuleTriEvaluator : public TriangleEvaluator {
 public:
  CapsuleTriEvaluator(const NiCapsuleBV& capsule, const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                      float time)
      : TriangleEvaluator(p0, p1, p2, capsule.GetRadius(), time), m_kCapsule(capsule) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    const NiLineSegment& segment = m_kCapsule.GetSegment();
    float r = 0.0f;
    return SqrDistSegmentTriangle(NiLineSegment(segment.m_kOrigin + velocityA * t, segment.m_kDirection),
                                  Moved(velocityB, t), r, m_fS, m_fT) *
               m_fInverseRadius -
           1.0f;
  }

 private:
  const NiCapsuleBV& m_kCapsule;
};

// The contact of two rounded shapes from their closest points pA and pB
// (at time 0) and the radius of A.
void RoundedContact(NiContactTimeFinder::Result result, float time, NiPoint3 pA, NiPoint3 pB, float radiusA,
                    const NiPoint3& velocityA, const NiPoint3& velocityB, NiPoint3& point, NiPoint3& normal) {
  if (result == NiContactTimeFinder::CONTACT) {
    pA += velocityA * time;
    pB += velocityB * time;
    normal = Unit(pB - pA);
    point = pA + normal * radiusA;
    return;
  }
  point = (pA + pB) * 0.5f;
  normal = pA == pB ? NiPoint3::UNIT_Z : Unit(pB - pA);
}

class CapsuleSphereEvaluator : public NiContactTimeFinder {
 public:
  CapsuleSphereEvaluator(const NiCapsuleBV& capsule, const NiSphereBV& sphere, float time)
      : NiContactTimeFinder(time, kStep, kTolerance, kIterations),
        m_kCapsule(capsule),
        m_kSphere(sphere),
        m_fInverseRadius(1.0f / ((capsule.GetRadius() + sphere.GetRadius()) *
                                 (capsule.GetRadius() + sphere.GetRadius()))) {}

 protected:
  float Distance(const NiPoint3& velocityA, const NiPoint3& velocityB, float t) override {
    const NiLineSegment& segment = m_kCapsule.GetSegment();
    return SqrDistPointSegment(m_kSphere.GetCenter() + velocityB * t,
                               NiLineSegment(segment.m_kOrigin + velocityA * t, segment.m_kDirection), m_fR) *
               m_fInverseRadius -
           1.0f;
  }
  void ComputeContact(const NiPoint3& velocityA, const NiPoint3& velocityB) override {
    RoundedContact(m_eResult, m_fContactTime, m_kCapsule.GetSegment().PointAt(m_fR), m_kSphere.GetCenter(),
                   m_kCapsule.GetRadius(), velocityA, velocityB, m_kContactPoint, m_kContactNormal);
  }

 private:
  const NiCapsuleBV& m_kCapsule;
  const NiSphereBV& m_kSphere;
  float m_fInverseRadius;
  float m_fR = kNoTime;
};

// A vector in double precision for the first-contact roots.
struct Vec {
  double x;
  double y;
  double z;
  Vec(double a, double b, double c) : x(a), y(b), z(c) {}
  explicit Vec(const NiPoint3& p) : x(p.x), y(p.y), z(p.z) {}
  Vec operator+(const Vec& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec operator-(const Vec& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec operator-() const { return {-x, -y, -z}; }
  Vec operator*(double s) const { return {x * s, y * s, z * s}; }
  double operator*(const Vec& o) const { return x * o.x + y * o.y + z * o.z; }
  Vec Cross(const Vec& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  NiPoint3 Float() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};

// A time as the fraction num / den, den > 0; den 0 when there is none.
struct Root {
  double m_dNum;
  double m_dDen;
};

// The first time t >= 0 at which a t^2 + 2 b t + c reaches 0 from above
// (a >= 0): 0 when c <= 0 already; none when it never does (b >= 0, no
// real root or a value that is not a number) or not before `limit`
// (the value stays positive up to the limit when it is positive there and
// still falling).
inline Root FirstRoot(double a, double b, double c, const Root& limit) {
  if (c <= 0.0) return {0.0, 1.0};
  if (!(b < 0.0)) return {0.0, 0.0};
  const double q = b * b - a * c;
  if (!(q >= 0.0)) return {0.0, 0.0};
  const double n = limit.m_dNum;
  const double d = limit.m_dDen;
  if ((a * n + 2.0 * b * d) * n + c * d * d > 0.0 && -b * d > a * n) return {0.0, 0.0};
  return {c, std::sqrt(q) - b};
}

// The earliest contact found so far, no later than the end of the
// interval: its time as a fraction and the parameters of the touching
// features.
struct FirstContact {
  explicit FirstContact(double time) : m_kTime{time, 1.0} {}
  // Whether a contact at `root` would come no later than the one kept.
  bool Offer(const Root& root) const {
    return root.m_dDen > 0.0 && root.m_dNum * m_kTime.m_dDen <= m_kTime.m_dNum * root.m_dDen;
  }
  void Keep(const Root& root) {
    m_kTime = root;
    m_bFound = true;
  }
  double Time() const { return m_kTime.m_dNum / m_kTime.m_dDen; }
  Root m_kTime;
  bool m_bFound = false;
  double m_dU = 0.0;
  double m_dV = 0.0;
};

// A point at x0 moving at w seen from the line through the origin with
// direction e: |w x e|^2, (x0 x e) · (w x e), |x0 x e|^2, x0 · e, w · e
// and e · e.
struct LineView {
  static LineView Of(const Vec& x0, const Vec& w, const Vec& e) {
    const Vec xe = x0.Cross(e);
    const Vec we = w.Cross(e);
    return {we * we, xe * we, xe * xe, x0 * e, w * e, e * e};
  }
  double m_dWW;
  double m_dXW;
  double m_dXX;
  double m_dXDotE;
  double m_dWDotE;
  double m_dEE;
};

// The first time the point comes within `radius` of the line, when that is
// no later than the contact kept in `first`; in `along`, the foot's
// position along e times e · e and the root's denominator; false when
// there is no such time.
bool PointAgainstLine(const LineView& line, double radius, const FirstContact& first, Root& root,
                      double& along) {
  root = FirstRoot(line.m_dWW, line.m_dXW, line.m_dXX - radius * radius * line.m_dEE, first.m_kTime);
  if (!first.Offer(root)) return false;
  along = line.m_dXDotE * root.m_dDen + line.m_dWDotE * root.m_dNum;
  return true;
}

// The same against the segment [0, e]: offered to `first` with the foot's
// parameter as u.
bool PointAgainstSegment(const LineView& line, double radius, FirstContact& first, double& u) {
  Root root{};
  double along = 0.0;
  if (!(line.m_dEE > 0.0) || !PointAgainstLine(line, radius, first, root, along)) return false;
  const double scale = line.m_dEE * root.m_dDen;
  if (!(along >= 0.0 && along <= scale)) return false;
  first.Keep(root);
  u = along / scale;
  return true;
}

// A point at x0 moving at w against a sphere of `radius` at the origin.
bool PointAgainstPoint(const Vec& x0, const Vec& w, double radius, FirstContact& first) {
  const Root root = FirstRoot(w * w, x0 * w, x0 * x0 - radius * radius, first.m_kTime);
  if (!first.Offer(root)) return false;
  first.Keep(root);
  return true;
}

// A sphere of `radius` around `centre`, moving at w, against a resting
// triangle, measured from the triangle's plane first.
class TriangleSweep {
 public:
  TriangleSweep(const NiEdgeTriangle& triangle, const NiPoint3& centre, float radius, const NiPoint3& w)
      : m_kE0(triangle.m_kEdge0),
        m_kE1(triangle.m_kEdge1),
        m_kX0(Vec(centre) - Vec(triangle.m_kOrigin)),
        m_kW(w),
        m_kNormal(m_kE0.Cross(m_kE1)),
        m_dRadius(radius) {
    const double nn = m_kNormal * m_kNormal;
    if (nn > 0.0) {
      m_dLength = std::sqrt(nn);
      m_dInverseLength = 1.0 / m_dLength;
      m_dHeight = (m_kX0 * m_kNormal) * m_dInverseLength;
      m_dSpeed = (m_kW * m_kNormal) * m_dInverseLength;
    }
  }

  // Whether the sphere lies wholly on one side of the plane, beyond a
  // relative margin of 1e-5 that covers the rounding of the
  // single-precision point distance, so it cannot touch the triangle at
  // time 0.
  bool Apart() const { return std::fabs(m_dHeight) > m_dRadius * (1.0 + 1e-5); }

  // The plane rejection: wholly on one side and not moving towards the
  // plane, or on the side the normal E1 x E0 points to and still 0.001
  // above the plane at the end.
  bool PlaneRejects(float time) const {
    // The normal E1 x E0 points away from the side of E0 x E1.
    const double height = -m_dHeight;
    const double speed = -m_dSpeed;
    if (!(height * height > m_dRadius * m_dRadius)) return false;
    if (height > 0.0) {
      if (speed >= 0.0) return true;
      const double near = height - m_dRadius;
      return near > 0.001 && near + time * speed > 0.001;
    }
    return speed <= 0.0;
  }

  // The first time in [0, time] at which the sphere meets the triangle,
  // with the triangle parameters (s, t) of the touching point. The plane
  // is reached first where the sphere meets the face inside its edges;
  // otherwise the swept sphere meets an edge (a point against a cylinder)
  // or a corner (a point against a sphere).
  bool First(float time, float& when, float& s, float& t) const {
    const double r = m_dRadius;
    if (m_dHeight > r || m_dHeight < -r) {
      // No part of the triangle is nearer than its plane: the face gives
      // the first contact, or nothing comes earlier.
      const double side = m_dHeight > 0.0 ? 1.0 : -1.0;
      if (!(side * m_dSpeed < 0.0)) return false;
      const double tf = (side * m_dHeight - r) / (-side * m_dSpeed);
      if (!(tf <= time)) return false;
      const Vec q = m_kX0 + m_kW * tf - m_kNormal * (side * r * m_dInverseLength);
      const double a00 = m_kE0 * m_kE0;
      const double a01 = m_kE0 * m_kE1;
      const double a11 = m_kE1 * m_kE1;
      const double b0 = q * m_kE0;
      const double b1 = q * m_kE1;
      const double inverse = m_dInverseLength * m_dInverseLength;
      const double fs = (a11 * b0 - a01 * b1) * inverse;
      const double ft = (a00 * b1 - a01 * b0) * inverse;
      if (fs >= 0.0 && ft >= 0.0 && fs + ft <= 1.0) {
        when = static_cast<float>(tf);
        s = static_cast<float>(fs);
        t = static_cast<float>(ft);
        return true;
      }
    }
    FirstContact first(time);
    double u = 0.0;
    // The edges P0 + u E0, P0 + u E1 and P1 + u (E1 - E0), then the corners.
    const Vec e2 = m_kE1 - m_kE0;
    const Vec x1 = m_kX0 - m_kE0;
    int feature = -1;
    if (PointAgainstSegment(LineView::Of(m_kX0, m_kW, m_kE0), r, first, u)) feature = 0;
    if (PointAgainstSegment(LineView::Of(m_kX0, m_kW, m_kE1), r, first, u)) feature = 1;
    if (PointAgainstSegment(LineView::Of(x1, m_kW, e2), r, first, u)) feature = 2;
    if (PointAgainstPoint(m_kX0, m_kW, r, first)) feature = 3;
    if (PointAgainstPoint(x1, m_kW, r, first)) feature = 4;
    if (PointAgainstPoint(m_kX0 - m_kE1, m_kW, r, first)) feature = 5;
    if (!first.m_bFound) return false;
    const float fu = static_cast<float>(u);
    const float st[6][2] = {{fu, 0.0f},   {0.0f, fu},   {1.0f - fu, fu},
                            {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    when = static_cast<float>(first.Time());
    s = st[feature][0];
    t = st[feature][1];
    return true;
  }

  // unit(E0 x E1); the zero vector for a degenerate triangle.
  NiPoint3 UnitNormal() const {
    return m_dLength > 1e-6 ? (m_kNormal * m_dInverseLength).Float() : NiPoint3::ZERO;
  }

 private:
  Vec m_kE0;
  Vec m_kE1;
  Vec m_kX0;
  Vec m_kW;
  Vec m_kNormal;  // E0 x E1
  double m_dRadius;
  double m_dLength = 0.0;
  double m_dInverseLength = 0.0;
  double m_dHeight = 0.0;  // signed, along E0 x E1
  double m_dSpeed = 0.0;
};

// A point at x0 moving at w against the capsule of `radius` around the
// segment [0, e] (`line` the view of the point from e's line): the first
// time it comes within `radius` of the segment through the side, with the
// foot as u, or, with `caps`, through an end, with u 0 or 1. The side is
// the infinite cylinder, which holds the capsule; a point entering it
// beyond an end meets that end's sphere first or not at all.
bool PointAgainstCapsule(const LineView& line, const Vec& x0, const Vec& w, const Vec& e, double radius,
                         bool caps, FirstContact& first, double& u) {
  double end = 0.0;
  if (line.m_dEE > 0.0) {
    Root root{};
    double along = 0.0;
    if (!PointAgainstLine(line, radius, first, root, along)) return false;
    const double scale = line.m_dEE * root.m_dDen;
    if (along >= 0.0 && along <= scale) {
      first.Keep(root);
      u = along / scale;
      return true;
    }
    end = along < 0.0 ? 0.0 : 1.0;
  }
  if (!caps || !PointAgainstPoint(x0 - e * end, w, radius, first)) return false;
  u = end;
  return true;
}

// Two segments a0 + u dA and b0 + v dB, B moving at w relative to A, with
// d = b0 - a0: they touch when the point d + t w comes within `reach` of
// the parallelogram of the points u dA - v dB. These are the products the
// contact needs.
struct SegmentPair {
  SegmentPair(const NiLineSegment& a, const NiLineSegment& b, const NiPoint3& velocity, float reach)
      : m_kDA(a.m_kDirection),
        m_kDB(b.m_kDirection),
        m_kD(Vec(b.m_kOrigin) - Vec(a.m_kOrigin)),
        m_kW(velocity),
        m_kN(m_kDA.Cross(m_kDB)),
        m_dR(reach),
        m_dAA(m_kDA * m_kDA),
        m_dBB(m_kDB * m_kDB),
        m_dAB(m_kDA * m_kDB),
        m_dNN(m_kN * m_kN) {}
  Vec m_kDA;
  Vec m_kDB;
  Vec m_kD;
  Vec m_kW;
  Vec m_kN;  // dA x dB
  double m_dR;
  double m_dAA;
  double m_dBB;
  double m_dAB;
  double m_dNN;
};

// Segments that cross at an angle, in the coordinates of the point
// against the parallelogram: alpha along dA (the parameter u), beta along
// -dB (the parameter v) and gamma along the unit normal, each linear in
// time. The interiors meet when |gamma| closes to `reach` with both
// parameters inside [0, 1], before any other pair of points can; an end
// of B (beta 0 or 1) meets A's capsule, an end of A (alpha 0 or 1) the
// side of B's, at a distance sqrt(gamma^2 + k (beta - end)^2) from that
// edge's line.
void CrossingSegmentContact(const SegmentPair& pair, FirstContact& first) {
  const double aa = pair.m_dAA;
  const double bb = pair.m_dBB;
  const double ab = pair.m_dAB;
  const double nn = pair.m_dNN;
  const double r = pair.m_dR;
  const double inverse = 1.0 / nn;
  const double inverseLength = std::sqrt(inverse);
  const double d1 = pair.m_kD * pair.m_kDA;
  const double d2 = pair.m_kD * pair.m_kDB;
  const double w1 = pair.m_kW * pair.m_kDA;
  const double w2 = pair.m_kW * pair.m_kDB;
  const double alpha0 = (bb * d1 - ab * d2) * inverse;
  const double alpha1 = (bb * w1 - ab * w2) * inverse;
  const double beta0 = (ab * d1 - aa * d2) * inverse;
  const double beta1 = (ab * w1 - aa * w2) * inverse;
  const double gamma0 = (pair.m_kD * pair.m_kN) * inverseLength;
  const double gamma1 = (pair.m_kW * pair.m_kN) * inverseLength;
  if (gamma0 * gamma0 > r * r && gamma0 * gamma1 < 0.0) {
    const Root root{std::fabs(gamma0) - r, std::fabs(gamma1)};
    const double u = alpha0 * root.m_dDen + alpha1 * root.m_dNum;
    const double v = beta0 * root.m_dDen + beta1 * root.m_dNum;
    if (first.Offer(root) && u >= 0.0 && u <= root.m_dDen && v >= 0.0 && v <= root.m_dDen) {
      first.Keep(root);
      first.m_dU = u / root.m_dDen;
      first.m_dV = v / root.m_dDen;
      return;
    }
  }
  const double ww = pair.m_kW * pair.m_kW;
  const double gg = gamma1 * gamma1;
  const double gd = gamma0 * gamma1;
  const double g0 = gamma0 * gamma0 - r * r;
  const double kBeta = nn / aa;   // squared distance per unit of beta from a line along dA
  const double kAlpha = nn / bb;  // and per unit of alpha from a line along dB
  for (int end = 0; end < 2; ++end) {
    const double j = end;
    // End j of B against A's capsule: the foot along dA at the root.
    const double b0 = beta0 - j;
    Root root =
        FirstRoot(gg + kBeta * beta1 * beta1, gd + kBeta * b0 * beta1, g0 + kBeta * b0 * b0, first.m_kTime);
    if (first.Offer(root)) {
      const double num = root.m_dNum;
      const double den = root.m_dDen;
      const double foot = alpha0 * den + alpha1 * num - (b0 * den + beta1 * num) * (ab / aa);
      if (foot >= 0.0 && foot <= den) {
        first.Keep(root);
        first.m_dU = foot / den;
        first.m_dV = j;
      } else {
        // Beyond an end of A: the two ends' spheres.
        const double i = foot < 0.0 ? 0.0 : 1.0;
        const double a0 = alpha0 - i;
        const Root corner =
            FirstRoot(ww, gd + aa * a0 * alpha1 + bb * b0 * beta1 - ab * (a0 * beta1 + b0 * alpha1),
                      g0 + aa * a0 * a0 + bb * b0 * b0 - 2.0 * ab * a0 * b0, first.m_kTime);
        if (first.Offer(corner)) {
          first.Keep(corner);
          first.m_dU = i;
          first.m_dV = j;
        }
      }
    }
    // End j of A against the side of B's capsule: the foot along dB.
    const double a0 = alpha0 - j;
    root = FirstRoot(gg + kAlpha * alpha1 * alpha1, gd + kAlpha * a0 * alpha1, g0 + kAlpha * a0 * a0,
                     first.m_kTime);
    if (first.Offer(root)) {
      const double num = root.m_dNum;
      const double den = root.m_dDen;
      const double foot = beta0 * den + beta1 * num - (a0 * den + alpha1 * num) * (ab / bb);
      if (foot >= 0.0 && foot <= den) {
        first.Keep(root);
        first.m_dU = j;
        first.m_dV = foot / den;
      }
    }
  }
}

// Segments that are parallel or nearly so, or of no length: an end of B
// against the capsule around A, or an end of A against the side of the
// capsule around B, each seen from the other's line (where the lines are
// not quite parallel, the interiors first).
void ParallelSegmentContact(const SegmentPair& pair, FirstContact& first) {
  const Vec& da = pair.m_kDA;
  const Vec& db = pair.m_kDB;
  const Vec& d = pair.m_kD;
  const Vec& w = pair.m_kW;
  const Vec& n = pair.m_kN;
  const double aa = pair.m_dAA;
  const double bb = pair.m_dBB;
  const double ab = pair.m_dAB;
  const double nn = pair.m_dNN;
  const double r = pair.m_dR;
  if (nn > 1e-12 * aa * bb) {
    // Apart along the common normal n and closing.
    const double gap = d * n;
    const double speed = w * n;
    if (gap * gap > r * r * nn && gap * speed < 0.0) {
      const Root root{std::fabs(gap) - r * std::sqrt(nn), std::fabs(speed)};
      // The feet on both lines at that time, times nn and the denominator.
      const double pa = (da * d) * root.m_dDen + (da * w) * root.m_dNum;
      const double pb = (db * d) * root.m_dDen + (db * w) * root.m_dNum;
      const double su = bb * pa - ab * pb;
      const double sv = ab * pa - aa * pb;
      const double scale = nn * root.m_dDen;
      if (first.Offer(root) && su >= 0.0 && su <= scale && sv >= 0.0 && sv <= scale) {
        first.Keep(root);
        first.m_dU = su / scale;
        first.m_dV = sv / scale;
        return;
      }
    }
  }
  // An end j of B seen from A's line: (d + j dB) x dA = d x dA - j n; an
  // end i of A, moving at -w, seen from B's line: (i dA - d) x dB =
  // i n - d x dB.
  const Vec dxa = d.Cross(da);
  const Vec dxb = d.Cross(db);
  const Vec wxa = w.Cross(da);
  const Vec wxb = -w.Cross(db);
  const double wxa2 = wxa * wxa;
  const double dxaWxa = dxa * wxa;
  const double nWxa = n * wxa;
  const double dxa2 = dxa * dxa;
  const double dxaN = dxa * n;
  const double wxb2 = wxb * wxb;
  const double dxbWxb = dxb * wxb;
  const double nWxb = n * wxb;
  const double dxb2 = dxb * dxb;
  const double dxbN = dxb * n;
  const double dDotA = d * da;
  const double dDotB = d * db;
  const double wDotA = w * da;
  const double wDotB = w * db;
  double foot = 0.0;
  for (int end = 0; end < 2; ++end) {
    const double j = end;
    const LineView endB{wxa2, dxaWxa - j * nWxa, dxa2 - j * (2.0 * dxaN - j * nn), dDotA + j * ab, wDotA, aa};
    if (PointAgainstCapsule(endB, d + db * j, w, da, r, true, first, foot)) {
      first.m_dU = foot;
      first.m_dV = j;
    }
    const LineView endA{wxb2, j * nWxb - dxbWxb, dxb2 - j * (2.0 * dxbN - j * nn), j * ab - dDotB, -wDotB,
                        bb};
    if (PointAgainstCapsule(endA, da * j - d, -w, db, r, false, first, foot)) {
      first.m_dU = j;
      first.m_dV = foot;
    }
  }
}

// The first time in [0, time] at which the segments come within `reach`
// of each other, with the parameters u and v of the touching points and
// the unit normal from A's point towards B's.
bool FirstSegmentContact(const NiLineSegment& a, const NiLineSegment& b, const NiPoint3& velocity,
                         float reach, float time, float& when, float& u, float& v, NiPoint3& normal) {
  const SegmentPair pair(a, b, velocity, reach);
  FirstContact first(time);
  if (pair.m_dNN > 1e-6 * pair.m_dAA * pair.m_dBB) {
    CrossingSegmentContact(pair, first);
  } else {
    ParallelSegmentContact(pair, first);
  }
  if (!first.m_bFound) return false;
  const double t = first.Time();
  when = static_cast<float>(t);
  u = static_cast<float>(first.m_dU);
  v = static_cast<float>(first.m_dV);
  // From A's point to B's, `reach` long unless they touched at time 0.
  const Vec between = pair.m_kD + pair.m_kW * t + pair.m_kDB * first.m_dV - pair.m_kDA * first.m_dU;
  const double squared = between * between;
  const double rr = pair.m_dR * pair.m_dR;
  if (std::fabs(squared - rr) <= 1e-6 * rr) {
    normal = (between * (1.0 / pair.m_dR)).Float();
  } else {
    normal = squared > 0.0 ? (between * (1.0 / std::sqrt(squared))).Float() : NiPoint3::ZERO;
  }
  return true;
}

// Runs the search and writes a find's outputs: the time in every case;
// the point and the normals (the first shape's the contact normal, the
// second's its negation) on contact.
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

// A shape already touching the triangle at time 0 at triangle parameters
// (s, t): the point on the triangle, its normal for the triangle.
void RestingOnTriangle(const NiEdgeTriangle& triangle, float s, float t, NiPoint3& point, bool wantNormals,
                       NiPoint3& normalShape, NiPoint3& normalTriangle) {
  point = triangle.m_kOrigin + triangle.m_kEdge0 * s + triangle.m_kEdge1 * t;
  if (wantNormals) {
    triangle.UnitNormal(normalTriangle);
    normalShape = -normalTriangle;
  }
}

}  // namespace

bool NiSphereCapsuleIntersect::TestSphereSphere(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                NiBoundingVolume& b, const NiPoint3& velocityB) {
  const SpherePair pair(a, velocityA, b, velocityB);
  const float qa = pair.m_fA;
  const float qc = pair.m_fC;
  const float r = pair.m_fR;
  const float qb = pair.m_fB;
  if (qa == 0.0f || qb > 0.0f) return r * r >= qc;
  if (-qb <= qa * time) return qa * r * r >= qa * qc - qb * qb;
  return r * r >= qc + time * (qa * time + 2.0f * qb);
}

bool NiSphereCapsuleIntersect::FindSphereSphere(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                NiBoundingVolume& b, const NiPoint3& velocityB,
                                                float& contactTime, NiPoint3& point, bool wantNormals,
                                                NiPoint3& normalA, NiPoint3& normalB) {
  const SpherePair pair(a, velocityA, b, velocityB);
  const NiSphereBV& sa = pair.m_kA;
  const NiSphereBV& sb = pair.m_kB;
  const NiPoint3& v = pair.m_kV;
  const NiPoint3& d = pair.m_kD;
  const float qa = pair.m_fA;
  const float qc = pair.m_fC;
  const float r = pair.m_fR;
  const float qb = pair.m_fB;
  if (qa > 0.0f && qb <= 0.0f) {
    if (-qb > qa * time && r * r + 0.00001f < qc + time * (qa * time + 2.0f * qb)) return false;
    const float u = qc - r * r;
    const float q = qb * qb - qa * u;
    if (!(q >= 0.0f)) return false;
    if (u <= 0.0f) {
      contactTime = 0.0f;
      point = (sa.GetCenter() + sb.GetCenter()) * 0.5f;
      if (wantNormals) normalA = qc > 1.1920929e-7f ? Unit(d) : NiPoint3::UNIT_X;
    } else {
      const float t = std::clamp(-(qb + std::sqrt(q)) / qa, 0.0f, time);
      const NiPoint3 dt = d + v * t;
      contactTime = t;
      point = sa.GetCenter() + velocityA * t + dt * (sa.GetRadius() / r);
      if (wantNormals) normalA = Unit(dt);
    }
    if (wantNormals) normalB = -normalA;
    return true;
  }
  if (r * r < qc) return false;
  const NiPoint3 n = Unit(d);
  contactTime = 0.0f;
  point = velocityA.SqrLength() < velocityB.SqrLength() ? sa.GetCenter() + n * sa.GetRadius()
                                                        : sb.GetCenter() - n * sb.GetRadius();
  normalA = n;
  normalB = -n;
  return true;
}

bool NiSphereCapsuleIntersect::TestSphereTri(float time, NiBoundingVolume& sphere, const NiPoint3& velocity,
                                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                             const NiPoint3& triangleVelocity) {
  const auto& s = static_cast<NiSphereBV&>(sphere);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  const NiPoint3 w = velocity - triangleVelocity;
  float r = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  const float distance =
      w == NiPoint3::ZERO ? SqrDistPointTriangle(s.GetCenter(), triangle, u, v)
                          : SqrDistSegmentTriangle(NiLineSegment(s.GetCenter(), w * time), triangle, r, u, v);
  return distance <= s.GetRadius() * s.GetRadius();
}

bool NiSphereCapsuleIntersect::TestCapsuleSphere(float time, NiBoundingVolume& capsule,
                                                 const NiPoint3& velocity, NiBoundingVolume& sphere,
                                                 const NiPoint3& sphereVelocity) {
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const auto& s = static_cast<NiSphereBV&>(sphere);
  const NiPoint3 w = sphereVelocity - velocity;
  float r0 = 0.0f;
  float r1 = 0.0f;
  const float distance = w == NiPoint3::ZERO ? SqrDistPointSegment(s.GetCenter(), c.GetSegment(), r0)
                                             : SqrDistSegmentSegment(NiLineSegment(s.GetCenter(), w * time),
                                                                     c.GetSegment(), r0, r1);
  const float reach = c.GetRadius() + s.GetRadius();
  return reach * reach >= distance;
}

bool NiSphereCapsuleIntersect::TestCapsuleCapsule(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                  NiBoundingVolume& b, const NiPoint3& velocityB) {
  const auto& ca = static_cast<NiCapsuleBV&>(a);
  const auto& cb = static_cast<NiCapsuleBV&>(b);
  const NiPoint3 w = velocityB - velocityA;
  float r = 0.0f;
  float s = 0.0f;
  float t = 0.0f;
  const float distance =
      w == NiPoint3::ZERO
          ? SqrDistSegmentSegment(ca.GetSegment(), cb.GetSegment(), s, t)
          : SqrDistSegmentParallelogram(
                ca.GetSegment(),
                NiEdgeParallelogram(cb.GetSegment().m_kOrigin, cb.GetSegment().m_kDirection, w * time), r, s,
                t);
  const float reach = ca.GetRadius() + cb.GetRadius();
  return reach * reach >= distance;
}

bool NiSphereCapsuleIntersect::TestCapsuleTri(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                                              const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                              const NiPoint3& triangleVelocity) {
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  const NiPoint3 w = velocity - triangleVelocity;
  // The plane test of the capsule's bounding sphere.
  const float bound = std::max(c.GetExtent(), c.GetRadius());
  if (PlaneRejects(triangle, c.GetCenter(), bound, w, time)) return false;
  float r = 0.0f;
  float s = 0.0f;
  float t = 0.0f;
  float u = 0.0f;
  const float distance =
      w == NiPoint3::ZERO
          ? SqrDistSegmentTriangle(c.GetSegment(), triangle, r, s, t)
          : SqrDistTriangleParallelogram(
                triangle,
                NiEdgeParallelogram(c.GetSegment().m_kOrigin, c.GetSegment().m_kDirection, w * time), s, t, r,
                u);
  return distance <= c.GetRadius() * c.GetRadius();
}

bool NiSphereCapsuleIntersect::FindSphereTri(float time, NiBoundingVolume& sphere, const NiPoint3& velocity,
                                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                             const NiPoint3& triangleVelocity, float& contactTime,
                                             NiPoint3& point, bool wantNormals, NiPoint3& normalSphere,
                                             NiPoint3& normalTriangle) {
  const auto& s = static_cast<NiSphereBV&>(sphere);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  const NiPoint3 w = velocity - triangleVelocity;
  const TriangleSweep sweep(triangle, s.GetCenter(), s.GetRadius(), w);
  float ps = 0.0f;
  float pt = 0.0f;
  // A sphere wholly on one side of the plane does not touch at time 0.
  if (!sweep.Apart()) {
    const float distance = SqrDistPointTriangle(s.GetCenter(), triangle, ps, pt);
    if (distance - s.GetRadius() * s.GetRadius() <= 0.0f) {
      contactTime = 0.0f;
      RestingOnTriangle(triangle, ps, pt, point, wantNormals, normalSphere, normalTriangle);
      return true;
    }
  }
  if (w.SqrLength() * time <= 0.00001f) return false;
  if (sweep.PlaneRejects(time)) return false;
  float when = 0.0f;
  if (!sweep.First(time, when, ps, pt)) {
    contactTime = NiContactTimeFinder::kNoTime;
    return false;
  }
  contactTime = when;
  point = triangle.m_kOrigin + triangle.m_kEdge0 * ps + triangle.m_kEdge1 * pt + triangleVelocity * when;
  if (wantNormals) {
    normalTriangle = sweep.UnitNormal();
    normalSphere = -normalTriangle;
  }
  return true;
}

bool NiSphereCapsuleIntersect::FindCapsuleSphere(float time, NiBoundingVolume& capsule,
                                                 const NiPoint3& velocity, NiBoundingVolume& sphere,
                                                 const NiPoint3& sphereVelocity, float& contactTime,
                                                 NiPoint3& point, bool wantNormals, NiPoint3& normalCapsule,
                                                 NiPoint3& normalSphere) {
  CapsuleSphereEvaluator finder(static_cast<NiCapsuleBV&>(capsule), static_cast<NiSphereBV&>(sphere), time);
  return Search(finder, velocity, sphereVelocity, contactTime, point, wantNormals, normalCapsule,
                normalSphere);
}

bool NiSphereCapsuleIntersect::FindCapsuleCapsule(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                                  NiBoundingVolume& b, const NiPoint3& velocityB,
                                                  float& contactTime, NiPoint3& point, bool wantNormals,
                                                  NiPoint3& normalA, NiPoint3& normalB) {
  const auto& ca = static_cast<NiCapsuleBV&>(a);
  const auto& cb = static_cast<NiCapsuleBV&>(b);
  const NiLineSegment& sa = ca.GetSegment();
  const NiLineSegment& sb = cb.GetSegment();
  const float reach = ca.GetRadius() + cb.GetRadius();
  float ra = 0.0f;
  float rb = 0.0f;
  // At time 0, unless the spheres around the two axes are apart.
  const NiPoint3 between = sb.PointAt(0.5f) - sa.PointAt(0.5f);
  const float bound = (0.5f * (sa.m_kDirection.Length() + sb.m_kDirection.Length()) + reach) * 1.0001f;
  const float gap = between.SqrLength();
  const NiPoint3 w = velocityB - velocityA;
  if (bound * bound < gap) {
    // Apart at time 0: the spheres around the axes must come within reach
    // of each other inside the interval (their closest approach).
    const float qa = w.SqrLength();
    const float qb = w * between;
    const bool approach = qa > 0.0f && qb <= 0.0f &&
                          (-qb <= qa * time ? qa * bound * bound >= qa * gap - qb * qb
                                            : bound * bound >= gap + time * (qa * time + 2.0f * qb));
    if (!approach) {
      contactTime = NiContactTimeFinder::kNoTime;
      return false;
    }
  } else {
    const float d = SqrDistSegmentSegment(sa, sb, ra, rb) / (reach * reach) - 1.0f;
    if (d <= 1.1920929e-7f) {
      const NiContactTimeFinder::Result result =
          d <= -kTolerance ? NiContactTimeFinder::OVERLAPPING : NiContactTimeFinder::CONTACT;
      contactTime = 0.0f;
      NiPoint3 normal;
      RoundedContact(result, 0.0f, sa.PointAt(ra), sb.PointAt(rb), ca.GetRadius(), velocityA, velocityB,
                     point, normal);
      if (wantNormals) {
        normalA = normal;
        normalB = -normal;
      }
      return true;
    }
  }
  float when = 0.0f;
  NiPoint3 normal;
  if (velocityA == velocityB || !FirstSegmentContact(sa, sb, w, reach, time, when, ra, rb, normal)) {
    contactTime = NiContactTimeFinder::kNoTime;
    return false;
  }
  contactTime = when;
  point = sa.PointAt(ra) + velocityA * when + normal * ca.GetRadius();
  if (wantNormals) {
    normalA = normal;
    normalB = -normal;
  }
  return true;
}

bool NiSphereCapsuleIntersect::FindCapsuleTri(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                                              const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                              const NiPoint3& triangleVelocity, float& contactTime,
                                              NiPoint3& point, bool wantNormals, NiPoint3& normalCapsule,
                                              NiPoint3& normalTriangle) {
  const auto& c = static_cast<NiCapsuleBV&>(capsule);
  const NiEdgeTriangle triangle = NiEdgeTriangle::FromCorners(p0, p1, p2);
  float r = 0.0f;
  float ps = 0.0f;
  float pt = 0.0f;
  const float distance = SqrDistSegmentTriangle(c.GetSegment(), triangle, r, ps, pt);
  if (distance - c.GetRadius() * c.GetRadius() <= 0.0f) {
    contactTime = 0.0f;
    RestingOnTriangle(triangle, ps, pt, point, wantNormals, normalCapsule, normalTriangle);
    return true;
  }
  const NiPoint3 w = velocity - triangleVelocity;
  if (w.SqrLength() * time <= 0.00001f) return false;
  if (PlaneRejects(triangle, c.GetCenter(), std::max(c.GetExtent(), c.GetRadius()), w, time)) return false;
  CapsuleTriEvaluator finder(c, p0, p1, p2, time);
  return Search(finder, velocity, triangleVelocity, contactTime, point, wantNormals, normalCapsule,
                normalTriangle);
}
