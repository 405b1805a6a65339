#pragma once
// A tiny skinned fixture for the skinning tests: three bones, a handful of
// weighted vertices, and a partition of each kind (triangle list and
// strips); plus a stream that reads files as an older version than their
// header says, for the layouts the stream no longer accepts.
#include <cstdint>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinPartition.h"

namespace enginetest {

// Bone i: skin-to-bone translation (i, 0, 0) with scale 1 + i / 2, bound
// centre (0, i, 0) radius 1 + i; bones 0 and 1 move weighted vertices.
inline NiSkinData* MakeSkinData(bool withWeights = true) {
  auto* data = new NiSkinData;
  NiPlacement skin;
  skin.m_Translate = NiPoint3(0, 0, 2);
  data->SetSkinTransform(skin);
  data->SetBoneCount(3);
  for (std::uint32_t i = 0; i < 3; ++i) {
    NiSkinData::BoneData& bone = data->GetBoneData()[i];
    bone.m_kSkinToBone.m_Translate = NiPoint3(static_cast<float>(i), 0, 0);
    bone.m_kSkinToBone.m_fScale = 1.0f + static_cast<float>(i) / 2.0f;
    bone.m_kBound = NiSphereBound(NiPoint3(0, static_cast<float>(i), 0), 1.0f + static_cast<float>(i));
  }
  const NiSkinData::BoneVertData first[] = {{0, 1.0f}, {1, 0.5f}};
  const NiSkinData::BoneVertData second[] = {{1, 0.5f}, {2, 1.0f}, {3, 0.25f}};
  data->SetBoneVertData(0, 2, withWeights ? first : nullptr);
  data->SetBoneVertData(1, 3, withWeights ? second : nullptr);
  return data;
}

// Partition 0: a triangle list over three vertices and two bones;
// partition 1: one strip of four indexes over four vertices.
inline NiSkinPartition* MakeSkinPartition() {
  auto* partition = new NiSkinPartition;
  partition->SetPartitionCount(2);
  NiSkinPartition::Partition& list = partition->GetPartitions()[0];
  list.Create(3, 1, 2, 2);
  const std::uint16_t bones[] = {0, 1};
  const float weights[] = {1.0f, 0.0f, 0.5f, 0.5f, 0.75f, 0.25f};
  const std::uint8_t palette[] = {0, 1, 0, 1, 1, 0};
  for (int i = 0; i < 2; ++i) list.m_pusBones[i] = bones[i];
  for (int i = 0; i < 6; ++i) list.m_pfWeights[i] = weights[i];
  for (int i = 0; i < 6; ++i) list.m_pucBonePalette[i] = palette[i];
  for (std::uint16_t i = 0; i < 3; ++i) {
    list.m_pusVertexMap[i] = static_cast<std::uint16_t>(10 + i);
    list.m_pusTriList[i] = static_cast<std::uint16_t>(2 - i);
  }
  NiSkinPartition::Partition& strip = partition->GetPartitions()[1];
  const std::uint16_t lengths[] = {4};
  strip.Create(4, 2, 1, 1, 1, lengths);
  strip.m_pusBones[0] = 2;
  for (std::uint16_t i = 0; i < 4; ++i) {
    strip.m_pfWeights[i] = 1.0f;
    strip.m_pusVertexMap[i] = static_cast<std::uint16_t>(20 + i);
    strip.m_pusTriList[i] = i;
  }
  return partition;
}

// Reads a file whose header names an accepted version as if it were
// `version`: the layouts of older files can be composed with the raw
// writer and read through the objects' own version checks.
class OlderVersionStream : public NiObjectStream {
 public:
  explicit OlderVersionStream(std::uint32_t version) : m_uiOlderVersion(version) {}
  bool ReadHeader() override {
    if (!NiObjectStream::ReadHeader()) return false;
    SetFileVersion(m_uiOlderVersion);
    return true;
  }

 private:
  std::uint32_t m_uiOlderVersion;
};

}  // namespace enginetest
