#pragma once
// Level of detail of a skinned character, attached to its root node: the
// bones, ordered so that LOD k uses the first n(k) of them, the skinned
// meshes, and per LOD the number of active bones and the meshes shown.
// Applying a LOD hides and shows meshes (hidden bit) and switches the
// bones' selective-update bit. After every load LOD 0 is applied. Bones and
// meshes are not held: a loaded controller keeps only those inside its
// target's subtree.
#include <cstdint>
#include <vector>

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiTimeController.h"

class NiSkinningLODController : public NiTimeController {
  NiDeclareType

      public : struct LODInfo {
    std::uint32_t m_uiNumBones = 0;
    std::vector<std::uint32_t> m_kMeshIndices;
  };

  NiSkinningLODController() = default;
  ~NiSkinningLODController() override = default;

  void Update(float time) override;
  bool TargetIsRequiredType() const override;

  std::uint32_t GetCurrentLOD() const { return m_uiCurrentLOD; }
  std::uint32_t GetRequestedLOD() const { return m_uiRequestedLOD; }
  void SetRequestedLOD(std::uint32_t lod) { m_uiRequestedLOD = lod; }
  std::uint32_t GetNumberOfBoneLODs() const { return static_cast<std::uint32_t>(m_kLODs.size()); }
  const LODInfo* GetLODInfo(std::uint32_t lod) const {
    return lod < m_kLODs.size() ? &m_kLODs[lod] : nullptr;
  }
  std::uint32_t GetBoneCount() const { return static_cast<std::uint32_t>(m_kBones.size()); }
  NiNode* GetBoneAt(std::uint32_t index) const {
    return ListsUsable() && index < m_kBones.size() ? m_kBones[index] : nullptr;
  }
  std::uint32_t GetMeshCount() const { return static_cast<std::uint32_t>(m_kMeshes.size()); }
  NiAVObject* GetMeshAt(std::uint32_t index) const {
    return ListsUsable() && index < m_kMeshes.size() ? m_kMeshes[index] : nullptr;
  }

  // Current LOD "none", requested 0, then Update.
  void ResetLOD();
  void SetBones(std::uint32_t count, NiNode* const* bones);
  // LOD k with n bones and room for c mesh indexes (the table grows).
  void SetLODInfo(std::uint32_t lod, std::uint32_t boneCount, std::uint32_t meshIndexCount);
  void AddMeshToLOD(std::uint32_t lod, NiAVObject* mesh);
  // The largest LOD that still updates the bone; 0 with fewer than two
  // LODs; LOD count - 1 for an object that is not a bone.
  std::uint32_t GetBoneLOD(const NiAVObject* bone) const;

  // Sets or clears flag bits of a scene object (none for null).
  static void SetObjectFlag(NiAVObject* object, std::uint16_t mask, bool on);
  // True when `object` is `root` or lies below it.
  static bool IsInSubtree(const NiAVObject* root, const NiAVObject* object);

  // The first skinning LOD controller of the object's chain, else of its
  // subtree, depth first; null if none.
  static NiSkinningLODController* FindSkinningLODController(NiObjectNET* object);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  // The bones and meshes of a loaded controller lie in its target's
  // subtree and are not held: once the target is gone they are not used.
  bool ListsUsable() const { return !m_bSubtreeOnly || GetTarget() != nullptr; }

  bool m_bSubtreeOnly = false;
  std::uint32_t m_uiCurrentLOD = 0;
  std::uint32_t m_uiRequestedLOD = 0;
  std::vector<LODInfo> m_kLODs;
  std::vector<NiNode*> m_kBones;
  std::vector<NiAVObject*> m_kMeshes;
  std::uint32_t m_uiLoadBones = 0;
  std::uint32_t m_uiLoadMeshes = 0;
};

using NiSkinningLODControllerPtr = NiPointer<NiSkinningLODController>;
