#include "engine/main/shader/NiShaderGlobalConstant.h"

#include <cstring>

#include "engine/system/NiMemObject.h"

NiShaderGlobalConstant::~NiShaderGlobalConstant() { NiRawFree(m_pvData); }

bool NiShaderGlobalConstant::SetData(std::uint32_t size, const void* data) {
  if (size > m_uiDataSize) {
    NiRawFree(m_pvData);
    m_pvData = nullptr;
    m_uiDataSize = size;
  }
  if (m_pvData == nullptr && m_uiDataSize != 0) {
    m_pvData = NiRawAlloc(m_uiDataSize);
    if (m_pvData == nullptr) return false;
    std::memset(m_pvData, 0, m_uiDataSize);
  }
  if (data != nullptr && size != 0) std::memcpy(m_pvData, data, size);
  return true;
}
