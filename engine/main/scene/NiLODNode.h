#pragma once
// A switch node whose shown child is chosen, each time it is culled, by its
// level-of-detail data (by distance or by screen size).
#include <cstdint>

#include "engine/main/scene/NiLODData.h"
#include "engine/main/scene/NiSwitchNode.h"

class NiLODNode : public NiSwitchNode {
  NiDeclareType

      public : NiLODNode();
  ~NiLODNode() override = default;

  NiLODData* GetLODData() const { return m_spLODData; }
  void SetLODData(NiLODData* data) { m_spLODData = data; }
  bool GetLODEnabled() const { return m_bLODEnabled; }
  void SetLODEnabled(bool enabled) { m_bLODEnabled = enabled; }

  // Chooses the index for the culling camera, falls back to the nearest
  // lower filled slot, then shows that child.
  void Cull(NiCullingProcess& culler) override;
  void UpdateWorldData() override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 private:
  NiLODDataPtr m_spLODData;
  bool m_bLODEnabled = true;
};

using NiLODNodePtr = NiPointer<NiLODNode>;
