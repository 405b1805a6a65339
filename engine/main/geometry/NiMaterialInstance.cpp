#include "engine/main/geometry/NiMaterialInstance.h"

NiMaterialInstance::NiMaterialInstance(NiMaterial* material, std::uint32_t extraData)
    : m_spMaterial(material), m_uiMaterialExtraData(extraData) {}

NiMaterialInstance::NiMaterialInstance(const NiMaterialInstance& other) { *this = other; }

NiMaterialInstance& NiMaterialInstance::operator=(const NiMaterialInstance& other) {
  if (this == &other) return *this;
  m_spMaterial = other.m_spMaterial;
  m_spCachedShader = other.m_spCachedShader;
  m_uiMaterialExtraData = other.m_uiMaterialExtraData;
  m_spShaderInstanceData = other.m_spShaderInstanceData;
  m_kAdapterTable.CopyFrom(other.m_kAdapterTable);
  m_eNeedsUpdate = other.m_eNeedsUpdate;
  return *this;
}

NiMaterialInstance::~NiMaterialInstance() {
  ClearCachedShader();
  m_spMaterial = nullptr;
}

void NiMaterialInstance::ClearCachedShader() {
  m_spShaderInstanceData = nullptr;
  m_spCachedShader = nullptr;
  m_kAdapterTable.RemoveAll();
}

void NiMaterialInstance::Reset() {
  ClearCachedShader();
  m_spMaterial = nullptr;
  m_eNeedsUpdate = UPDATE_CHECK;
}

NiShader* NiMaterialInstance::GetCurrentShader(NiRenderObject* owner, const NiSkinInstance* skin,
                                               const NiPropertySet* properties, const NiDynamicEffectState*,
                                               bool defaultNeedsUpdate) {
  if (m_spMaterial == nullptr) return m_spCachedShader;
  const bool check =
      m_eNeedsUpdate == UPDATE_CHECK || (m_eNeedsUpdate == UPDATE_DEFAULT && defaultNeedsUpdate);
  if (check) {
    const bool current = m_spCachedShader != nullptr && m_spMaterial->IsShaderCurrent(m_spCachedShader);
    if (!current) {
      NiShaderPtr shader = m_spMaterial->GetCurrentShader(owner, skin, properties, m_uiMaterialExtraData);
      ClearCachedShader();
      m_spCachedShader = shader;
      // The shader sets itself up before it draws anything; one that
      // cannot is dropped again.
      if (m_spCachedShader != nullptr && !m_spCachedShader->IsInitialized() &&
          !m_spCachedShader->Initialize()) {
        ClearCachedShader();
      }
    }
  }
  m_eNeedsUpdate = UPDATE_DEFAULT;
  return m_spCachedShader;
}

bool NiMaterialInstance::ResolveSemanticAdapterTable(const NiSemanticStreamQuery& object) {
  if (m_spCachedShader == nullptr) return false;
  return m_kAdapterTable.Resolve(m_spCachedShader, object);
}
