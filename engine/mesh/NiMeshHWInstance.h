#pragma once
// One instance of an instanced mesh in the scene graph: placed, parented
// and animated like any object, never drawn itself (it is created culled).
// Its world placement becomes one per-instance record of its master mesh,
// and its world bound is the master's model bound placed where it stands.
#include "engine/main/scene/NiAVObject.h"

class NiInstancingMeshModifier;
class NiMesh;

class NiMeshHWInstance : public NiAVObject {
  NiDeclareType

      public : static NiObject*
               CreateObject(const char**, std::uint32_t) {
    return new NiMeshHWInstance;
  }

  NiMeshHWInstance();
  // Leaves the master mesh's node list.
  ~NiMeshHWInstance() override;

  NiMesh* GetMasterMesh() const { return m_pkMasterMesh; }
  NiInstancingMeshModifier* GetModifier() const { return m_pkModifier; }
  // Stores the mesh and its first instancing modifier; null clears both.
  void SetMasterMesh(NiMesh* mesh);

  void UpdateDownwardPass(NiUpdateProcess& process) override;
  void UpdateSelectedDownwardPass(NiUpdateProcess& process) override;
  void UpdateRigidDownwardPass(NiUpdateProcess& process) override;
  void UpdateWorldBound() override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void FixUpCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 private:
  NiMesh* m_pkMasterMesh = nullptr;
  NiInstancingMeshModifier* m_pkModifier = nullptr;
};
