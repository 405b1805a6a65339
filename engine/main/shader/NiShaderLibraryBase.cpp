#include "engine/main/shader/NiShaderLibraryBase.h"

#include <cstring>

#include "engine/system/NiMemObject.h"

NiShaderLibraryBase::~NiShaderLibraryBase() { NiRawFree(m_pcName); }

void NiShaderLibraryBase::SetName(const char* name) {
  if (name == m_pcName && name != nullptr) return;
  NiRawFree(m_pcName);
  m_pcName = nullptr;
  if (name == nullptr || name[0] == '\0') return;
  const std::size_t length = std::strlen(name);
  m_pcName = static_cast<char*>(NiRawAlloc(length + 1));
  if (m_pcName != nullptr) std::memcpy(m_pcName, name, length + 1);
}

std::uint32_t NiShaderLibraryBase::GetShaderCount() const {
  const NiShaderLibraryDesc* desc = GetShaderLibraryDesc();
  return desc != nullptr ? desc->GetShaderDescCount() : 0;
}

NiShaderDescBase* NiShaderLibraryBase::GetShaderDesc(std::uint32_t index) const {
  const NiShaderLibraryDesc* desc = GetShaderLibraryDesc();
  if (desc == nullptr || index > 0xFFFFu) return nullptr;
  return desc->GetShaderDescAt(static_cast<std::uint16_t>(index));
}

const char* NiShaderLibraryBase::GetShaderName(std::uint32_t index) const {
  const NiShaderDescBase* desc = GetShaderDesc(index);
  return desc != nullptr ? desc->GetName() : nullptr;
}
