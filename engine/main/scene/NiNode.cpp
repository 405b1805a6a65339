#include "engine/main/scene/NiNode.h"

#include <cstdio>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/main/scene/NiTimeController.h"
#include "engine/main/scene/NiUpdateProcess.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiNode, NiAVObject);

NiObject* NiNode::CreateObject(const char**, std::uint32_t) { return new NiNode(0); }

NiNode::NiNode(std::uint32_t initialCapacity) {
  if (initialCapacity != 0) m_kChildren.Realloc(initialCapacity);
  m_uFlags = static_cast<std::uint16_t>(m_uFlags | IS_NODE_MASK);
}

NiNode::~NiNode() {
  DetachAllEffects();
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) {
      m_kChildren[i] = nullptr;
      child->SetParentPointer(nullptr);
      child->DecRefCount();
    }
  }
  m_kChildren.RemoveAll();
}

// --- Children ----------------------------------------------------------------------

bool NiNode::CanAttach(const NiAVObject* child) const {
  if (child == nullptr) return false;
  for (const NiAVObject* ancestor = this; ancestor != nullptr; ancestor = ancestor->GetParent()) {
    if (ancestor == child) return false;
  }
  return true;
}

void NiNode::AttachChild(NiAVObject* child, bool fillFirstHole) {
  if (!CanAttach(child)) return;
  // The old parent may hold the only use.
  NiAVObjectPtr hold(child);
  child->SetParent(this);
  const std::int32_t index = fillFirstHole ? m_kChildren.AddFirstEmpty(child) : m_kChildren.Add(child);
  if (index < 0) {
    child->SetParentPointer(nullptr);
    return;
  }
  child->IncRefCount();
}

NiAVObjectPtr NiNode::DetachChild(NiAVObject* child) {
  if (child == nullptr) return nullptr;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (m_kChildren[i] == child) return DetachChildAt(i);
  }
  return nullptr;
}

NiAVObjectPtr NiNode::DetachChildAt(std::uint32_t index) {
  if (index >= m_kChildren.GetSize()) return nullptr;
  NiAVObject* child = m_kChildren.RemoveAt(index);
  if (child == nullptr) return nullptr;
  child->SetParentPointer(nullptr);
  NiAVObjectPtr detached(child);
  child->DecRefCount();
  return detached;
}

NiAVObjectPtr NiNode::SetAt(std::uint32_t index, NiAVObject* child) {
  if (child != nullptr && !CanAttach(child)) return nullptr;
  NiAVObjectPtr hold(child);
  // Leaves the child's old place first (which may be a slot of this node).
  if (child != nullptr) child->SetParent(this);
  NiAVObjectPtr previous;
  if (index < m_kChildren.GetSize()) {
    NiAVObject* old = m_kChildren[index];
    if (old != nullptr) {
      old->SetParentPointer(nullptr);
      previous = old;
      old->DecRefCount();
    }
  }
  if (!m_kChildren.SetAt(index, child)) {
    if (child != nullptr) child->SetParentPointer(nullptr);
    return previous;
  }
  if (child != nullptr) child->IncRefCount();
  return previous;
}

bool NiNode::SetChildCapacity(std::uint32_t capacity) {
  if (m_kChildren.GetCapacity() >= capacity) return false;
  return m_kChildren.Realloc(capacity);
}

void NiNode::UpdateUpwardPass() {
  UpdateWorldBound();
  if (m_pkParent != nullptr) m_pkParent->UpdateUpwardPass();
}

// --- Effects ---------------------------------------------------------------------------

void NiNode::AttachEffect(NiDynamicEffect* effect) {
  if (effect == nullptr || m_kEffectList.FindPos(effect) != nullptr) return;
  if (!m_kEffectList.AddHead(effect)) return;
  effect->AttachAffectedNode(this);
}

void NiNode::DetachEffect(NiDynamicEffect* effect) {
  if (effect == nullptr || m_kEffectList.Remove(effect) == nullptr) return;
  effect->DetachAffectedNode(this);
}

void NiNode::DetachAllEffects() {
  while (!m_kEffectList.IsEmpty()) {
    NiDynamicEffect* effect = m_kEffectList.RemoveHead();
    effect->DetachAffectedNode(this);
  }
}

NiDynamicEffectStatePtr NiNode::PushLocalEffects(NiDynamicEffectState* inherited, bool copy) {
  NiDynamicEffectStatePtr state(inherited);
  bool copied = false;
  if (inherited != nullptr) {
    auto exclude = [&](NiDynamicEffect* effect) {
      if (effect == nullptr || !effect->IsUnaffectedNode(this)) return;
      if (!copied) {
        state = inherited->Copy();
        copied = true;
      }
      if (state != nullptr) state->Remove(effect);
    };
    using Item = NiDynamicEffectState::ListItem;
    for (const Item* item = inherited->GetLights(); item != nullptr; item = item->m_pkNext)
      exclude(item->m_pkEffect);
    for (const Item* item = inherited->GetProjectedLights(); item != nullptr; item = item->m_pkNext)
      exclude(item->m_pkEffect);
    for (const Item* item = inherited->GetProjectedShadows(); item != nullptr; item = item->m_pkNext)
      exclude(item->m_pkEffect);
    exclude(inherited->GetEnvironmentMap());
    exclude(inherited->GetFogMap());
  }
  if (!m_kEffectList.IsEmpty()) {
    if (state == nullptr) {
      state = new NiDynamicEffectState;
    } else if (copy && !copied) {
      state = state->Copy();
    }
    if (state != nullptr) {
      for (auto position = m_kEffectList.GetHeadPos(); position != nullptr;
           position = EffectList::GetNextPos(position)) {
        state->Add(EffectList::Get(position));
      }
    }
  }
  return state;
}

NiDynamicEffectStatePtr NiNode::AccumulateEffects() {
  NiDynamicEffectStatePtr state = m_pkParent != nullptr ? m_pkParent->AccumulateEffects()
                                                        : NiDynamicEffectStatePtr(new NiDynamicEffectState);
  return PushLocalEffects(state, false);
}

// --- Update passes -------------------------------------------------------------------------

void NiNode::UpdateControllers(float time) {
  NiAVObject::UpdateControllers(time);
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->UpdateControllers(time);
  }
}

void NiNode::UpdateModelBound() {
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->UpdateModelBound();
  }
  NiPlacement inverse;
  m_kWorld.Invert(inverse);
  m_kModelBound.Transform(m_kWorldBound, inverse);
}

NiAVObject* NiNode::GetObjectByName(const NiFixedString& name) {
  if (NiAVObject* found = NiAVObject::GetObjectByName(name)) return found;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) {
      if (NiAVObject* found = child->GetObjectByName(name)) return found;
    }
  }
  return nullptr;
}

void NiNode::CollectObjectsOfType(const NiTypeRecord& kind, ObjectArray& objects) {
  NiAVObject::CollectObjectsOfType(kind, objects);
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->CollectObjectsOfType(kind, objects);
  }
}

void NiNode::SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid) {
  const bool transformController = HasTransformController();
  bool transforms = selectiveUpdateTransforms;
  if (!transforms) transforms = transformController || GetAlwaysAnimated();
  bool selective = transforms;
  bool childrenRigid = true;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* child = m_kChildren[i];
    if (child == nullptr) continue;
    bool childSelective = false;
    bool childRigid = true;
    child->SetSelectiveUpdateFlags(childSelective, transforms, childRigid);
    if (childSelective) selective = true;
    if (!childRigid) childrenRigid = false;
  }
  const bool propertyControllers = HasPropertyControllers();
  if (propertyControllers || GetControllers() != nullptr) selective = true;
  SetBit(selective, SELECTIVE_UPDATE_MASK);
  SetBit(transforms, SELECTIVE_XFORMS_MASK);
  SetBit(propertyControllers, SELECTIVE_PROP_CONTROLLER_MASK);
  SetBit(childrenRigid, SELECTIVE_RIGID_MASK);
  selectiveUpdate = selective;
  rigid = transformController ? false : childrenRigid;
}

void NiNode::MergeChildBound(const NiAVObject* child) {
  const NiSphereBound& bound = child->GetWorldBound();
  if (bound.m_fRadius == 0.0f) return;
  if (m_kWorldBound.m_fRadius == 0.0f) {
    m_kWorldBound = bound;
  } else {
    m_kWorldBound.Merge(bound);
  }
}

void NiNode::UpdateDownwardPass(NiUpdateProcess& process) {
  if (process.GetUpdateControllers()) NiAVObject::UpdateControllers(process.GetTime());
  UpdateWorldData();
  m_kWorldBound.m_fRadius = 0.0f;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) {
      child->UpdateDownwardPass(process);
      MergeChildBound(child);
    }
  }
}

void NiNode::UpdateSelectedControllers(float time) {
  if (GetSelectiveUpdatePropertyControllers()) {
    NiAVObject::UpdateControllers(time);
  } else {
    for (NiTimeController* controller = GetControllers(); controller != nullptr;
         controller = controller->GetNext()) {
      controller->Update(time);
    }
  }
}

void NiNode::UpdateSelectedDownwardPass(NiUpdateProcess& process) {
  UpdateSelectedControllers(process.GetTime());
  if (GetSelectiveUpdateTransforms()) UpdateWorldData();
  m_kWorldBound.m_fRadius = 0.0f;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* child = m_kChildren[i];
    if (child == nullptr) continue;
    if (child->GetSelectiveUpdate()) {
      if (child->GetSelectiveUpdateRigid()) {
        child->UpdateRigidDownwardPass(process);
      } else {
        child->UpdateSelectedDownwardPass(process);
      }
    }
    MergeChildBound(child);
  }
}

void NiNode::UpdateRigidDownwardPass(NiUpdateProcess& process) {
  UpdateSelectedControllers(process.GetTime());
  if (GetSelectiveUpdateTransforms()) {
    UpdateWorldData();
    m_kWorldBound.Transform(m_kModelBound, m_kWorld);
  }
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* child = m_kChildren[i];
    if (child != nullptr && child->GetSelectiveUpdate()) child->UpdateRigidDownwardPass(process);
  }
}

void NiNode::UpdatePropertiesDownward(NiPropertySet* state) {
  NiPropertySetPtr mine = PushLocalProperties(state, true);
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->UpdatePropertiesDownward(mine);
  }
}

void NiNode::UpdateEffectsDownward(NiDynamicEffectState* state) {
  NiDynamicEffectStatePtr mine = PushLocalEffects(state, true);
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->UpdateEffectsDownward(mine);
  }
}

void NiNode::UpdateWorldBound() {
  m_kWorldBound.m_fRadius = 0.0f;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) MergeChildBound(child);
  }
}

void NiNode::Cull(NiCullingProcess& culler) {
  if (m_kWorldBound.m_fRadius == 0.0f) return;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* child = m_kChildren[i];
    if (child != nullptr && !child->GetAppCulled()) culler.ProcessObject(child);
  }
}

void NiNode::PurgeRendererData(NiRenderer* renderer) {
  NiAVObject::PurgeRendererData(renderer);
  if (renderer == nullptr) return;
  for (auto position = m_kEffectList.GetHeadPos(); position != nullptr;
       position = EffectList::GetNextPos(position)) {
    renderer->PurgeEffect(EffectList::Get(position));
  }
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->PurgeRendererData(renderer);
  }
}

// --- Copies ------------------------------------------------------------------------------

NiObject* NiNode::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiNode(0);
  if (copy != nullptr) CopyMembers(copy, context);
  return copy;
}

void NiNode::CopyMembers(NiNode* copy, NiCloneContext& context) {
  NiAVObject::CopyMembers(copy, context);
  copy->SetChildCapacity(m_kChildren.GetSize());
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* child = m_kChildren[i];
    if (child == nullptr) continue;
    auto* childCopy = NiDynamicCast<NiAVObject>(child->CreateCopy(context));
    if (childCopy != nullptr) copy->SetAt(i, childCopy);
  }
}

void NiNode::FixUpCopy(NiCloneContext& context) {
  NiAVObject::FixUpCopy(context);
  if (!m_kEffectList.IsEmpty() && context.m_uiEffectMode != 0) {
    NiObject* found = nullptr;
    auto* copy = context.m_kCopies.GetAt(this, found) ? NiDynamicCast<NiNode>(found) : nullptr;
    if (copy != nullptr) {
      for (auto position = m_kEffectList.GetHeadPos(); position != nullptr;
           position = EffectList::GetNextPos(position)) {
        NiDynamicEffect* effect = EffectList::Get(position);
        NiObject* effectCopy = nullptr;
        if (context.m_kCopies.GetAt(effect, effectCopy)) {
          copy->AttachEffect(NiDynamicCast<NiDynamicEffect>(effectCopy));
        } else if (context.m_uiEffectMode != 1) {
          copy->AttachEffect(effect);
        }
      }
    }
  }
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->FixUpCopy(context);
  }
}

// --- Stream ------------------------------------------------------------------------------

void NiNode::LoadBinary(NiObjectStream& stream) {
  NiAVObject::LoadBinary(stream);
  m_uFlags = static_cast<std::uint16_t>(m_uFlags | IS_NODE_MASK);
  stream.ReadLinkIDList();
  stream.ReadLinkIDList();
}

void NiNode::ResolveLinks(NiObjectStream& stream) {
  NiAVObject::ResolveLinks(stream);
  const std::uint32_t childCount = stream.NextLinkCount();
  if (childCount != 0) SetChildCapacity(childCount);
  for (std::uint32_t i = 0; i < childCount; ++i) {
    NiAVObject* child = stream.ResolveNextLinkAs<NiAVObject>();
    if (child == nullptr) continue;
    // A child that is this node or one of its ancestors would close a loop.
    if (!CanAttach(child)) {
      stream.MarkInvalid();
      return;
    }
    SetAt(i, child);
  }
  const std::uint32_t effectCount = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < effectCount; ++i) {
    if (NiDynamicEffect* effect = stream.ResolveNextLinkAs<NiDynamicEffect>()) AttachEffect(effect);
  }
}

bool NiNode::RegisterForSave(NiObjectStream& stream) {
  if (!NiAVObject::RegisterForSave(stream)) return false;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* child = m_kChildren[i]) child->RegisterForSave(stream);
  }
  for (auto position = m_kEffectList.GetHeadPos(); position != nullptr;
       position = EffectList::GetNextPos(position)) {
    EffectList::Get(position)->RegisterForSave(stream);
  }
  return true;
}

void NiNode::SaveBinary(NiObjectStream& stream) {
  NiAVObject::SaveBinary(stream);
  stream.WriteValue(m_kChildren.GetSize());
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) stream.WriteLinkID(m_kChildren[i]);
  stream.WriteValue(m_kEffectList.GetSize());
  for (auto position = m_kEffectList.GetTailPos(); position != nullptr;
       position = EffectList::GetPrevPos(position)) {
    stream.WriteLinkID(EffectList::Get(position));
  }
}

bool NiNode::IsEqualTo(const NiObject* other) const {
  if (!NiAVObject::IsEqualTo(other)) return false;
  const auto* node = NiDynamicCast<NiNode>(other);
  if (node == nullptr || m_kChildren.GetSize() != node->m_kChildren.GetSize()) return false;
  for (std::uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    const NiAVObject* mine = m_kChildren[i];
    const NiAVObject* theirs = node->m_kChildren[i];
    if ((mine == nullptr) != (theirs == nullptr)) return false;
    if (mine != nullptr && !mine->IsEqualTo(theirs)) return false;
  }
  if (m_kEffectList.GetSize() != node->m_kEffectList.GetSize()) return false;
  auto theirs = node->m_kEffectList.GetHeadPos();
  for (auto mine = m_kEffectList.GetHeadPos(); mine != nullptr;
       mine = EffectList::GetNextPos(mine), theirs = EffectList::GetNextPos(theirs)) {
    const NiDynamicEffect* effect = EffectList::Get(mine);
    if (effect->IsEqualTo(EffectList::Get(theirs))) continue;
    bool found = false;
    for (auto any = node->m_kEffectList.GetHeadPos(); any != nullptr && !found;
         any = EffectList::GetNextPos(any)) {
      found = effect->IsEqualTo(EffectList::Get(any));
    }
    if (!found) return false;
  }
  return true;
}

void NiNode::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiAVObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiNode"));
  strings->Add(NiDebugBool("m_bVisual", m_kWorldBound.m_fRadius != 0.0f));
  int index = 0;
  char label[32];
  for (auto position = m_kEffectList.GetHeadPos(); position != nullptr;
       position = EffectList::GetNextPos(position)) {
    std::snprintf(label, sizeof(label), "effect[%d]", index++);
    strings->Add(NiDebugPointer(label, EffectList::Get(position)));
  }
}
