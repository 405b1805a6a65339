#pragma once
// Level of detail by screen size: the level is the first boundary whose
// proportion the node's bounding sphere no longer reaches on the screen.
#include <cstdint>

#include "engine/main/scene/NiLODData.h"
#include "engine/math/NiSphereBound.h"

class NiScreenLODData : public NiLODData {
  NiDeclareType

      public : NiScreenLODData() = default;
  ~NiScreenLODData() override;

  const NiSphereBound& GetBound() const { return m_kBound; }
  // Radius 0: the bound is derived from the node's children at the next
  // world update.
  void SetBound(const NiSphereBound& bound) { m_kBound = bound; }
  const NiSphereBound& GetWorldBound() const { return m_kWorldBound; }
  std::uint32_t GetNumProportions() const { return m_uiNumProportions; }
  void SetNumProportions(std::uint32_t count);
  float GetProportion(std::uint32_t index) const {
    return index < m_uiNumProportions ? m_pfProportions[index] : 0.0f;
  }
  void SetProportion(std::uint32_t index, float value) {
    if (index < m_uiNumProportions) m_pfProportions[index] = value;
  }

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
  NiSphereBound m_kBound;
  NiSphereBound m_kWorldBound;
  std::uint32_t m_uiNumProportions = 0;
  float* m_pfProportions = nullptr;
};

using NiScreenLODDataPtr = NiPointer<NiScreenLODData>;
