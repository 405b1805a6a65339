#pragma once
// The half-space volume (kind 5): the solid side of a plane, the points x
// with normal · x - constant >= 0 (the normal points into the solid). It
// also keeps the point it was made from, which only streaming and cloning
// use. Stored as the plane (normal, constant) and the point.
#include "engine/collision/NiBoundingVolume.h"
#include "engine/math/NiPlane.h"

class NiHalfSpaceBV : public NiBoundingVolume {
 public:
  // Normal (0, 1, 0) through the origin.
  NiHalfSpaceBV();
  NiHalfSpaceBV(const NiPoint3& point, const NiPoint3& normal);

  // The plane as stored (a normal that is not unit length stays so).
  void LoadBinary(NiValueStream& stream) override;
  void SaveBinary(NiValueStream& stream) const override;
  std::int32_t Type() const override { return HALFSPACE_BV; }
  void UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) override;
  NiBoundingVolume* Create() const override { return new NiHalfSpaceBV; }
  NiBoundingVolume* Clone() const override;
  // Takes the other's plane through SetPlane; the point stays.
  void Copy(const NiBoundingVolume& other) override;
  // The planes exactly equal; the points are not compared.
  bool operator==(const NiBoundingVolume& other) const override;
  void AddViewerStrings(const char* prefix, NiDebugStringList* strings) const override;

  // Brings the normal to unit length and divides the constant by the old
  // length, so the plane describes the same points. A normal of length 1e-6
  // or less describes no half-space: the plane is refused (false) and the
  // previous plane is kept.
  bool SetPlane(const NiPlane& plane);
  const NiPlane& GetPlane() const { return m_kPlane; }
  const NiPoint3& GetPoint() const { return m_kPoint; }

  static NiBoundingVolume* Load(NiValueStream& stream);

 private:
  NiPlane m_kPlane;
  NiPoint3 m_kPoint;
};
