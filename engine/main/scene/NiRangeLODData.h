#pragma once
// Level of detail by distance: the level is the first range whose near and
// far distances (scaled to world space) hold the distance of the node's
// centre from the camera along the view direction.
#include <cstdint>

#include "engine/main/scene/NiLODData.h"
#include "engine/math/NiPoint3.h"

class NiRangeLODData : public NiLODData {
  NiDeclareType

      public : struct Range {
    float m_fNear;
    float m_fFar;
    float m_fWorldNear;
    float m_fWorldFar;
  };

  NiRangeLODData() = default;
  ~NiRangeLODData() override;

  std::uint32_t GetNumRanges() const { return m_uiNumRanges; }
  // Resizes the range array, keeping the first ranges.
  void SetNumRanges(std::uint32_t count);
  void SetRange(std::uint32_t index, float nearDistance, float farDistance);
  void GetRange(std::uint32_t index, float& nearDistance, float& farDistance) const;
  const Range* GetRanges() const { return m_pkRanges; }
  const NiPoint3& GetCenter() const { return m_kCenter; }
  void SetCenter(const NiPoint3& center) { m_kCenter = center; }
  const NiPoint3& GetWorldCenter() const { return m_kWorldCenter; }

  std::int32_t GetLODLevel(const NiCamera* camera, NiLODNode* node) override;
  void UpdateWorldData(NiLODNode* node) override;
  NiLODData* Duplicate() override;
  std::int32_t ClampLevel(std::int32_t level) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  NiPoint3 m_kCenter;
  NiPoint3 m_kWorldCenter;
  std::uint32_t m_uiNumRanges = 0;
  Range* m_pkRanges = nullptr;
};

using NiRangeLODDataPtr = NiPointer<NiRangeLODData>;
