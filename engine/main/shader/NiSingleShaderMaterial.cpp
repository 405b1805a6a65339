#include "engine/main/shader/NiSingleShaderMaterial.h"

#include "engine/main/shader/NiShaderRegistry.h"

NiImplementType(NiSingleShaderMaterial, NiMaterial);

NiSingleShaderMaterial::NiSingleShaderMaterial(const NiFixedString& shaderName, NiShader* shader,
                                               bool keepShader)
    : NiMaterial(shaderName),
      m_kShaderName(shaderName),
      m_spCachedShader(shader),
      m_bKeepShader(keepShader) {}

NiSingleShaderMaterial::~NiSingleShaderMaterial() {
  m_spCachedShader = nullptr;
  m_kShaderName = NiFixedString();
}

NiMaterial* NiSingleShaderMaterial::Create(NiShader* shader, bool keepShader) {
  if (shader == nullptr) return nullptr;
  if (!shader->IsInitialized()) shader->Initialize();
  NiMaterial* material = GetMaterial(shader->GetName());
  if (material != nullptr) return material;
  return new NiSingleShaderMaterial(shader->GetName(), shader, keepShader);
}

NiSingleShaderMaterial* NiSingleShaderMaterial::CreateByName(const NiFixedString& shaderName,
                                                             bool keepShader) {
  if (!shaderName.Exists()) return nullptr;
  auto* material = new NiSingleShaderMaterial(shaderName, nullptr, keepShader);
  if (material != nullptr && keepShader) {
    NiShaderRegistry* registry = NiShaderRegistry::GetInstance();
    if (registry != nullptr) {
      // The lookup loads the shader into the registry's cache; the material
      // asks for it again when it draws.
      NiShaderPtr loaded = registry->RetrieveShader(shaderName, kAnyImplementation, true);
    }
  }
  return material;
}

bool NiSingleShaderMaterial::IsShaderCurrent(const NiShader* shader) const {
  return shader != nullptr && shader->GetName() == m_kShaderName;
}

NiShader* NiSingleShaderMaterial::GetCurrentShader(NiRenderObject*, const NiSkinInstance*,
                                                   const NiPropertySet*, std::uint32_t implementation) {
  NiShaderRegistry* registry = NiShaderRegistry::GetInstance();
  if (m_spCachedShader != nullptr) {
    if (implementation == m_spCachedShader->GetImplementation()) return m_spCachedShader;
    if (implementation == kAnyImplementation && registry != nullptr &&
        registry->IsShaderValid(m_spCachedShader)) {
      return m_spCachedShader;
    }
  }
  if (registry == nullptr) return nullptr;
  NiShader* shader = registry->RetrieveShader(m_kShaderName, implementation, true);
  if (shader != nullptr && (shader->IsInitialized() || shader->Initialize())) return shader;
  return nullptr;
}

void NiSingleShaderMaterial::UnloadShaders() {
  if (!m_bKeepShader) m_spCachedShader = nullptr;
}
