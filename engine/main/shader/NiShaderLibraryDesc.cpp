#include "engine/main/shader/NiShaderLibraryDesc.h"

#include <cstring>

#include "engine/system/NiMemObject.h"

NiShaderLibraryDesc::~NiShaderLibraryDesc() {
  for (std::uint16_t i = 0; i < m_usCount; ++i) m_ppkDescs[i]->DecRefCount();
  NiRawFree(m_ppkDescs);
}

bool NiShaderLibraryDesc::AddShaderDesc(NiShaderDescBase* desc) {
  if (desc == nullptr || m_usCount == 0xFFFF) return false;
  auto** larger = static_cast<NiShaderDescBase**>(NiRawAlloc(sizeof(NiShaderDescBase*) * (m_usCount + 1u)));
  if (larger == nullptr) return false;
  if (m_usCount != 0) std::memcpy(larger, m_ppkDescs, sizeof(NiShaderDescBase*) * m_usCount);
  NiRawFree(m_ppkDescs);
  m_ppkDescs = larger;
  desc->IncRefCount();
  m_ppkDescs[m_usCount++] = desc;
  return true;
}
