#include "engine/main/shader/NiSingleShaderMaterialLibrary.h"

#include "engine/main/shader/NiShaderLibraryBase.h"
#include "engine/main/shader/NiShaderRegistry.h"
#include "engine/main/shader/NiSingleShaderMaterial.h"

NiSingleShaderMaterialLibrary* NiSingleShaderMaterialLibrary::ms_pkInstance = nullptr;

NiSingleShaderMaterialLibrary::NiSingleShaderMaterialLibrary()
    : NiMaterialLibrary(NiFixedString("NiSingleShaderMaterialLibrary")) {}

NiMaterial* NiSingleShaderMaterialLibrary::CreateMaterial(const NiFixedString& name) {
  return NiMaterial::FindOrCreate(name, true);
}

std::uint32_t NiSingleShaderMaterialLibrary::GetMaterialCount() const {
  const NiShaderRegistry* registry = NiShaderRegistry::GetInstance();
  if (registry == nullptr) return 0;
  std::uint32_t count = 0;
  for (std::uint32_t i = 0; i < registry->GetLibraryCount(); ++i) {
    const NiShaderLibraryBase* library = registry->GetLibraryAt(i);
    if (library != nullptr) count += library->GetShaderCount();
  }
  return count;
}

const char* NiSingleShaderMaterialLibrary::GetMaterialName(std::uint32_t index) const {
  const NiShaderRegistry* registry = NiShaderRegistry::GetInstance();
  if (registry == nullptr) return nullptr;
  for (std::uint32_t i = 0; i < registry->GetLibraryCount(); ++i) {
    const NiShaderLibraryBase* library = registry->GetLibraryAt(i);
    if (library == nullptr) continue;
    const std::uint32_t count = library->GetShaderCount();
    if (index < count) return library->GetShaderName(index);
    index -= count;
  }
  return nullptr;
}

NiShaderDescBase* NiSingleShaderMaterialLibrary::DescAtCursor() {
  const NiShaderRegistry* registry = NiShaderRegistry::GetInstance();
  if (registry == nullptr) return nullptr;
  while (m_uiCursorLibrary < registry->GetLibraryCount()) {
    const NiShaderLibraryBase* library = registry->GetLibraryAt(m_uiCursorLibrary);
    if (library != nullptr && m_uiCursorShader < library->GetShaderCount()) {
      return library->GetShaderDesc(m_uiCursorShader);
    }
    ++m_uiCursorLibrary;
    m_uiCursorShader = 0;
  }
  return nullptr;
}

NiShaderDescBase* NiSingleShaderMaterialLibrary::GetFirstMaterialDesc() {
  m_uiCursorLibrary = 0;
  m_uiCursorShader = 0;
  return DescAtCursor();
}

NiShaderDescBase* NiSingleShaderMaterialLibrary::GetNextMaterialDesc() {
  ++m_uiCursorShader;
  return DescAtCursor();
}

void NiSingleShaderMaterialLibrary::CreateInstance() {
  if (ms_pkInstance != nullptr) return;
  ms_pkInstance = new NiSingleShaderMaterialLibrary;
  if (ms_pkInstance != nullptr) ms_pkInstance->IncRefCount();
}

void NiSingleShaderMaterialLibrary::DestroyInstance() {
  if (ms_pkInstance == nullptr) return;
  NiSingleShaderMaterialLibrary* instance = ms_pkInstance;
  ms_pkInstance = nullptr;
  instance->DecRefCount();
}
