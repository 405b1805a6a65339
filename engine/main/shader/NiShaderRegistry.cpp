#include "engine/main/shader/NiShaderRegistry.h"

#include <cstdio>

#include "engine/main/render/NiRenderer.h"
#include "engine/main/shader/NiShaderLibraryBase.h"

NiShaderRegistry* NiShaderRegistry::ms_pkInstance = nullptr;

NiShaderRegistry::~NiShaderRegistry() {
  if (ms_pkInstance != nullptr) {
    ms_pkInstance->ReleaseShaderCache();
    ms_pkInstance->ReleaseLibraryCache();
  }
  // One use of every entry goes; an entry that others still hold lives on
  // with their uses.
  NiShaderGlobalConstant* entries[kConstantBuckets * 4];
  for (;;) {
    std::uint32_t count = 0;
    m_kConstants.ForEach([&](const char*, NiShaderGlobalConstant* entry) {
      if (count < sizeof(entries) / sizeof(entries[0])) entries[count++] = entry;
    });
    if (count == 0) break;
    for (std::uint32_t i = 0; i < count; ++i) {
      m_kConstants.RemoveAt(entries[i]->GetName().GetText());
      entries[i]->DecRefCount();
    }
  }
  if (ms_pkInstance == this) ms_pkInstance = nullptr;
}

void NiShaderRegistry::ReleaseShaders() {
  if (ms_pkInstance != nullptr) ms_pkInstance->ReleaseShaderCache();
}

void NiShaderRegistry::ReleaseLibraries() {
  if (ms_pkInstance != nullptr) ms_pkInstance->ReleaseLibraryCache();
}

bool NiShaderRegistry::SetClassCreateCallback(ClassCreateCallback callback) {
  if (ms_pkInstance == nullptr) return false;
  ms_pkInstance->m_pfnClassCreate = callback;
  return true;
}

bool NiShaderRegistry::SetRunParserCallback(RunParserCallback callback) {
  if (ms_pkInstance == nullptr) return false;
  ms_pkInstance->m_pfnRunParser = callback;
  return true;
}

bool NiShaderRegistry::SetErrorCallback(ErrorCallback callback) {
  if (ms_pkInstance == nullptr) return false;
  ms_pkInstance->m_pfnError = callback;
  return true;
}

bool NiShaderRegistry::AddProgramFolder(const char* path) {
  if (ms_pkInstance == nullptr) return false;
  return ms_pkInstance->InsertProgramFolder(path);
}

bool NiShaderRegistry::LoadAndRegisterShaderLibrary(const char* libraryName, std::int32_t folderCount,
                                                    const char* const* folders, bool recurse) {
  if (ms_pkInstance == nullptr) return false;
  if (ms_pkInstance->m_pfnClassCreate == nullptr) {
    ReportError(1, false, "LoadAndRegisterShaderLibrary: No valid ClassCreate call\n");
    return false;
  }
  NiShaderLibraryBase* library = nullptr;
  if (!ms_pkInstance->m_pfnClassCreate(libraryName, NiRenderer::GetRenderer(), folderCount, folders, recurse,
                                       &library)) {
    return false;
  }
  if (library != nullptr) ms_pkInstance->RegisterLibrary(library);
  return true;
}

std::uint32_t NiShaderRegistry::LoadAndRunParserLibrary(const char* libraryName, const char* folder,
                                                        bool recurse) {
  if (ms_pkInstance == nullptr) return 0;
  if (ms_pkInstance->m_pfnRunParser == nullptr) {
    ReportError(1, false, "LoadAndRegisterShaderLibrary: No valid RunParser call\n");
    return 0;
  }
  return ms_pkInstance->m_pfnRunParser(libraryName, NiRenderer::GetRenderer(), folder, recurse);
}

std::uint32_t NiShaderRegistry::ReportError(std::uint32_t errorCode, bool flag, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::uint32_t result = ReportErrorV(errorCode, flag, format, arguments);
  va_end(arguments);
  return result;
}

std::uint32_t NiShaderRegistry::ReportErrorV(std::uint32_t errorCode, bool flag, const char* format,
                                             va_list arguments) {
  if (ms_pkInstance == nullptr || format == nullptr) return 0;
  char message[kErrorBufferSize];
  std::vsnprintf(message, sizeof(message), format, arguments);
  if (ms_pkInstance->m_pfnError == nullptr) return 0;
  return ms_pkInstance->m_pfnError(message, errorCode, flag);
}

bool NiShaderRegistry::AddGlobalConstant(const NiFixedString& name, std::uint32_t attributeType,
                                         std::uint32_t size, const void* data) {
  if (ms_pkInstance == nullptr || !name.Exists()) return false;
  NiShaderGlobalConstant* entry = nullptr;
  if (ms_pkInstance->m_kConstants.GetAt(name.GetText(), entry)) {
    if (entry->GetAttributeType() != attributeType) return false;
    entry->IncRefCount();
    return true;
  }
  entry = new NiShaderGlobalConstant(name, attributeType);
  if (entry == nullptr) return false;
  entry->IncRefCount();
  if (!entry->SetData(size, data) || !ms_pkInstance->m_kConstants.SetAt(name.GetText(), entry)) {
    entry->DecRefCount();
    return false;
  }
  return true;
}

bool NiShaderRegistry::RemoveConstant(const NiFixedString& name) {
  NiShaderGlobalConstant* entry = nullptr;
  if (!m_kConstants.GetAt(name.GetText(), entry)) return false;
  if (entry->GetRefCount() == 1) m_kConstants.RemoveAt(name.GetText());
  entry->DecRefCount();
  return true;
}

bool NiShaderRegistry::RemoveGlobalConstant(const NiFixedString& name) {
  if (ms_pkInstance == nullptr) return false;
  return ms_pkInstance->RemoveConstant(name);
}

bool NiShaderRegistry::GetGlobalConstant(const NiFixedString& name, std::uint32_t& size, const void*& data) {
  NiShaderGlobalConstant* entry = FindGlobalConstant(name);
  if (entry == nullptr) return false;
  size = entry->GetDataSize();
  data = entry->GetData();
  return true;
}

bool NiShaderRegistry::SetGlobalConstant(const NiFixedString& name, std::uint32_t size, const void* data) {
  NiShaderGlobalConstant* entry = FindGlobalConstant(name);
  if (entry == nullptr) return false;
  return entry->SetData(size, data);
}

NiShaderGlobalConstant* NiShaderRegistry::FindGlobalConstant(const NiFixedString& name) {
  if (ms_pkInstance == nullptr) return nullptr;
  NiShaderGlobalConstant* entry = nullptr;
  return ms_pkInstance->m_kConstants.GetAt(name.GetText(), entry) ? entry : nullptr;
}
