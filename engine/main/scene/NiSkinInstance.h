#pragma once
// Binds one skinned geometry to the bone objects of a scene: the shared
// skinning data, an optional skin partition, the root parent of the
// skeleton and one scene object per bone of the skinning data. Neither the
// root parent nor the bones are held. The skinning code reads the bones
// through it, and it computes the skinned geometry's model-space bound
// from the bones.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/math/NiSphereBound.h"

class NiSkinInstance : public NiObject {
  NiDeclareType

      public : NiSkinInstance() = default;
  // One bone slot per bone of `data`, filled from `bones` when given.
  NiSkinInstance(NiSkinData* data, NiAVObject* rootParent, NiAVObject* const* bones);
  ~NiSkinInstance() override;

  NiSkinData* GetSkinData() const { return m_spSkinData; }
  NiSkinPartition* GetSkinPartition() const { return m_spSkinPartition; }
  void SetSkinPartition(NiSkinPartition* partition) { m_spSkinPartition = partition; }
  NiAVObject* GetRootParent() const { return m_pkRootParent; }
  void SetRootParent(NiAVObject* rootParent) { m_pkRootParent = rootParent; }
  // One entry per bone of the skinning data (null without data).
  NiAVObject* const* GetBones() const { return m_ppkBones; }
  std::uint32_t GetBoneCount() const { return m_uiBoneCount; }
  NiAVObject* GetBone(std::uint32_t index) const {
    return index < m_uiBoneCount ? m_ppkBones[index] : nullptr;
  }
  // False for an index past the bones.
  bool SetBone(std::uint32_t index, NiAVObject* bone);

  // The bound of the skinned geometry in the space of its root parent:
  // bone 0's bound and those of the further bones with the selective-update
  // flag, each placed by its bone's world transform and merged, then
  // carried by the skin transform and the inverse of the root parent's
  // world transform. `bound` is left unchanged without skinning data,
  // without bones or without bone 0.
  void UpdateModelBound(NiSphereBound& bound) const;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  // Old files keep the partition in the skinning data: it moves here. Bones
  // and a root parent the loaded file does not keep alive are dropped.
  void AfterLinks(NiObjectStream& stream) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  // A bone array of `count` empty slots (none for 0); false when it cannot
  // be had.
  bool AllocateBones(std::uint32_t count);
  void FreeBones();

  NiSkinDataPtr m_spSkinData;
  NiSkinPartitionPtr m_spSkinPartition;
  NiAVObject* m_pkRootParent = nullptr;
  NiAVObject** m_ppkBones = nullptr;
  // Always the skinning data's bone count; kept so that the array is never
  // read past its end.
  std::uint32_t m_uiBoneCount = 0;
};

using NiSkinInstancePtr = NiPointer<NiSkinInstance>;
