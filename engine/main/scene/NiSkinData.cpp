#include "engine/main/scene/NiSkinData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiSkinData, NiObject);

namespace {

// Files before this version keep the skin partition in the skin data.
constexpr std::uint32_t kVersion10_1_0_101 = NiObjectStream::MakeVersion(10, 1, 0, 101);
// Per bone at least: transform (13 floats), bound (4 floats), vertex count.
constexpr std::uint32_t kMinBoneBytes = 13 * 4 + 4 * 4 + 2;
// One weighted vertex: index and weight.
constexpr std::uint32_t kVertBytes = 2 + 4;

}  // namespace

NiObject* NiSkinData::CreateObject(const char**, std::uint32_t) { return new NiSkinData; }

NiSkinData::BoneData::~BoneData() { NiRawFree(m_pkBoneVertData); }

NiSkinData::~NiSkinData() {
  FreeBones();
  m_spSkinPartition = nullptr;
}

void NiSkinData::FreeBones() {
  delete[] m_pkBoneData;
  m_pkBoneData = nullptr;
  m_uiBones = 0;
}

bool NiSkinData::SetBoneCount(std::uint32_t count) {
  FreeBones();
  if (count == 0) return true;
  m_pkBoneData = new BoneData[count];
  if (m_pkBoneData == nullptr) return false;
  m_uiBones = count;
  return true;
}

bool NiSkinData::SetBoneVertData(std::uint32_t bone, std::uint16_t count, const BoneVertData* weights) {
  if (bone >= m_uiBones) return false;
  BoneData& data = m_pkBoneData[bone];
  NiRawFree(data.m_pkBoneVertData);
  data.m_pkBoneVertData = nullptr;
  data.m_usVerts = count;
  if (weights == nullptr || count == 0) return true;
  data.m_pkBoneVertData = static_cast<BoneVertData*>(NiRawAlloc(sizeof(BoneVertData) * count));
  if (data.m_pkBoneVertData == nullptr) {
    data.m_usVerts = 0;
    return false;
  }
  std::memcpy(data.m_pkBoneVertData, weights, sizeof(BoneVertData) * count);
  return true;
}

// --- Stream --------------------------------------------------------------------------------

void NiSkinData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeBones();
  m_kSkinTransform.LoadBinary(stream);
  std::uint32_t boneCount = 0;
  stream.ReadValue(boneCount);
  if (stream.GetFileVersion() < kVersion10_1_0_101) stream.ReadLinkID();
  bool hasWeights = false;
  stream.ReadBool(hasWeights);
  if (stream.IsInvalid() || boneCount == 0) return;
  if (!stream.CheckCount(boneCount, kMinBoneBytes)) return;
  if (!SetBoneCount(boneCount)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < boneCount && !stream.IsInvalid(); ++i) {
    BoneData& bone = m_pkBoneData[i];
    bone.m_kSkinToBone.LoadBinary(stream);
    bone.m_kBound.LoadBinary(stream);
    stream.ReadValue(bone.m_usVerts);
    if (!hasWeights || bone.m_usVerts == 0) continue;
    if (!stream.CheckCount(bone.m_usVerts, kVertBytes)) return;
    bone.m_pkBoneVertData = static_cast<BoneVertData*>(NiRawAlloc(sizeof(BoneVertData) * bone.m_usVerts));
    if (bone.m_pkBoneVertData == nullptr) {
      bone.m_usVerts = 0;
      stream.MarkInvalid();
      return;
    }
    for (std::uint32_t v = 0; v < bone.m_usVerts; ++v) {
      stream.ReadValue(bone.m_pkBoneVertData[v].m_usVert);
      stream.ReadValue(bone.m_pkBoneVertData[v].m_fWeight);
    }
  }
}

void NiSkinData::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  if (stream.GetFileVersion() < kVersion10_1_0_101) {
    m_spSkinPartition = stream.ResolveNextLinkAs<NiSkinPartition>();
  }
}

void NiSkinData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  m_kSkinTransform.SaveBinary(stream);
  stream.WriteValue(m_uiBones);
  const bool hasWeights = m_uiBones != 0 && m_pkBoneData[0].m_pkBoneVertData != nullptr;
  stream.WriteBool(hasWeights);
  for (std::uint32_t i = 0; i < m_uiBones; ++i) {
    BoneData& bone = m_pkBoneData[i];
    bone.m_kSkinToBone.SaveBinary(stream);
    bone.m_kBound.SaveBinary(stream);
    stream.WriteValue(bone.m_usVerts);
    if (!hasWeights) continue;
    for (std::uint32_t v = 0; v < bone.m_usVerts; ++v) {
      // A bone built without weights among bones with weights writes zero
      // entries, keeping the record readable.
      const BoneVertData entry =
          bone.m_pkBoneVertData != nullptr ? bone.m_pkBoneVertData[v] : BoneVertData{0, 0.0f};
      stream.WriteValue(entry.m_usVert);
      stream.WriteValue(entry.m_fWeight);
    }
  }
}

bool NiSkinData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiSkinData>(other);
  if (data == nullptr || m_kSkinTransform != data->m_kSkinTransform || m_uiBones != data->m_uiBones) {
    return false;
  }
  for (std::uint32_t i = 0; i < m_uiBones; ++i) {
    const BoneData& mine = m_pkBoneData[i];
    const BoneData& theirs = data->m_pkBoneData[i];
    if (mine.m_kSkinToBone != theirs.m_kSkinToBone || mine.m_kBound != theirs.m_kBound ||
        mine.m_usVerts != theirs.m_usVerts) {
      return false;
    }
    if ((mine.m_pkBoneVertData == nullptr) != (theirs.m_pkBoneVertData == nullptr)) return false;
    if (mine.m_pkBoneVertData == nullptr) continue;
    for (std::uint32_t v = 0; v < mine.m_usVerts; ++v) {
      if (mine.m_pkBoneVertData[v].m_usVert != theirs.m_pkBoneVertData[v].m_usVert ||
          mine.m_pkBoneVertData[v].m_fWeight != theirs.m_pkBoneVertData[v].m_fWeight) {
        return false;
      }
    }
  }
  return true;
}
