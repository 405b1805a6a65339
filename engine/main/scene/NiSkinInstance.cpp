#include "engine/main/scene/NiSkinInstance.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiSkinInstance, NiObject);

namespace {

// Files up to this version have no partition link in the instance.
constexpr std::uint32_t kVersion10_1_0_100 = NiObjectStream::MakeVersion(10, 1, 0, 100);

// The copy of `object` made in `context`, or the object itself.
NiAVObject* CopyOrSelf(NiCloneContext& context, NiAVObject* object) {
  if (object == nullptr) return nullptr;
  NiObject* copy = nullptr;
  if (context.m_kCopies.GetAt(object, copy)) {
    if (auto* copied = NiDynamicCast<NiAVObject>(copy)) return copied;
  }
  return object;
}

}  // namespace

NiObject* NiSkinInstance::CreateObject(const char**, std::uint32_t) { return new NiSkinInstance; }

NiSkinInstance::NiSkinInstance(NiSkinData* data, NiAVObject* rootParent, NiAVObject* const* bones)
    : m_spSkinData(data), m_pkRootParent(rootParent) {
  if (data == nullptr || !AllocateBones(data->GetBoneCount())) return;
  if (bones != nullptr) std::memcpy(m_ppkBones, bones, sizeof(NiAVObject*) * m_uiBoneCount);
}

NiSkinInstance::~NiSkinInstance() {
  FreeBones();
  m_spSkinPartition = nullptr;
  m_spSkinData = nullptr;
}

bool NiSkinInstance::AllocateBones(std::uint32_t count) {
  FreeBones();
  if (count == 0) return true;
  m_ppkBones = static_cast<NiAVObject**>(NiRawAlloc(sizeof(NiAVObject*) * count));
  if (m_ppkBones == nullptr) return false;
  std::memset(m_ppkBones, 0, sizeof(NiAVObject*) * count);
  m_uiBoneCount = count;
  return true;
}

void NiSkinInstance::FreeBones() {
  NiRawFree(m_ppkBones);
  m_ppkBones = nullptr;
  m_uiBoneCount = 0;
}

bool NiSkinInstance::SetBone(std::uint32_t index, NiAVObject* bone) {
  if (index >= m_uiBoneCount) return false;
  m_ppkBones[index] = bone;
  return true;
}

void NiSkinInstance::UpdateModelBound(NiSphereBound& bound) const {
  if (m_spSkinData == nullptr || m_uiBoneCount == 0 || m_ppkBones[0] == nullptr) return;
  const std::uint32_t count =
      m_uiBoneCount < m_spSkinData->GetBoneCount() ? m_uiBoneCount : m_spSkinData->GetBoneCount();
  if (count == 0) return;
  const NiSkinData::BoneData* bones = m_spSkinData->GetBoneData();
  NiSphereBound result;
  result.Transform(bones[0].m_kBound, m_ppkBones[0]->GetWorldTransform());
  for (std::uint32_t i = 1; i < count; ++i) {
    const NiAVObject* bone = m_ppkBones[i];
    if (bone == nullptr || !bone->GetSelectiveUpdate()) continue;
    NiSphereBound placed;
    placed.Transform(bones[i].m_kBound, bone->GetWorldTransform());
    result.Merge(placed);
  }
  NiPlacement toRoot;  // identity without a root parent
  if (m_pkRootParent != nullptr) m_pkRootParent->GetWorldTransform().Invert(toRoot);
  bound.Transform(result, m_spSkinData->GetSkinTransform() * toRoot);
}

// --- Copies --------------------------------------------------------------------------------

NiObject* NiSkinInstance::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSkinInstance;
  if (copy == nullptr) return nullptr;
  RegisterCopy(context, copy);
  copy->m_spSkinData = m_spSkinData;
  copy->m_spSkinPartition = m_spSkinPartition;
  copy->m_pkRootParent = CopyOrSelf(context, m_pkRootParent);
  if (copy->AllocateBones(m_uiBoneCount)) {
    for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
      copy->m_ppkBones[i] = CopyOrSelf(context, m_ppkBones[i]);
    }
  }
  return copy;
}

// --- Stream --------------------------------------------------------------------------------

void NiSkinInstance::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  stream.ReadLinkID();
  if (stream.GetFileVersion() > kVersion10_1_0_100) stream.ReadLinkID();
  stream.ReadLinkID();
  stream.ReadLinkIDList();
}

void NiSkinInstance::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  m_spSkinData = stream.ResolveNextLinkAs<NiSkinData>();
  if (stream.GetFileVersion() > kVersion10_1_0_100) {
    m_spSkinPartition = stream.ResolveNextLinkAs<NiSkinPartition>();
  }
  m_pkRootParent = stream.ResolveNextLinkAs<NiAVObject>();
  const std::uint32_t count = stream.NextLinkCount();
  // The bone array is read with the skinning data's bone count: a list of
  // another length would leave the two out of step.
  const std::uint32_t expected = m_spSkinData != nullptr ? m_spSkinData->GetBoneCount() : 0;
  if (count != expected || !AllocateBones(count)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < count; ++i) m_ppkBones[i] = stream.ResolveNextLinkAs<NiAVObject>();
}

void NiSkinInstance::AfterLinks(NiObjectStream& stream) {
  NiObject::AfterLinks(stream);
  // The root parent and the bones are not held: those the loaded file does
  // not keep alive (neither top-level nor below a top-level object) are
  // dropped.
  if (m_pkRootParent != nullptr && !m_pkRootParent->IsBelowTopLevelObject(stream)) m_pkRootParent = nullptr;
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
    if (m_ppkBones[i] != nullptr && !m_ppkBones[i]->IsBelowTopLevelObject(stream)) m_ppkBones[i] = nullptr;
  }
  if (m_spSkinData == nullptr) return;
  if (stream.GetFileVersion() <= kVersion10_1_0_100) {
    if (NiSkinPartition* partition = m_spSkinData->GetSkinPartition()) {
      m_spSkinPartition = partition;
      m_spSkinData->SetSkinPartition(nullptr);
    }
  }
  // The partitions' bone lists index the skin's bones.
  if (m_spSkinPartition != nullptr && !m_spSkinPartition->BonesBelow(m_spSkinData->GetBoneCount())) {
    stream.MarkInvalid();
  }
}

bool NiSkinInstance::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  if (m_spSkinData != nullptr) m_spSkinData->RegisterForSave(stream);
  if (m_spSkinPartition != nullptr) m_spSkinPartition->RegisterForSave(stream);
  if (m_pkRootParent != nullptr) m_pkRootParent->RegisterForSave(stream);
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
    if (m_ppkBones[i] != nullptr) m_ppkBones[i]->RegisterForSave(stream);
  }
  return true;
}

void NiSkinInstance::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteLinkID(m_spSkinData);
  stream.WriteLinkID(m_spSkinPartition);
  stream.WriteLinkID(m_pkRootParent);
  const std::uint32_t count = m_spSkinData != nullptr ? m_spSkinData->GetBoneCount() : 0;
  stream.WriteValue(count);
  for (std::uint32_t i = 0; i < count; ++i) stream.WriteLinkID(GetBone(i));
}

bool NiSkinInstance::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* instance = NiDynamicCast<NiSkinInstance>(other);
  if (instance == nullptr) return false;
  const NiSkinData* data = m_spSkinData;
  const NiSkinData* otherData = instance->m_spSkinData;
  if (data == nullptr || otherData == nullptr) {
    if (data != otherData) return false;
  } else if (!data->IsEqualTo(otherData)) {
    return false;
  }
  const NiSkinPartition* partition = m_spSkinPartition;
  const NiSkinPartition* otherPartition = instance->m_spSkinPartition;
  if (partition == nullptr || otherPartition == nullptr) return partition == otherPartition;
  return partition->IsEqualTo(otherPartition);
}
