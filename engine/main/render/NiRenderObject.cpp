#include "engine/main/render/NiRenderObject.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiVisibleArray.h"

NiImplementType(NiRenderObject, NiAVObject);

bool NiRenderObject::ms_bApplyDefaultMaterialOnLoad = true;

NiRenderObject::~NiRenderObject() {
  m_kMaterials.RemoveAll();
  m_spEffectState = nullptr;
  m_spPropertyState = nullptr;
}

NiMaterial* NiRenderObject::GetActiveMaterial() const {
  const NiMaterialInstance* active = m_kMaterials.GetActive();
  return active != nullptr ? active->GetMaterial() : nullptr;
}

NiShader* NiRenderObject::AskActiveShader(NiMaterialInstance* active) {
  return active->GetCurrentShader(this, nullptr, m_spPropertyState, m_spEffectState,
                                  m_bMaterialNeedsUpdateDefault);
}

void NiRenderObject::SetMaterialNeedsUpdate(bool needsUpdate) {
  m_kMaterials.SetNeedsUpdate(needsUpdate ? NiMaterialInstance::UPDATE_CHECK
                                          : NiMaterialInstance::UPDATE_NONE);
}

void NiRenderObject::SetMaterialNeedsUpdateInSubtree(NiAVObject* object, bool needsUpdate) {
  if (object == nullptr) return;
  if (auto* drawable = NiDynamicCast<NiRenderObject>(object)) drawable->SetMaterialNeedsUpdate(needsUpdate);
  // The node flag comes from the file: the class is checked as well.
  if ((object->GetFlags() & IS_NODE_MASK) == 0) return;
  auto* node = NiDynamicCast<NiNode>(object);
  if (node == nullptr) return;
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    SetMaterialNeedsUpdateInSubtree(node->GetAt(i), needsUpdate);
  }
}

void NiRenderObject::UpdatePropertiesDownward(NiPropertySet* state) {
  m_spPropertyState = PushLocalProperties(state, true);
}

void NiRenderObject::UpdateEffectsDownward(NiDynamicEffectState* state) {
  if (m_spEffectState.Get() != state) m_spEffectState = state;
}

void NiRenderObject::Cull(NiCullingProcess& culler) { culler.AppendVirtual(*this); }

void NiRenderObject::PurgeRendererData(NiRenderer* renderer) {
  NiAVObject::PurgeRendererData(renderer);
  m_kMaterials.ClearCachedShaders();
  m_kMaterials.SetNeedsUpdate(NiMaterialInstance::UPDATE_CHECK);
}

// --- Copies ------------------------------------------------------------------------------

void NiRenderObject::CopyMembers(NiRenderObject* copy, NiCloneContext& context) {
  NiAVObject::CopyMembers(copy, context);
  copy->m_spPropertyState = m_spPropertyState;
  copy->m_spEffectState = m_spEffectState;
  copy->m_bMaterialNeedsUpdateDefault = m_bMaterialNeedsUpdateDefault;
}

void NiRenderObject::FixUpCopy(NiCloneContext& context) {
  NiAVObject::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == nullptr) return;
  // Only a copy of this object's class (or a derived one) takes the materials.
  if (!found->IsKindOf(*GetTypeRecord())) return;
  auto* copy = static_cast<NiRenderObject*>(found);
  for (std::uint32_t i = 0; i < m_kMaterials.GetCount(); ++i) {
    const NiMaterialInstance* instance = m_kMaterials.GetAt(i);
    copy->AddMaterial(instance->GetMaterial(), instance->GetMaterialExtraData());
  }
  copy->SetActiveMaterial(GetActiveMaterial());
}

// --- Stream --------------------------------------------------------------------------------

void NiRenderObject::LoadBinary(NiObjectStream& stream) {
  NiAVObject::LoadBinary(stream);
  m_kMaterials.Load(stream);
  stream.ReadBool(m_bMaterialNeedsUpdateDefault);
  if (m_kMaterials.GetCount() == 0 && ms_bApplyDefaultMaterialOnLoad) {
    if (NiRenderer* renderer = NiRenderer::GetRenderer()) renderer->ApplyDefaultMaterial(this);
  }
}

bool NiRenderObject::RegisterForSave(NiObjectStream& stream) {
  if (!NiAVObject::RegisterForSave(stream)) return false;
  m_kMaterials.RegisterNames(stream);
  return true;
}

void NiRenderObject::SaveBinary(NiObjectStream& stream) {
  NiAVObject::SaveBinary(stream);
  m_kMaterials.Save(stream);
  stream.WriteBool(m_bMaterialNeedsUpdateDefault);
}

bool NiRenderObject::IsEqualTo(const NiObject* other) const {
  if (!NiAVObject::IsEqualTo(other)) return false;
  const auto* object = NiDynamicCast<NiRenderObject>(other);
  return object != nullptr && m_kMaterials.IsEqual(object->m_kMaterials) &&
         m_bMaterialNeedsUpdateDefault == object->m_bMaterialNeedsUpdateDefault;
}
