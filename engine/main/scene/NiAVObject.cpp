#include "engine/main/scene/NiAVObject.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiDynamicEffectState.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiTimeController.h"
#include "engine/main/scene/NiUpdateProcess.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiAVObject, NiObjectNET);

NiAVObject::NiAVObject() = default;

NiAVObject::~NiAVObject() {
  DetachAllProperties();
  if (m_spCollisionObject != nullptr && m_spCollisionObject->GetSceneObject() == this) {
    m_spCollisionObject->ClearSceneObject();
  }
  m_spCollisionObject = nullptr;
}

// --- Update passes -------------------------------------------------------------------

void NiAVObject::UpdateControllers(float time) {
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    NiProperty* property = PropertyList::Get(position);
    if (property->GetControllers() != nullptr) property->Update(time);
  }
  for (NiTimeController* controller = GetControllers(); controller != nullptr;
       controller = controller->GetNext()) {
    controller->Update(time);
  }
}

NiAVObject* NiAVObject::GetObjectByName(const NiFixedString& name) {
  if (name.Exists() && m_kName == name) return this;
  return nullptr;
}

void NiAVObject::CollectObjectsOfType(const NiTypeRecord& kind, ObjectArray& objects) {
  if (GetTypeRecord() == &kind) objects.Add(this);
}

void NiAVObject::SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid) {
  rigid = !(HasTransformController() || GetAlwaysAnimated());
  const bool transforms = selectiveUpdateTransforms || !rigid;
  const bool propertyControllers = HasPropertyControllers();
  if (!propertyControllers && !transforms && GetControllers() == nullptr) {
    selectiveUpdate = false;
    SetBit(false, SELECTIVE_UPDATE_MASK);
    SetBit(false, SELECTIVE_XFORMS_MASK);
    SetBit(false, SELECTIVE_PROP_CONTROLLER_MASK);
    SetBit(true, SELECTIVE_RIGID_MASK);
    return;
  }
  selectiveUpdate = true;
  SetBit(true, SELECTIVE_UPDATE_MASK);
  SetBit(transforms, SELECTIVE_XFORMS_MASK);
  SetBit(propertyControllers, SELECTIVE_PROP_CONTROLLER_MASK);
  SetBit(true, SELECTIVE_RIGID_MASK);
}

void NiAVObject::UpdateDownwardPass(NiUpdateProcess& process) {
  if (process.GetUpdateControllers()) UpdateControllers(process.GetTime());
  UpdateWorldData();
  UpdateWorldBound();
}

void NiAVObject::UpdateSelectedDownwardPass(NiUpdateProcess& process) {
  const float time = process.GetTime();
  if (GetSelectiveUpdatePropertyControllers()) {
    UpdateControllers(time);
  } else {
    for (NiTimeController* controller = GetControllers(); controller != nullptr;
         controller = controller->GetNext()) {
      controller->Update(time);
    }
  }
  if (GetSelectiveUpdateTransforms()) {
    UpdateWorldData();
    UpdateWorldBound();
  }
}

void NiAVObject::UpdateRigidDownwardPass(NiUpdateProcess& process) {
  NiAVObject::UpdateSelectedDownwardPass(process);
}

void NiAVObject::UpdateWorldData() {
  if (m_pkParent != nullptr) {
    m_kWorld = m_pkParent->GetWorldTransform() * m_kLocal;
  } else {
    m_kWorld = m_kLocal;
  }
  if (m_spCollisionObject != nullptr) m_spCollisionObject->UpdateWorldData();
}

void NiAVObject::PurgeRendererData(NiRenderer* renderer) {
  if (renderer == nullptr) return;
  if (NiProperty* material = GetProperty(NiProperty::MATERIAL)) renderer->PurgeMaterial(material);
}

void NiAVObject::Update(float time, bool updateControllers) {
  NiUpdateProcess* process = NiUpdateProcess::GetDefault();
  if (process == nullptr) return;
  process->SetTime(time);
  process->SetUpdateControllers(updateControllers);
  UpdateWith(*process);
}

void NiAVObject::UpdateWith(NiUpdateProcess& process) {
  NiUpdateProcessPtr hold(&process);
  process.PreUpdate(this);
  UpdateDownwardPass(process);
  if (m_pkParent != nullptr) m_pkParent->UpdateUpwardPass();
  process.PostUpdate(this);
}

void NiAVObject::UpdateSelected(float time) {
  NiUpdateProcess* process = NiUpdateProcess::GetDefault();
  if (process == nullptr) return;
  NiUpdateProcessPtr hold(process);
  process->SetTime(time);
  process->SetUpdateControllers(true);
  process->PreUpdate(this);
  UpdateSelectedDownwardPass(*process);
  if (m_pkParent != nullptr) m_pkParent->UpdateUpwardPass();
  process->PostUpdate(this);
}

NiPropertySetPtr NiAVObject::AccumulateProperties() {
  NiPropertySetPtr state =
      m_pkParent != nullptr ? m_pkParent->AccumulateProperties() : NiPropertySetPtr(new NiPropertySet);
  if (state == nullptr) return nullptr;
  // The same state is filled from the root downward.
  return PushLocalProperties(state, false);
}

void NiAVObject::RefreshProperties() {
  NiPropertySetPtr state =
      m_pkParent != nullptr ? m_pkParent->AccumulateProperties() : NiPropertySetPtr(new NiPropertySet);
  if (state != nullptr) UpdatePropertiesDownward(state);
}

void NiAVObject::RefreshEffects() {
  NiDynamicEffectStatePtr state = m_pkParent != nullptr ? m_pkParent->AccumulateEffects()
                                                        : NiDynamicEffectStatePtr(new NiDynamicEffectState);
  if (state != nullptr) UpdateEffectsDownward(state);
}

// --- Parent, properties, collision ---------------------------------------------------

void NiAVObject::SetParent(NiNode* parent) {
  if (m_pkParent != nullptr) {
    // The old parent's use goes with the returned pointer; the caller keeps
    // the object alive (NiNode::AttachChild holds it).
    NiAVObjectPtr detached = m_pkParent->DetachChild(this);
  }
  m_pkParent = parent;
}

void NiAVObject::AttachProperty(NiProperty* property) {
  if (property == nullptr) return;
  if (m_kPropertyList.AddHead(property)) property->IncRefCount();
}

NiProperty* NiAVObject::GetProperty(std::int32_t type) const {
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    NiProperty* property = PropertyList::Get(position);
    if (property->Type() == type) return property;
  }
  return nullptr;
}

NiPropertyPtr NiAVObject::RemoveProperty(std::int32_t type) {
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    NiProperty* property = PropertyList::Get(position);
    if (property->Type() == type) {
      m_kPropertyList.RemovePos(position);
      NiPropertyPtr removed(property);
      property->DecRefCount();
      return removed;
    }
  }
  return nullptr;
}

void NiAVObject::DetachAllProperties() {
  while (!m_kPropertyList.IsEmpty()) {
    NiProperty* property = m_kPropertyList.RemoveHead();
    property->DecRefCount();
  }
}

NiPropertySet* NiAVObject::PushLocalProperties(NiPropertySet* parentState, bool copy) {
  if (m_kPropertyList.IsEmpty()) return parentState;
  NiPropertySet* state = parentState;
  if (copy) {
    state = parentState != nullptr ? new NiPropertySet(*parentState) : new NiPropertySet;
    if (state == nullptr) return parentState;
  } else if (state == nullptr) {
    return nullptr;
  }
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    state->SetProperty(PropertyList::Get(position));
  }
  return state;
}

bool NiAVObject::HasPropertyControllers() const {
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    if (PropertyList::Get(position)->GetControllers() != nullptr) return true;
  }
  return false;
}

bool NiAVObject::HasTransformController() const {
  for (NiTimeController* controller = GetControllers(); controller != nullptr;
       controller = controller->GetNext()) {
    if (controller->IsTransformController()) return true;
  }
  return false;
}

void NiAVObject::SetCollisionObject(NiCollisionObject* collisionObject) {
  if (m_spCollisionObject.Get() == collisionObject) return;
  NiCollisionObjectPtr hold(collisionObject);
  if (m_spCollisionObject != nullptr && m_spCollisionObject->GetSceneObject() == this) {
    m_spCollisionObject->ClearSceneObject();
  }
  m_spCollisionObject = collisionObject;
  if (collisionObject != nullptr && collisionObject->GetSceneObject() != this) {
    collisionObject->SetSceneObject(this);
  }
}

// --- Copies ------------------------------------------------------------------------------

void NiAVObject::CopyMembers(NiAVObject* copy, NiCloneContext& context) {
  NiObjectNET::CopyMembers(copy, context);
  copy->m_uFlags = m_uFlags;
  copy->m_kLocal = m_kLocal;
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    NiObject* propertyCopy = PropertyList::Get(position)->FindOrCreateCopy(context);
    if (auto* property = NiDynamicCast<NiProperty>(propertyCopy)) {
      if (copy->m_kPropertyList.AddTail(property)) property->IncRefCount();
    }
  }
  if (m_spCollisionObject != nullptr) {
    auto* collisionCopy = NiDynamicCast<NiCollisionObject>(m_spCollisionObject->CreateCopy(context));
    copy->SetCollisionObject(collisionCopy);
  }
}

void NiAVObject::CopyMembersSharingProperties(NiAVObject* copy, NiCloneContext& context) {
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    NiProperty* property = PropertyList::Get(position);
    property->RegisterCopy(context, property);
  }
  CopyMembers(copy, context);
}

void NiAVObject::FixUpCopy(NiCloneContext& context) {
  NiObjectNET::FixUpCopy(context);
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    NiProperty* property = PropertyList::Get(position);
    bool processed = false;
    if (!context.m_kProcessed.GetAt(property, processed)) property->FixUpCopy(context);
  }
  if (m_spCollisionObject != nullptr) m_spCollisionObject->FixUpCopy(context);
}

// --- Stream --------------------------------------------------------------------------------

void NiAVObject::LoadBinary(NiObjectStream& stream) {
  NiObjectNET::LoadBinary(stream);
  stream.ReadValue(m_uFlags);
  m_kLocal.m_Translate.LoadBinary(stream);
  m_kLocal.m_Rotate.LoadBinary(stream);
  stream.ReadValue(m_kLocal.m_fScale);
  stream.ReadLinkIDList();
  stream.ReadLinkID();
  if (stream.GetFileVersion() < NiObjectStream::MakeVersion(20, 0, 0, 4)) {
    m_uFlags = static_cast<std::uint16_t>(m_uFlags & ~NOT_SORTED_MASK);
  }
}

void NiAVObject::ResolveLinks(NiObjectStream& stream) {
  NiObjectNET::ResolveLinks(stream);
  const std::uint32_t count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    if (NiProperty* property = stream.ResolveNextLinkAs<NiProperty>()) AttachProperty(property);
  }
  m_spCollisionObject = stream.ResolveNextLinkAs<NiCollisionObject>();
  if (m_spCollisionObject != nullptr) m_spCollisionObject->Convert(stream.GetFileVersion(), nullptr);
}

bool NiAVObject::IsBelowTopLevelObject(const NiObjectStream& stream) const {
  // A parent chain is never longer than the file has objects; a longer one
  // runs in a circle and reaches no top-level object.
  const NiAVObject* topmost = this;
  for (std::uint32_t steps = 0; topmost->m_pkParent != nullptr; ++steps) {
    if (steps > stream.GetObjectCount()) return false;
    topmost = topmost->m_pkParent;
  }
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
    if (stream.GetTopLevelObjectAt(i) == topmost) return true;
  }
  return false;
}

void NiAVObject::AfterLinks(NiObjectStream& stream) {
  NiObjectNET::AfterLinks(stream);
  if (m_spCollisionObject != nullptr && m_spCollisionObject->GetSceneObject() != this) {
    m_spCollisionObject->SetSceneObject(this);
  }
}

bool NiAVObject::RegisterForSave(NiObjectStream& stream) {
  if (!NiObjectNET::RegisterForSave(stream)) return false;
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    PropertyList::Get(position)->RegisterForSave(stream);
  }
  if (m_spCollisionObject != nullptr) m_spCollisionObject->RegisterForSave(stream);
  return true;
}

void NiAVObject::SaveBinary(NiObjectStream& stream) {
  NiObjectNET::SaveBinary(stream);
  stream.WriteValue(m_uFlags);
  m_kLocal.m_Translate.SaveBinary(stream);
  m_kLocal.m_Rotate.SaveBinary(stream);
  stream.WriteValue(m_kLocal.m_fScale);
  stream.WriteValue(m_kPropertyList.GetSize());
  for (auto position = m_kPropertyList.GetTailPos(); position != nullptr;
       position = PropertyList::GetPrevPos(position)) {
    stream.WriteLinkID(PropertyList::Get(position));
  }
  stream.WriteLinkID(m_spCollisionObject);
}

bool NiAVObject::IsEqualTo(const NiObject* other) const {
  if (!NiObjectNET::IsEqualTo(other)) return false;
  const auto* object = NiDynamicCast<NiAVObject>(other);
  if (object == nullptr) return false;
  if (GetAppCulled() != object->GetAppCulled() || m_kLocal != object->m_kLocal) return false;
  if (m_kPropertyList.GetSize() != object->m_kPropertyList.GetSize()) return false;
  auto theirs = object->m_kPropertyList.GetHeadPos();
  for (auto mine = m_kPropertyList.GetHeadPos(); mine != nullptr;
       mine = PropertyList::GetNextPos(mine), theirs = PropertyList::GetNextPos(theirs)) {
    const NiProperty* a = PropertyList::Get(mine);
    const NiProperty* b = PropertyList::Get(theirs);
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqualTo(b)) return false;
  }
  if ((m_spCollisionObject == nullptr) != (object->m_spCollisionObject == nullptr)) return false;
  return m_spCollisionObject == nullptr || m_spCollisionObject->IsEqualTo(object->m_spCollisionObject);
}

void NiAVObject::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObjectNET::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiAVObject"));
  strings->Add(NiDebugBool("m_bAppCulled", GetAppCulled()));
  strings->Add(m_kLocal.m_Translate.GetViewerString("m_localTranslate"));
  strings->Add(m_kLocal.m_Rotate.GetViewerString("m_localRotate"));
  strings->Add(NiDebugFloat("m_fLocalScale", m_kLocal.m_fScale));
  strings->Add(m_kWorld.m_Translate.GetViewerString("m_worldTranslate"));
  strings->Add(m_kWorld.m_Rotate.GetViewerString("m_worldRotate"));
  strings->Add(NiDebugFloat("m_worldScale", m_kWorld.m_fScale));
  strings->Add(m_kWorldBound.GetViewerString("m_kWorldBound"));
  strings->Add(NiDebugBool("SelUpdate", GetSelectiveUpdate()));
  strings->Add(NiDebugBool("SelUpdateTransforms", GetSelectiveUpdateTransforms()));
  strings->Add(NiDebugBool("SelUpdateRigid", GetSelectiveUpdateRigid()));
  strings->Add(NiDebugBool("SelUpdatePropControllers", GetSelectiveUpdatePropertyControllers()));
  for (auto position = m_kPropertyList.GetHeadPos(); position != nullptr;
       position = PropertyList::GetNextPos(position)) {
    const NiProperty* property = PropertyList::Get(position);
    strings->Add(NiDebugPointer(property->GetTypeRecord()->GetName(), property));
  }
  if (m_spCollisionObject != nullptr) {
    strings->Add(NiDebugPointer("m_spCollisionObject", m_spCollisionObject));
  }
}
