#pragma once
// The capsule volume (kind 2): a centre, a unit axis, an extent (half the
// tip-to-tip length) and a radius. Its shape segment is derived after every
// change: origin = centre - (extent - radius) · axis, direction =
// 2 · (extent - radius) · axis. The default (extent 1, radius 1) has a
// zero-length segment and is a unit sphere. Stored as the centre, the axis,
// the extent and the radius.
#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiCapsuleShape.h"

class NiCapsuleBV : public NiBoundingVolume {
 public:
  NiCapsuleBV();
  NiCapsuleBV(float radius, float extent, const NiPoint3& center, const NiPoint3& axis);

  void LoadBinary(NiValueStream& stream) override;
  void SaveBinary(NiValueStream& stream) const override;
  std::int32_t Type() const override { return CAPSULE_BV; }
  void UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) override;
  NiBoundingVolume* Create() const override { return new NiCapsuleBV; }
  NiBoundingVolume* Clone() const override;
  void Copy(const NiBoundingVolume& other) override;
  // Compares the derived segment and the radius only.
  bool operator==(const NiBoundingVolume& other) const override;
  void AddViewerStrings(const char* prefix, NiDebugStringList* strings) const override;

  const NiPoint3& GetCenter() const { return m_kCenter; }
  const NiPoint3& GetAxis() const { return m_kAxis; }
  float GetExtent() const { return m_fExtent; }
  float GetRadius() const { return m_kCapsule.m_fRadius; }
  const NiCapsuleShape& GetCapsule() const { return m_kCapsule; }
  const NiLineSegment& GetSegment() const { return m_kCapsule.m_kSegment; }
  void Set(float radius, float extent, const NiPoint3& center, const NiPoint3& axis);

  static NiBoundingVolume* Load(NiValueStream& stream);

 private:
  void UpdateSegment();

  NiPoint3 m_kCenter;
  NiPoint3 m_kAxis = NiPoint3::UNIT_X;
  float m_fExtent = 1.0f;
  NiCapsuleShape m_kCapsule;
};
