#pragma once
// The oriented box volume (kind 1); by default the axis-aligned cube of
// half-extent 1 at the origin. Stored as the centre, the three axes and the
// three half-extents.
#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiOrientedBox.h"

class NiBoxBV : public NiBoundingVolume {
 public:
  NiBoxBV() = default;
  NiBoxBV(const NiPoint3& extents, const NiPoint3& center, const NiPoint3& axis0, const NiPoint3& axis1,
          const NiPoint3& axis2);

  void LoadBinary(NiValueStream& stream) override;
  void SaveBinary(NiValueStream& stream) const override;
  std::int32_t Type() const override { return BOX_BV; }
  void UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) override;
  NiBoundingVolume* Create() const override { return new NiBoxBV; }
  NiBoundingVolume* Clone() const override;
  void Copy(const NiBoundingVolume& other) override;
  bool operator==(const NiBoundingVolume& other) const override;
  void AddViewerStrings(const char* prefix, NiDebugStringList* strings) const override;

  const NiOrientedBox& GetBox() const { return m_kBox; }
  void SetBox(const NiOrientedBox& box) { m_kBox = box; }
  const NiPoint3& GetCenter() const { return m_kBox.m_kCenter; }
  const NiPoint3& GetAxis(int i) const { return m_kBox.m_akAxis[i]; }
  float GetExtent(int i) const { return m_kBox.m_afExtent[i]; }

  // The outward normal of the face, edge or corner named by the signs
  // (-1, 0 or +1 per axis), leaving out the axes to which `direction` is
  // perpendicular (none when it is the zero vector): one axis gives that
  // axis, several their normalised sum, none the zero vector.
  NiPoint3 GetFeatureNormal(int sign0, int sign1, int sign2, const NiPoint3& direction) const;

  static NiBoundingVolume* Load(NiValueStream& stream);

 private:
  NiOrientedBox m_kBox;
};
