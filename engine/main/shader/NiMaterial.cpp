#include "engine/main/shader/NiMaterial.h"

#include <cstring>

#include "engine/main/shader/NiSingleShaderMaterial.h"
#include "engine/system/NiPath.h"

NiImplementRootType(NiMaterial);

NiTPointerMap<const char*, NiMaterial*>* NiMaterial::ms_pkRegistry = nullptr;
char NiMaterial::ms_acProgramDirectory[kMaxDirectory] = {};

NiMaterial::NiMaterial(const NiFixedString& name) : m_kName(name) {
  if (ms_pkRegistry == nullptr || !m_kName.Exists()) return;
  NiMaterial* earlier = nullptr;
  if (ms_pkRegistry->GetAt(m_kName.GetText(), earlier)) {
    ms_pkRegistry->SetAt(m_kName.GetText(), this);
  } else if (ms_pkRegistry->SetAt(m_kName.GetText(), this)) {
    NiFixedString::AddRef(m_kName.GetText());
  }
}

NiMaterial::~NiMaterial() {
  if (ms_pkRegistry == nullptr || !m_kName.Exists()) return;
  NiMaterial* registered = nullptr;
  // A material that was replaced under its name leaves the newer one alone.
  if (ms_pkRegistry->GetAt(m_kName.GetText(), registered) && registered == this) {
    ms_pkRegistry->RemoveAt(m_kName.GetText());
    NiFixedString::Release(m_kName.GetText());
  }
}

NiMaterial* NiMaterial::GetMaterial(const NiFixedString& name) {
  NiMaterial* material = nullptr;
  if (ms_pkRegistry == nullptr || !name.Exists()) return nullptr;
  return ms_pkRegistry->GetAt(name.GetText(), material) ? material : nullptr;
}

NiMaterial* NiMaterial::GetMaterial(const char* name) {
  if (name == nullptr) return nullptr;
  return GetMaterial(NiFixedString(name));
}

NiMaterial* NiMaterial::FindOrCreate(const char* shaderName, bool keepShader) {
  if (shaderName == nullptr) return nullptr;
  const NiFixedString name(shaderName);
  NiMaterial* material = GetMaterial(name);
  if (material != nullptr) return material;
  return NiSingleShaderMaterial::CreateByName(name, keepShader);
}

void NiMaterial::ReleaseAllRendererData() {
  if (ms_pkRegistry == nullptr) return;
  ms_pkRegistry->ForEach([](const char*, NiMaterial* material) { material->UnloadShaders(); });
}

std::uint32_t NiMaterial::GetMaterialCount() {
  return ms_pkRegistry != nullptr ? ms_pkRegistry->GetCount() : 0;
}

bool NiMaterial::SetShaderProgramDirectory(const char* path) {
  if (path == nullptr) {
    ms_acProgramDirectory[0] = '\0';
    return true;
  }
  char directory[kMaxDirectory];
  const std::size_t length = std::strlen(path);
  if (length >= sizeof(directory)) return false;
  std::memcpy(directory, path, length + 1);
  NiStandardizePath(directory);
  if (NiIsRelativePath(directory) && directory[0] != '\0') {
    if (NiMakeAbsolutePathInPlace(directory, sizeof(directory), nullptr) == 0) return false;
  }
  std::memcpy(ms_acProgramDirectory, directory, sizeof(directory));
  return true;
}

const char* NiMaterial::GetShaderProgramDirectory() {
  return ms_acProgramDirectory[0] != '\0' ? ms_acProgramDirectory : nullptr;
}

void NiMaterial::CreateRegistry() {
  if (ms_pkRegistry == nullptr) ms_pkRegistry = new NiTPointerMap<const char*, NiMaterial*>(kRegistryBuckets);
}

void NiMaterial::DestroyRegistry() {
  if (ms_pkRegistry == nullptr) return;
  ms_pkRegistry->ForEach([](const char* name, NiMaterial*) { NiFixedString::Release(name); });
  delete ms_pkRegistry;
  ms_pkRegistry = nullptr;
}
