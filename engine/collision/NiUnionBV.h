#pragma once
// The union volume (kind 4): a list of child volumes of any kind (unions
// too) that together make one shape. The union owns its children; it
// remembers which child produced the last hit of a union pair routine.
// Stored as the child count and each child's complete record.
#include <vector>

#include "engine/collision/NiBoundingVolume.h"

class NiUnionBV : public NiBoundingVolume {
 public:
  NiUnionBV() { m_kChildren.reserve(2); }
  ~NiUnionBV() override;

  // Children that cannot be read (a kind code above 5) are skipped; the
  // reading stops when the file ends.
  void LoadBinary(NiValueStream& stream) override;
  void SaveBinary(NiValueStream& stream) const override;
  std::int32_t Type() const override { return UNION_BV; }
  std::uint32_t GetHitChildIndex() const override { return m_uiHitChild; }
  // Child i from the model's child i, for the indices both have.
  void UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) override;
  // A union of default children of the same kinds.
  NiBoundingVolume* Create() const override;
  NiBoundingVolume* Clone() const override;
  void Copy(const NiBoundingVolume& other) override;
  bool operator==(const NiBoundingVolume& other) const override;
  // "<prefix> = UNION_BV", then each child's lines led by "   child <i>".
  void AddViewerStrings(const char* prefix, NiDebugStringList* strings) const override;

  std::uint32_t GetSize() const { return static_cast<std::uint32_t>(m_kChildren.size()); }
  NiBoundingVolume* GetBoundingVolume(std::uint32_t index) const {
    return index < m_kChildren.size() ? m_kChildren[index] : nullptr;
  }
  // Takes the child over; null is refused.
  void AddBoundingVolume(NiBoundingVolume* child);
  void RemoveAllBoundingVolumes();
  void SetHitChildIndex(std::uint32_t index) { m_uiHitChild = index; }

  static NiBoundingVolume* Load(NiValueStream& stream);

  // The union's pair routines (the union first).
  static bool TestUnionOther(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                             NiBoundingVolume& other, const NiPoint3& otherVelocity);
  static bool TestUnionUnion(float time, NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b,
                             const NiPoint3& velocityB);
  static bool TestUnionTri(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                           const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                           const NiPoint3& triangleVelocity);
  // The earliest contact over the children (ties keep the earlier child).
  static bool FindUnionOther(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                             NiBoundingVolume& other, const NiPoint3& otherVelocity, float& contactTime,
                             NiPoint3& point, bool wantNormals, NiPoint3& normalUnion, NiPoint3& normalOther);
  static bool FindUnionUnion(float time, NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b,
                             const NiPoint3& velocityB, float& contactTime, NiPoint3& point, bool wantNormals,
                             NiPoint3& normalA, NiPoint3& normalB);
  static bool FindUnionTri(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                           const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                           const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                           bool wantNormals, NiPoint3& normalUnion, NiPoint3& normalTriangle);

 private:
  std::vector<NiBoundingVolume*> m_kChildren;
  std::uint32_t m_uiHitChild = 0;
};
