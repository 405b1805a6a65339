#include "engine/animation/NiSkinningLODController.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiSkinningLODController, NiTimeController);

NiObject* NiSkinningLODController::CreateObject(const char**, std::uint32_t) {
  return new NiSkinningLODController;
}

void NiSkinningLODController::SetObjectFlag(NiAVObject* object, std::uint16_t mask, bool on) {
  if (object == nullptr) return;
  const std::uint16_t flags = object->GetFlags();
  object->SetFlags(static_cast<std::uint16_t>(on ? (flags | mask) : (flags & ~mask)));
}

bool NiSkinningLODController::IsInSubtree(const NiAVObject* root, const NiAVObject* object) {
  for (const NiAVObject* at = object; at != nullptr && root != nullptr; at = at->GetParent())
    if (at == root) return true;
  return false;
}

bool NiSkinningLODController::TargetIsRequiredType() const {
  return NiDynamicCast<NiNode>(GetTarget()) != nullptr;
}

void NiSkinningLODController::Update(float) {
  if (!ListsUsable()) return;
  const std::uint32_t requested = m_uiRequestedLOD;
  if (requested == m_uiCurrentLOD || requested >= m_kLODs.size()) return;
  m_uiCurrentLOD = requested;
  const LODInfo& info = m_kLODs[requested];
  for (NiAVObject* mesh : m_kMeshes) {
    SetObjectFlag(mesh, NiAVObject::APP_CULLED_MASK, true);
    SetObjectFlag(mesh, NiAVObject::SELECTIVE_UPDATE_MASK, false);
  }
  for (std::uint32_t index : info.m_kMeshIndices) {
    if (index >= m_kMeshes.size()) continue;
    SetObjectFlag(m_kMeshes[index], NiAVObject::APP_CULLED_MASK, false);
    SetObjectFlag(m_kMeshes[index], NiAVObject::SELECTIVE_UPDATE_MASK, true);
  }
  for (std::uint32_t i = 0; i < m_kBones.size(); ++i)
    SetObjectFlag(m_kBones[i], NiAVObject::SELECTIVE_UPDATE_MASK, i < info.m_uiNumBones);
}

void NiSkinningLODController::ResetLOD() {
  m_uiCurrentLOD = 0xFFFFFFFFu;
  m_uiRequestedLOD = 0;
  Update(0.0f);
}

void NiSkinningLODController::SetBones(std::uint32_t count, NiNode* const* bones) {
  m_kBones.assign(bones, bones + count);
}

void NiSkinningLODController::SetLODInfo(std::uint32_t lod, std::uint32_t boneCount,
                                         std::uint32_t meshIndexCount) {
  if (lod >= m_kLODs.size()) m_kLODs.resize(lod + 1);
  m_kLODs[lod].m_uiNumBones = boneCount;
  m_kLODs[lod].m_kMeshIndices.clear();
  m_kLODs[lod].m_kMeshIndices.reserve(meshIndexCount);
}

void NiSkinningLODController::AddMeshToLOD(std::uint32_t lod, NiAVObject* mesh) {
  if (lod >= m_kLODs.size() || mesh == nullptr) return;
  std::uint32_t index = 0;
  while (index < m_kMeshes.size() && m_kMeshes[index] != mesh) ++index;
  if (index == m_kMeshes.size()) m_kMeshes.push_back(mesh);
  m_kLODs[lod].m_kMeshIndices.push_back(index);
}

std::uint32_t NiSkinningLODController::GetBoneLOD(const NiAVObject* bone) const {
  const std::uint32_t lods = static_cast<std::uint32_t>(m_kLODs.size());
  std::uint32_t index = 0;
  while (index < m_kBones.size() && m_kBones[index] != bone) ++index;
  if (index == m_kBones.size()) return lods != 0 ? lods - 1 : 0;
  if (lods < 2) return 0;
  std::uint32_t lod = 0;
  for (std::uint32_t k = 1; k < lods && index < m_kLODs[k].m_uiNumBones; ++k) lod = k;
  return lod;
}

NiSkinningLODController* NiSkinningLODController::FindSkinningLODController(NiObjectNET* object) {
  if (object == nullptr) return nullptr;
  for (NiTimeController* c = object->GetControllers(); c != nullptr; c = c->GetNext()) {
    if (auto* found = NiDynamicCast<NiSkinningLODController>(c)) return found;
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
      if (auto* found = FindSkinningLODController(node->GetAt(i))) return found;
    }
  }
  return nullptr;
}

NiObject* NiSkinningLODController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSkinningLODController;
  CopyMembers(copy, context);
  copy->m_uiCurrentLOD = m_uiCurrentLOD;
  copy->m_uiRequestedLOD = m_uiRequestedLOD;
  copy->m_kLODs = m_kLODs;
  copy->m_kBones = m_kBones;
  copy->m_kMeshes = m_kMeshes;
  copy->m_bSubtreeOnly = m_bSubtreeOnly;
  return copy;
}

void NiSkinningLODController::FixUpCopy(NiCloneContext& context) {
  NiTimeController::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == this) return;
  auto* copy = static_cast<NiSkinningLODController*>(found);
  for (auto& bone : copy->m_kBones) {
    NiObject* mapped = nullptr;
    if (bone != nullptr && context.m_kCopies.GetAt(bone, mapped)) bone = NiDynamicCast<NiNode>(mapped);
  }
  for (auto& mesh : copy->m_kMeshes) {
    NiObject* mapped = nullptr;
    if (mesh != nullptr && context.m_kCopies.GetAt(mesh, mapped)) mesh = NiDynamicCast<NiAVObject>(mapped);
  }
}

void NiSkinningLODController::LoadBinary(NiObjectStream& stream) {
  NiTimeController::LoadBinary(stream);
  m_kLODs.clear();
  m_kBones.clear();
  m_kMeshes.clear();
  stream.ReadValue(m_uiCurrentLOD);
  stream.ReadValue(m_uiLoadBones);
  if (!stream.CheckCount(m_uiLoadBones, 4)) return;
  for (std::uint32_t i = 0; i < m_uiLoadBones; ++i) stream.ReadLinkID();
  stream.ReadValue(m_uiLoadMeshes);
  if (!stream.CheckCount(m_uiLoadMeshes, 4)) return;
  for (std::uint32_t i = 0; i < m_uiLoadMeshes; ++i) stream.ReadLinkID();
  std::uint32_t lods = 0;
  stream.ReadValue(lods);
  // Each LOD stores at least its two counts.
  if (lods > 0xFFFF || !stream.CheckCount(lods, 8)) return;
  m_kLODs.resize(lods);
  for (LODInfo& info : m_kLODs) stream.ReadValue(info.m_uiNumBones);
  for (LODInfo& info : m_kLODs) {
    std::uint32_t count = 0;
    stream.ReadValue(count);
    if (!stream.CheckCount(count, 4)) return;
    info.m_kMeshIndices.resize(count);
    for (auto& index : info.m_kMeshIndices) {
      stream.ReadValue(index);
      if (index >= m_uiLoadMeshes) stream.MarkInvalid();
    }
  }
}

void NiSkinningLODController::ResolveLinks(NiObjectStream& stream) {
  NiTimeController::ResolveLinks(stream);
  m_kBones.resize(m_uiLoadBones);
  for (auto& bone : m_kBones) bone = stream.ResolveNextLinkAs<NiNode>();
  m_kMeshes.resize(m_uiLoadMeshes);
  for (auto& mesh : m_kMeshes) mesh = stream.ResolveNextLinkAs<NiAVObject>();
}

void NiSkinningLODController::AfterLinks(NiObjectStream& stream) {
  NiTimeController::AfterLinks(stream);
  // Bones and meshes are not held: only objects of the target's subtree,
  // which live as long as the controller, are kept.
  const auto* root = NiDynamicCast<NiAVObject>(GetTarget());
  for (auto& bone : m_kBones)
    if (!IsInSubtree(root, bone)) bone = nullptr;
  for (auto& mesh : m_kMeshes)
    if (!IsInSubtree(root, mesh)) mesh = nullptr;
  m_bSubtreeOnly = true;
  ResetLOD();
}

bool NiSkinningLODController::RegisterForSave(NiObjectStream& stream) {
  if (!NiTimeController::RegisterForSave(stream)) return false;
  if (!ListsUsable()) return true;
  for (NiNode* bone : m_kBones)
    if (bone != nullptr) bone->RegisterForSave(stream);
  for (NiAVObject* mesh : m_kMeshes)
    if (mesh != nullptr) mesh->RegisterForSave(stream);
  return true;
}

void NiSkinningLODController::SaveBinary(NiObjectStream& stream) {
  NiTimeController::SaveBinary(stream);
  stream.WriteValue(m_uiCurrentLOD);
  stream.WriteValue(static_cast<std::uint32_t>(m_kBones.size()));
  // Loaded lists whose target is gone are written as empty links.
  const bool targeted = ListsUsable();
  for (NiNode* bone : m_kBones) stream.WriteLinkID(targeted ? bone : nullptr);
  stream.WriteValue(static_cast<std::uint32_t>(m_kMeshes.size()));
  for (NiAVObject* mesh : m_kMeshes) stream.WriteLinkID(targeted ? mesh : nullptr);
  stream.WriteValue(static_cast<std::uint32_t>(m_kLODs.size()));
  for (const LODInfo& info : m_kLODs) stream.WriteValue(info.m_uiNumBones);
  for (const LODInfo& info : m_kLODs) {
    stream.WriteValue(static_cast<std::uint32_t>(info.m_kMeshIndices.size()));
    for (std::uint32_t index : info.m_kMeshIndices) stream.WriteValue(index);
  }
}

bool NiSkinningLODController::IsEqualTo(const NiObject* other) const {
  if (!NiTimeController::IsEqualTo(other)) return false;
  const auto* c = static_cast<const NiSkinningLODController*>(other);
  if (c->m_uiCurrentLOD != m_uiCurrentLOD || c->m_kBones.size() != m_kBones.size() ||
      c->m_kLODs.size() != m_kLODs.size())
    return false;
  for (std::size_t i = 0; i < m_kLODs.size(); ++i) {
    if (m_kLODs[i].m_uiNumBones != c->m_kLODs[i].m_uiNumBones ||
        m_kLODs[i].m_kMeshIndices != c->m_kLODs[i].m_kMeshIndices)
      return false;
  }
  return true;
}

void NiSkinningLODController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTimeController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSkinningLODController"));
  strings->Add(NiDebugUInt("m_uiCurrentLOD", m_uiCurrentLOD));
  strings->Add(NiDebugUInt("GetNumberOfBoneLODs()", GetNumberOfBoneLODs()));
}
