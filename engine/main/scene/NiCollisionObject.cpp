#include "engine/main/scene/NiCollisionObject.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiCollisionObject, NiObject);

NiCollisionObject::NiCollisionObject(NiAVObject* sceneObject) : m_pkSceneObject(sceneObject) {
  if (sceneObject != nullptr && sceneObject->GetCollisionObject() != this) {
    sceneObject->SetCollisionObject(this);
  }
}

NiCollisionObject::~NiCollisionObject() = default;

bool NiCollisionObject::SetSceneObject(NiAVObject* sceneObject) {
  m_pkSceneObject = sceneObject;
  if (sceneObject != nullptr && sceneObject->GetCollisionObject() != this) {
    sceneObject->SetCollisionObject(this);
  }
  return true;
}

void NiCollisionObject::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  stream.ReadLinkID();
}

void NiCollisionObject::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  m_pkSceneObject = stream.ResolveNextLinkAs<NiAVObject>();
}

void NiCollisionObject::AfterLinks(NiObjectStream& stream) {
  NiObject::AfterLinks(stream);
  if (m_pkSceneObject != nullptr && m_pkSceneObject->GetCollisionObject() != this) m_pkSceneObject = nullptr;
}

bool NiCollisionObject::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  if (m_pkSceneObject != nullptr) m_pkSceneObject->RegisterForSave(stream);
  return true;
}

void NiCollisionObject::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteLinkID(m_pkSceneObject);
}

bool NiCollisionObject::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* collision = NiDynamicCast<NiCollisionObject>(other);
  return collision != nullptr && (m_pkSceneObject == nullptr) == (collision->m_pkSceneObject == nullptr);
}

void NiCollisionObject::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiCollisionObject"));
  AddOwnDebugStrings(strings);
}

void NiCollisionObject::AddOwnDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  strings->Add(NiDebugHeader("NiCollisionObject"));
  strings->Add(NiDebugPointer("m_pkSceneObject", m_pkSceneObject));
}
