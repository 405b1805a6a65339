#include "engine/mesh/NiMeshHWInstance.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/mesh/NiInstancingMeshModifier.h"
#include "engine/mesh/NiInstancingUtilities.h"
#include "engine/mesh/NiMesh.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMeshHWInstance, NiAVObject);

NiMeshHWInstance::NiMeshHWInstance() { SetAppCulled(true); }

NiMeshHWInstance::~NiMeshHWInstance() {
  if (m_pkMasterMesh != nullptr) NiInstancingUtilities::RemoveInstanceNode(m_pkMasterMesh, this);
  m_pkMasterMesh = nullptr;
  m_pkModifier = nullptr;
}

void NiMeshHWInstance::SetMasterMesh(NiMesh* mesh) {
  m_pkMasterMesh = mesh;
  m_pkModifier = mesh != nullptr ? static_cast<NiInstancingMeshModifier*>(
                                       mesh->FindModifierFor(NiInstancingMeshModifier::ms_kTypeRecord))
                                 : nullptr;
}

void NiMeshHWInstance::UpdateDownwardPass(NiUpdateProcess& process) {
  NiAVObject::UpdateDownwardPass(process);
  if (m_pkModifier != nullptr) m_pkModifier->SetTransformsDirty();
}

void NiMeshHWInstance::UpdateSelectedDownwardPass(NiUpdateProcess& process) {
  NiAVObject::UpdateSelectedDownwardPass(process);
  if (m_pkModifier != nullptr) m_pkModifier->SetTransformsDirty();
}

void NiMeshHWInstance::UpdateRigidDownwardPass(NiUpdateProcess& process) {
  NiAVObject::UpdateRigidDownwardPass(process);
  if (m_pkModifier != nullptr) m_pkModifier->SetTransformsDirty();
}

void NiMeshHWInstance::UpdateWorldBound() {
  if (m_pkMasterMesh == nullptr) return;
  NiSphereBound bound;
  bound.Transform(m_pkMasterMesh->GetModelBound(), GetWorldTransform());
  SetWorldBound(bound);
}

NiObject* NiMeshHWInstance::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMeshHWInstance;
  CopyMembers(copy, context);
  return copy;
}

void NiMeshHWInstance::FixUpCopy(NiCloneContext& context) {
  NiAVObject::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == nullptr) return;
  auto* copy = static_cast<NiMeshHWInstance*>(found);
  NiObject* mesh = nullptr;
  NiObject* modifier = nullptr;
  if (m_pkMasterMesh != nullptr && context.m_kCopies.GetAt(m_pkMasterMesh, mesh)) {
    copy->m_pkMasterMesh = static_cast<NiMesh*>(mesh);
  }
  if (m_pkModifier != nullptr && context.m_kCopies.GetAt(m_pkModifier, modifier)) {
    copy->m_pkModifier = static_cast<NiInstancingMeshModifier*>(modifier);
  }
}

void NiMeshHWInstance::LoadBinary(NiObjectStream& stream) {
  NiAVObject::LoadBinary(stream);
  stream.ReadLinkID();
  stream.ReadLinkID();
}

void NiMeshHWInstance::ResolveLinks(NiObjectStream& stream) {
  NiAVObject::ResolveLinks(stream);
  // The master mesh and modifier are set by the modifier that lists this
  // node (it clears them when it goes); a stored link to a mesh whose
  // modifier does not list the node would outlive that mesh, so the stored
  // links themselves are not kept.
  stream.ResolveNextLinkAs<NiMesh>();
  stream.ResolveNextLinkAs<NiInstancingMeshModifier>();
}

void NiMeshHWInstance::SaveBinary(NiObjectStream& stream) {
  NiAVObject::SaveBinary(stream);
  stream.WriteLinkIDOf(m_pkMasterMesh);
  stream.WriteLinkIDOf(m_pkModifier);
}

void NiMeshHWInstance::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiAVObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMeshHWInstance"));
  strings->Add(NiDebugPointer("Master Mesh", m_pkMasterMesh));
  strings->Add(NiDebugPointer("Instancing Mesh-modifier", m_pkModifier));
}
