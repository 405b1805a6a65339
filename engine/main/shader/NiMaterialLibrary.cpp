#include "engine/main/shader/NiMaterialLibrary.h"

#include <cstring>

#include "engine/main/shader/NiMaterial.h"
#include "engine/system/NiMemObject.h"

NiMaterialLibrary** NiMaterialLibrary::ms_ppkLibraries = nullptr;
std::uint32_t NiMaterialLibrary::ms_uiLibraryCount = 0;
std::uint32_t NiMaterialLibrary::ms_uiLibraryCapacity = 0;

NiMaterialLibrary::NiMaterialLibrary(const NiFixedString& name) : m_kName(name) {
  if (ms_uiLibraryCount == ms_uiLibraryCapacity) {
    const std::uint32_t capacity = ms_uiLibraryCapacity != 0 ? ms_uiLibraryCapacity * 2 : 1;
    auto** larger = static_cast<NiMaterialLibrary**>(
        NiRawRealloc(ms_ppkLibraries, sizeof(NiMaterialLibrary*) * capacity));
    if (larger == nullptr) return;
    ms_ppkLibraries = larger;
    ms_uiLibraryCapacity = capacity;
  }
  ms_ppkLibraries[ms_uiLibraryCount++] = this;
}

NiMaterialLibrary::~NiMaterialLibrary() {
  for (std::uint32_t i = 0; i < ms_uiLibraryCount; ++i) {
    if (ms_ppkLibraries[i] != this) continue;
    std::memmove(ms_ppkLibraries + i, ms_ppkLibraries + i + 1,
                 sizeof(NiMaterialLibrary*) * (ms_uiLibraryCount - i - 1));
    --ms_uiLibraryCount;
    break;
  }
}

NiMaterial* NiMaterialLibrary::FindMaterial(const char* name) {
  if (name == nullptr) return nullptr;
  const NiFixedString handle(name);
  NiMaterial* material = NiMaterial::GetMaterial(handle);
  if (material != nullptr) return material;
  for (std::uint32_t i = 0; i < ms_uiLibraryCount; ++i) {
    NiMaterialLibrary* library = ms_ppkLibraries[i];
    const std::uint32_t count = library->GetMaterialCount();
    for (std::uint32_t index = 0; index < count; ++index) {
      const char* offered = library->GetMaterialName(index);
      if (offered != nullptr && std::strcmp(offered, name) == 0) {
        return library->CreateMaterial(handle);
      }
    }
  }
  return nullptr;
}

void NiMaterialLibrary::RemoveAllLibraries() {
  NiRawFree(ms_ppkLibraries);
  ms_ppkLibraries = nullptr;
  ms_uiLibraryCount = 0;
  ms_uiLibraryCapacity = 0;
}
