#pragma once
// The sphere volume (kind 0): a centre and a radius; by default the unit
// sphere at the origin. Stored as the centre and the radius.
#include "engine/collision/NiBoundingVolume.h"
#include "engine/math/NiSphereBound.h"

class NiSphereBV : public NiBoundingVolume {
 public:
  NiSphereBV() : m_kSphere(NiPoint3::ZERO, 1.0f) {}
  NiSphereBV(float radius, const NiPoint3& center) : m_kSphere(center, radius) {}

  void LoadBinary(NiValueStream& stream) override;
  void SaveBinary(NiValueStream& stream) const override;
  std::int32_t Type() const override { return SPHERE_BV; }
  void UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) override;
  NiBoundingVolume* Create() const override { return new NiSphereBV; }
  NiBoundingVolume* Clone() const override { return new NiSphereBV(GetRadius(), GetCenter()); }
  void Copy(const NiBoundingVolume& other) override;
  bool operator==(const NiBoundingVolume& other) const override;
  // "<prefix> = SPHERE_BV", the centre, and the radius cut to hundredths.
  void AddViewerStrings(const char* prefix, NiDebugStringList* strings) const override;

  const NiSphereBound& GetSphere() const { return m_kSphere; }
  const NiPoint3& GetCenter() const { return m_kSphere.m_kCenter; }
  float GetRadius() const { return m_kSphere.m_fRadius; }
  void SetCenter(const NiPoint3& center) { m_kSphere.m_kCenter = center; }
  void SetRadius(float radius) { m_kSphere.m_fRadius = radius; }
  void SetSphere(const NiSphereBound& sphere) { m_kSphere = sphere; }

  // The loader of kind 0.
  static NiBoundingVolume* Load(NiValueStream& stream);
  // The loader of kind 3: a record of three points and three floats that
  // becomes a sphere centred on the first point with the third float as
  // its radius.
  static NiBoundingVolume* LoadKind3(NiValueStream& stream);

 private:
  NiSphereBound m_kSphere;
};
