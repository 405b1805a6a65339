#include "engine/main/geometry/NiGeometry.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/shader/NiMaterial.h"

NiImplementType(NiGeometry, NiAVObject);

namespace {

// Files before 20.2.0.5 name one shader; later ones carry the material
// list, and from 20.2.0.7 the default-update flag.
constexpr std::uint32_t kVersion20_2_0_5 = NiObjectStream::MakeVersion(20, 2, 0, 5);
constexpr std::uint32_t kVersion20_2_0_7 = NiObjectStream::MakeVersion(20, 2, 0, 7);

}  // namespace

NiGeometry::~NiGeometry() {
  m_kMaterials.RemoveAll();
  m_spModelData = nullptr;
  m_spSkinInstance = nullptr;
  m_spEffectState = nullptr;
  m_spPropertyState = nullptr;
}

void NiGeometry::SetMaterialNeedsUpdate(bool needsUpdate) {
  m_kMaterials.SetNeedsUpdate(needsUpdate ? NiMaterialInstance::UPDATE_CHECK
                                          : NiMaterialInstance::UPDATE_NONE);
}

void NiGeometry::SetModelData(NiGeometryData* data) {
  if (data == nullptr) return;
  if (m_spCollisionObject != nullptr) {
    m_spCollisionObject->RecreateWorldData();
    m_spCollisionObject->UpdateWorldData();
  }
  m_spModelData = data;
}

NiMaterial* NiGeometry::GetActiveMaterial() const {
  const NiMaterialInstance* active = m_kMaterials.GetActive();
  return active != nullptr ? active->GetMaterial() : nullptr;
}

NiShader* NiGeometry::GetActiveShader() {
  NiMaterialInstance* active = m_kMaterials.GetActive();
  if (active == nullptr) return nullptr;
  return active->GetCurrentShader(nullptr, m_spSkinInstance, m_spPropertyState, m_spEffectState,
                                  m_bDefaultMaterialNeedsUpdate);
}

// --- Scene-graph hooks -----------------------------------------------------------------

void NiGeometry::SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid) {
  NiAVObject::SetSelectiveUpdateFlags(selectiveUpdate, selectiveUpdateTransforms, rigid);
  if (m_spSkinInstance != nullptr) {
    SetBit(true, SELECTIVE_XFORMS_MASK);
    SetBit(true, SELECTIVE_UPDATE_MASK);
    selectiveUpdate = true;
    rigid = false;
  }
}

void NiGeometry::UpdatePropertiesDownward(NiPropertySet* state) {
  m_spPropertyState = PushLocalProperties(state, true);
  SetMaterialNeedsUpdate(true);
}

void NiGeometry::UpdateEffectsDownward(NiDynamicEffectState* state) {
  if (m_spEffectState.Get() != state) m_spEffectState = state;
  SetMaterialNeedsUpdate(true);
}

void NiGeometry::UpdateWorldBound() {
  NiSphereBound bound;
  if (m_spModelData != nullptr)
    bound = m_spModelData->GetBound();
  else if (m_spSkinInstance == nullptr)
    return;
  if (m_spSkinInstance != nullptr) m_spSkinInstance->UpdateModelBound(bound);
  m_kWorldBound.Transform(bound, m_kWorld);
}

void NiGeometry::PurgeRendererData(NiRenderer* renderer) {
  NiAVObject::PurgeRendererData(renderer);
  m_kMaterials.ClearCachedShaders();
}

// --- Copies ------------------------------------------------------------------------------

void NiGeometry::CopyMembers(NiGeometry* copy, NiCloneContext& context) {
  copy->SetModelData(m_spModelData);
  copy->m_bDefaultMaterialNeedsUpdate = m_bDefaultMaterialNeedsUpdate;
  NiAVObject::CopyMembers(copy, context);
}

void NiGeometry::FixUpCopy(NiCloneContext& context) {
  NiAVObject::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found)) return;
  auto* copy = NiDynamicCast<NiGeometry>(found);
  if (copy == nullptr) return;
  if (m_spSkinInstance != nullptr) {
    NiObject* skinCopy = nullptr;
    if (!context.m_kCopies.GetAt(m_spSkinInstance, skinCopy)) {
      skinCopy = m_spSkinInstance->CreateCopy(context);
      m_spSkinInstance->FixUpCopy(context);
    }
    copy->m_spSkinInstance = NiDynamicCast<NiSkinInstance>(skinCopy);
  }
  for (std::uint32_t i = 0; i < m_kMaterials.GetCount(); ++i) {
    const NiMaterialInstance* instance = m_kMaterials.GetAt(i);
    copy->AddMaterial(instance->GetMaterial(), instance->GetMaterialExtraData());
  }
  copy->m_kMaterials.SetActiveIndex(copy->m_kMaterials.Find(GetActiveMaterial()));
}

// --- Stream --------------------------------------------------------------------------------

void NiGeometry::LoadBinary(NiObjectStream& stream) {
  NiAVObject::LoadBinary(stream);
  stream.ReadLinkID();  // model data
  stream.ReadLinkID();  // skin instance
  m_kMaterials.RemoveAll();
  if (stream.GetFileVersion() < kVersion20_2_0_5) {
    bool hasShader = false;
    stream.ReadBool(hasShader);
    if (hasShader) {
      NiFixedString shaderName;
      std::uint32_t extraData = 0;
      stream.LoadFixedString(shaderName);
      stream.ReadValue(extraData);
      if (shaderName.Exists() && !stream.IsInvalid()) {
        NiMaterialPtr material = NiMaterial::FindOrCreate(shaderName.GetText(), true);
        ApplyMaterial(material, extraData);
      }
    }
  } else {
    m_kMaterials.Load(stream);
  }
  if (stream.GetFileVersion() >= kVersion20_2_0_7) stream.ReadBool(m_bDefaultMaterialNeedsUpdate);
}

void NiGeometry::ResolveLinks(NiObjectStream& stream) {
  NiAVObject::ResolveLinks(stream);
  m_spModelData = stream.ResolveNextLinkAs<NiGeometryData>();
  m_spSkinInstance = stream.ResolveNextLinkAs<NiSkinInstance>();
}

void NiGeometry::AfterLinks(NiObjectStream& stream) {
  NiAVObject::AfterLinks(stream);
  if (m_spSkinInstance == nullptr || m_spModelData == nullptr) return;
  // Older files keep the partition in the skin data until the instance
  // takes it over; either place counts.
  NiSkinPartition* partition = m_spSkinInstance->GetSkinPartition();
  if (partition == nullptr && m_spSkinInstance->GetSkinData() != nullptr) {
    partition = m_spSkinInstance->GetSkinData()->GetSkinPartition();
  }
  if (partition != nullptr && !partition->VertexMapsBelow(m_spModelData->GetVertexCount())) {
    stream.MarkInvalid();
  }
}

bool NiGeometry::RegisterForSave(NiObjectStream& stream) {
  if (!NiAVObject::RegisterForSave(stream)) return false;
  if (m_spModelData != nullptr) m_spModelData->RegisterForSave(stream);
  if (m_spSkinInstance != nullptr) m_spSkinInstance->RegisterForSave(stream);
  m_kMaterials.RegisterNames(stream);
  return true;
}

void NiGeometry::SaveBinary(NiObjectStream& stream) {
  NiAVObject::SaveBinary(stream);
  stream.WriteLinkID(m_spModelData);
  stream.WriteLinkID(m_spSkinInstance);
  m_kMaterials.Save(stream);
  stream.WriteBool(m_bDefaultMaterialNeedsUpdate);
}

bool NiGeometry::IsEqualTo(const NiObject* other) const {
  if (!NiAVObject::IsEqualTo(other)) return false;
  const auto* geometry = NiDynamicCast<NiGeometry>(other);
  if (geometry == nullptr) return false;
  if ((m_spSkinInstance == nullptr) != (geometry->m_spSkinInstance == nullptr)) return false;
  if (m_spSkinInstance != nullptr && !m_spSkinInstance->IsEqualTo(geometry->m_spSkinInstance)) {
    return false;
  }
  if (m_bDefaultMaterialNeedsUpdate != geometry->m_bDefaultMaterialNeedsUpdate) return false;
  // Geometry without model data only equals geometry without.
  if ((m_spModelData == nullptr) != (geometry->m_spModelData == nullptr)) return false;
  return m_spModelData == nullptr || m_spModelData->IsEqualTo(geometry->m_spModelData);
}
