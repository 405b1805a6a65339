#pragma once
// The shared skinning data of a skinned geometry: the overall skin
// transform and, per bone, the transform from skin space to the bone, the
// bone's bounding sphere and the weighted vertices the bone moves. Old
// files also keep the geometry's skin partition here; the skin instance
// takes it over after loading.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/math/NiPlacement.h"
#include "engine/math/NiSphereBound.h"
#include "engine/system/NiMemObject.h"

class NiSkinData : public NiObject {
  NiDeclareType

      public :
      // One weighted vertex of a bone.
      struct BoneVertData {
    std::uint16_t m_usVert;
    float m_fWeight;
  };

  class BoneData : public NiMemObject {
   public:
    BoneData() = default;
    ~BoneData();
    BoneData(const BoneData&) = delete;
    BoneData& operator=(const BoneData&) = delete;

    NiPlacement m_kSkinToBone;
    NiSphereBound m_kBound;
    // m_usVerts entries, or null when the data carries no weights.
    BoneVertData* m_pkBoneVertData = nullptr;
    std::uint16_t m_usVerts = 0;
  };

  NiSkinData() = default;
  ~NiSkinData() override;

  std::uint32_t GetBoneCount() const { return m_uiBones; }
  BoneData* GetBoneData() const { return m_pkBoneData; }
  // Replaces the bones by `count` bones with identity transforms, empty
  // bounds and no vertices; false (and no bones) when they cannot be had.
  bool SetBoneCount(std::uint32_t count);
  // Gives a bone `count` vertices and copies their weights from `weights`
  // (null: the bone keeps no weights); false for a bone out of range or a
  // failed allocation.
  bool SetBoneVertData(std::uint32_t bone, std::uint16_t count, const BoneVertData* weights);

  const NiPlacement& GetSkinTransform() const { return m_kSkinTransform; }
  void SetSkinTransform(const NiPlacement& transform) { m_kSkinTransform = transform; }
  NiSkinPartition* GetSkinPartition() const { return m_spSkinPartition; }
  void SetSkinPartition(NiSkinPartition* partition) { m_spSkinPartition = partition; }

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void FreeBones();

  NiSkinPartitionPtr m_spSkinPartition;
  NiPlacement m_kSkinTransform;
  std::uint32_t m_uiBones = 0;
  BoneData* m_pkBoneData = nullptr;
};

using NiSkinDataPtr = NiPointer<NiSkinData>;
