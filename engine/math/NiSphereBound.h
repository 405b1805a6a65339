#pragma once
// The bounding sphere of the scene graph: centre and radius. Built from
// point arrays (32-bit float positions or 16-bit half-float positions),
// merged up the graph, transformed to world space and tested for contact
// between moving spheres. Streamed as the centre's three floats, then the
// radius.
#include <cstdint>

#include "engine/math/NiPoint3.h"

class NiValueStream;
class NiPlacement;

class NiSphereBound {
 public:
  NiPoint3 m_kCenter;
  float m_fRadius = 0.0f;

  NiSphereBound() = default;
  NiSphereBound(const NiPoint3& center, float radius) : m_kCenter(center), m_fRadius(radius) {}

  bool operator==(const NiSphereBound& o) const {
    return m_fRadius == o.m_fRadius && m_kCenter == o.m_kCenter;
  }
  bool operator!=(const NiSphereBound& o) const { return !(*this == o); }

  const NiPoint3& GetCenter() const { return m_kCenter; }
  float GetRadius() const { return m_fRadius; }
  void SetCenterAndRadius(const NiPoint3& center, float radius) {
    m_kCenter = center;
    m_fRadius = radius;
  }

  // The middle of the points' axis-aligned box and the largest distance to
  // it; fewer than one point gives the default sphere.
  void ComputeFromPoints(std::uint32_t count, const NiPoint3* points);
  // Positions of four half floats each (the fourth ignored).
  void ComputeFromHalfPoints(std::uint32_t count, const std::uint16_t* points);
  // Element size 12: float positions; 8: half-float positions; any other
  // size leaves the sphere as it is.
  void ComputeFromStream(const void* data, std::uint32_t count, std::uint32_t elementSize);
  // Makes this the smallest sphere the merge step builds around both.
  void Merge(const NiSphereBound& other);
  // This sphere placed by a transform (centre transformed, radius scaled).
  void Transform(const NiSphereBound& bound, const NiPlacement& transform);

  // Whether two spheres moving at constant velocities touch within [0, t].
  static bool TestIntersect(float t, const NiSphereBound& a, const NiPoint3& velocityA,
                            const NiSphereBound& b, const NiPoint3& velocityB);
  // The same with the first time of contact, the contact point and, when
  // asked, the contact normals.
  static bool FindIntersect(float t, const NiSphereBound& a, const NiPoint3& velocityA,
                            const NiSphereBound& b, const NiPoint3& velocityB, float& time, NiPoint3& contact,
                            bool wantNormals, NiPoint3& normalA, NiPoint3& normalB);

  // Whether the ray (origin, direction of any length, no upper bound)
  // meets the sphere; an origin inside or on the sphere always does.
  bool TestRay(const NiPoint3& origin, const NiPoint3& direction) const;

  static float HalfToFloat(std::uint16_t half);

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
  // "label = (x, y, z) , r", a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;
};
