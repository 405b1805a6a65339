#include "engine/animation/NiBoneLODController.h"

#include "engine/animation/NiSkinningLODController.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBoneLODController, NiTimeController);

std::int32_t NiBoneLODController::ms_iGlobalLOD = -1;

NiObject* NiBoneLODController::CreateObject(const char**, std::uint32_t) { return new NiBoneLODController; }

namespace {
void SetFlag(NiAVObject* object, std::uint16_t mask, bool on) {
  NiSkinningLODController::SetObjectFlag(object, mask, on);
}
}  // namespace

bool NiBoneLODController::TargetIsRequiredType() const {
  return NiDynamicCast<NiNode>(GetTarget()) != nullptr;
}

void NiBoneLODController::SetBoneSets(std::uint32_t numLODs, const std::vector<std::vector<NiNode*>>& bones,
                                      const std::vector<std::vector<SkinPair>>& skins,
                                      const std::vector<NiGeometry*>& shapes) {
  m_uiNumLODs = numLODs;
  m_kBoneSets = bones;
  m_kSkinSets = skins;
  m_kShapes = shapes;
}

bool NiBoneLODController::SetLOD(std::int32_t lod) {
  if (m_uiNumLODs == 0 || lod == m_iLOD) return false;
  if (lod != -1 && (lod < 0 || static_cast<std::uint32_t>(lod) >= m_uiNumLODs)) return false;
  for (std::size_t k = 0; k < m_kBoneSets.size(); ++k) {
    const bool active = lod != -1 && static_cast<std::int32_t>(k) >= lod;
    for (NiNode* bone : m_kBoneSets[k]) SetFlag(bone, NiAVObject::SELECTIVE_UPDATE_MASK, active);
  }
  for (NiGeometry* shape : m_kShapes) {
    SetFlag(shape, NiAVObject::APP_CULLED_MASK, true);
    SetFlag(shape, NiAVObject::SELECTIVE_UPDATE_MASK, false);
  }
  if (lod != -1 && static_cast<std::size_t>(lod) < m_kSkinSets.size()) {
    for (SkinPair& pair : m_kSkinSets[lod]) {
      if (pair.m_pkShape == nullptr) continue;
      SetFlag(pair.m_pkShape, NiAVObject::APP_CULLED_MASK, false);
      SetFlag(pair.m_pkShape, NiAVObject::SELECTIVE_UPDATE_MASK, true);
      pair.m_pkShape->SetSkinInstance(pair.m_spSkin);
    }
  }
  m_iLOD = lod;
  return true;
}

void NiBoneLODController::Update(float) {
  std::int32_t setting = ms_iGlobalLOD;
  if (setting == -1 || setting == m_iLOD) return;
  if (setting > static_cast<std::int32_t>(m_uiNumLODs)) setting = static_cast<std::int32_t>(m_uiNumLODs) - 1;
  SetLOD(setting);
}

void NiBoneLODController::ReapplyLOD() {
  const std::int32_t lod = m_iLOD;
  m_iLOD = -1;
  SetLOD(lod);
}

// --- Conversion ------------------------------------------------------------------------------

void NiBoneLODController::ConvertTree(NiAVObject* object) {
  auto* node = NiDynamicCast<NiNode>(object);
  if (node == nullptr) return;
  for (NiTimeController* c = node->GetControllers(); c != nullptr;) {
    NiTimeController* next = c->GetNext();
    auto* old = NiDynamicCast<NiBoneLODController>(c);
    if (old != nullptr && old->GetTarget() == node && !old->m_kBoneSets.empty()) {
      NiBoneLODControllerPtr keep = old;
      NiSkinningLODControllerPtr fresh = new NiSkinningLODController;
      node->RemoveController(old);
      fresh->SetTarget(node);
      // Bones from the last set down: LOD k activates the bones of sets k
      // and later, the bones of coarse LODs first.
      std::vector<NiNode*> bones;
      const std::size_t sets = old->m_kBoneSets.size();
      for (std::size_t k = sets; k-- > 0;) {
        for (NiNode* bone : old->m_kBoneSets[k]) {
          bool listed = false;
          for (NiNode* b : bones) listed = listed || b == bone;
          if (!listed && bone != nullptr) bones.push_back(bone);
        }
        const std::uint32_t pairs =
            k < old->m_kSkinSets.size() ? static_cast<std::uint32_t>(old->m_kSkinSets[k].size()) : 0;
        fresh->SetLODInfo(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(bones.size()), pairs);
      }
      // Shapes met before are cloned onto their parent; each pair's shape
      // takes its skin instance and is shown at its LOD.
      std::vector<NiGeometry*> met;
      for (std::size_t k = 0; k < old->m_kSkinSets.size(); ++k) {
        for (SkinPair& pair : old->m_kSkinSets[k]) {
          NiGeometry* shape = pair.m_pkShape;
          if (shape == nullptr) continue;
          bool seen = false;
          for (NiGeometry* m : met) seen = seen || m == shape;
          if (seen) {
            auto* clone = NiDynamicCast<NiGeometry>(shape->Clone());
            NiNode* parent = shape->GetParent();
            if (clone != nullptr && parent != nullptr) {
              parent->AttachChild(clone);
              shape = clone;
            } else if (clone != nullptr) {
              NiObjectPtr release = clone;
            }
          }
          met.push_back(shape);
          shape->SetSkinInstance(pair.m_spSkin);
          if (k < fresh->GetNumberOfBoneLODs()) fresh->AddMeshToLOD(static_cast<std::uint32_t>(k), shape);
        }
      }
      fresh->SetBones(static_cast<std::uint32_t>(bones.size()), bones.data());
      fresh->ResetLOD();
    }
    c = next;
  }
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) ConvertTree(node->GetAt(i));
}

void NiBoneLODController::ConvertAfterLoad(NiObjectStream& stream,
                                           const NiTPrimitiveArray<NiObject*>& topObjects) {
  if (stream.GetFileVersion() > NiObjectStream::MakeVersion(20, 3, 0, 9)) return;
  for (std::uint32_t i = 0; i < topObjects.GetSize(); ++i)
    ConvertTree(NiDynamicCast<NiAVObject>(topObjects.GetAt(i)));
}

// --- Copies and stream -----------------------------------------------------------------------

NiObject* NiBoneLODController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBoneLODController;
  CopyMembers(copy, context);
  copy->m_iLOD = m_iLOD;
  copy->m_uiNumLODs = m_uiNumLODs;
  return copy;
}

void NiBoneLODController::FixUpCopy(NiCloneContext& context) {
  NiTimeController::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == this) return;
  auto* copy = static_cast<NiBoneLODController*>(found);
  auto map = [&](auto* object) -> decltype(object) {
    NiObject* mapped = nullptr;
    using T = std::remove_pointer_t<decltype(object)>;
    if (object != nullptr && context.m_kCopies.GetAt(object, mapped)) return NiDynamicCast<T>(mapped);
    return object;
  };
  copy->m_kBoneSets = m_kBoneSets;
  for (auto& set : copy->m_kBoneSets)
    for (auto& bone : set) bone = map(bone);
  copy->m_kSkinSets.resize(m_kSkinSets.size());
  for (std::size_t k = 0; k < m_kSkinSets.size(); ++k) {
    copy->m_kSkinSets[k].resize(m_kSkinSets[k].size());
    for (std::size_t p = 0; p < m_kSkinSets[k].size(); ++p) {
      const SkinPair& from = m_kSkinSets[k][p];
      SkinPair& to = copy->m_kSkinSets[k][p];
      to.m_pkShape = map(from.m_pkShape);
      if (from.m_spSkin != nullptr) {
        to.m_spSkin = NiDynamicCast<NiSkinInstance>(from.m_spSkin->CreateCopy(context));
        if (to.m_spSkin != nullptr) from.m_spSkin->FixUpCopy(context);
      }
    }
  }
  copy->m_kShapes = m_kShapes;
  for (auto& shape : copy->m_kShapes) shape = map(shape);
  copy->ReapplyLOD();
}

void NiBoneLODController::LoadBinary(NiObjectStream& stream) {
  NiTimeController::LoadBinary(stream);
  m_kLoadBoneCounts.clear();
  m_kLoadPairCounts.clear();
  m_uiLoadShapes = 0;
  stream.ReadValue(m_iLOD);
  stream.ReadValue(m_uiNumLODs);
  std::uint32_t sets = 0;
  stream.ReadValue(sets);
  if (!stream.CheckCount(sets, 4)) return;
  m_kLoadBoneCounts.resize(sets);
  for (auto& count : m_kLoadBoneCounts) {
    stream.ReadValue(count);
    if (!stream.CheckCount(count, 4)) return;
    for (std::uint32_t i = 0; i < count; ++i) stream.ReadLinkID();
  }
  std::uint32_t skinSets = 0;
  stream.ReadValue(skinSets);
  if (!stream.CheckCount(skinSets, 4)) return;
  m_kLoadPairCounts.resize(skinSets);
  for (auto& count : m_kLoadPairCounts) {
    stream.ReadValue(count);
    if (!stream.CheckCount(count, 8)) return;
    for (std::uint32_t i = 0; i < count; ++i) {
      stream.ReadLinkID();
      stream.ReadLinkID();
    }
  }
  stream.ReadValue(m_uiLoadShapes);
  if (!stream.CheckCount(m_uiLoadShapes, 4)) return;
  for (std::uint32_t i = 0; i < m_uiLoadShapes; ++i) stream.ReadLinkID();
}

void NiBoneLODController::ResolveLinks(NiObjectStream& stream) {
  NiTimeController::ResolveLinks(stream);
  m_kBoneSets.assign(m_kLoadBoneCounts.size(), {});
  for (std::size_t k = 0; k < m_kLoadBoneCounts.size(); ++k)
    for (std::uint32_t i = 0; i < m_kLoadBoneCounts[k]; ++i)
      m_kBoneSets[k].push_back(stream.ResolveNextLinkAs<NiNode>());
  m_kSkinSets.assign(m_kLoadPairCounts.size(), {});
  for (std::size_t k = 0; k < m_kLoadPairCounts.size(); ++k) {
    for (std::uint32_t i = 0; i < m_kLoadPairCounts[k]; ++i) {
      SkinPair pair;
      pair.m_pkShape = stream.ResolveNextLinkAs<NiGeometry>();
      pair.m_spSkin = stream.ResolveNextLinkAs<NiSkinInstance>();
      m_kSkinSets[k].push_back(pair);
    }
  }
  m_kShapes.clear();
  for (std::uint32_t i = 0; i < m_uiLoadShapes; ++i)
    m_kShapes.push_back(stream.ResolveNextLinkAs<NiGeometry>());
}

void NiBoneLODController::AfterLinks(NiObjectStream& stream) {
  NiTimeController::AfterLinks(stream);
  // Bones and shapes are not held: only objects of the target's subtree,
  // which live as long as the controller, are kept.
  const auto* root = NiDynamicCast<NiAVObject>(GetTarget());
  auto inTree = [root](const NiAVObject* object) {
    return NiSkinningLODController::IsInSubtree(root, object);
  };
  for (auto& set : m_kBoneSets)
    for (auto& bone : set)
      if (!inTree(bone)) bone = nullptr;
  for (auto& set : m_kSkinSets)
    for (auto& pair : set)
      if (!inTree(pair.m_pkShape)) pair.m_pkShape = nullptr;
  for (auto& shape : m_kShapes)
    if (!inTree(shape)) shape = nullptr;
  ReapplyLOD();
}

bool NiBoneLODController::RegisterForSave(NiObjectStream& stream) {
  if (!NiTimeController::RegisterForSave(stream)) return false;
  for (auto& set : m_kSkinSets)
    for (auto& pair : set)
      if (pair.m_spSkin != nullptr) pair.m_spSkin->RegisterForSave(stream);
  return true;
}

void NiBoneLODController::SaveBinary(NiObjectStream& stream) {
  NiTimeController::SaveBinary(stream);
  stream.WriteValue(m_iLOD);
  stream.WriteValue(m_uiNumLODs);
  stream.WriteValue(static_cast<std::uint32_t>(m_kBoneSets.size()));
  for (const auto& set : m_kBoneSets) {
    stream.WriteValue(static_cast<std::uint32_t>(set.size()));
    for (NiNode* bone : set) stream.WriteLinkID(bone);
  }
  stream.WriteValue(static_cast<std::uint32_t>(m_kSkinSets.size()));
  for (const auto& set : m_kSkinSets) {
    stream.WriteValue(static_cast<std::uint32_t>(set.size()));
    for (const SkinPair& pair : set) {
      stream.WriteLinkID(pair.m_pkShape);
      stream.WriteLinkID(pair.m_spSkin);
    }
  }
  stream.WriteValue(static_cast<std::uint32_t>(m_kShapes.size()));
  for (NiGeometry* shape : m_kShapes) stream.WriteLinkID(shape);
}

bool NiBoneLODController::IsEqualTo(const NiObject* other) const {
  if (!NiTimeController::IsEqualTo(other)) return false;
  const auto* c = static_cast<const NiBoneLODController*>(other);
  if (c->m_iLOD != m_iLOD || c->m_uiNumLODs != m_uiNumLODs || c->m_kBoneSets.size() != m_kBoneSets.size() ||
      c->m_kSkinSets.size() != m_kSkinSets.size() || c->m_kShapes.size() != m_kShapes.size())
    return false;
  auto same = [](const NiObject* a, const NiObject* b) {
    return a == b || (a != nullptr && a->IsEqualTo(b));
  };
  for (std::size_t k = 0; k < m_kBoneSets.size(); ++k) {
    if (m_kBoneSets[k].size() != c->m_kBoneSets[k].size()) return false;
    for (std::size_t i = 0; i < m_kBoneSets[k].size(); ++i)
      if (!same(m_kBoneSets[k][i], c->m_kBoneSets[k][i])) return false;
  }
  for (std::size_t k = 0; k < m_kSkinSets.size(); ++k) {
    if (m_kSkinSets[k].size() != c->m_kSkinSets[k].size()) return false;
    for (std::size_t i = 0; i < m_kSkinSets[k].size(); ++i) {
      if (!same(m_kSkinSets[k][i].m_pkShape, c->m_kSkinSets[k][i].m_pkShape)) return false;
      if (!same(m_kSkinSets[k][i].m_spSkin, c->m_kSkinSets[k][i].m_spSkin)) return false;
    }
  }
  for (std::size_t i = 0; i < m_kShapes.size(); ++i)
    if (!same(m_kShapes[i], c->m_kShapes[i])) return false;
  return true;
}

void NiBoneLODController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTimeController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBoneLODController"));
  strings->Add(NiDebugInt("m_iLOD", m_iLOD));
  strings->Add(NiDebugUInt("m_uiNumLODs", m_uiNumLODs));
}
