#include "engine/main/shader/NiGPUProgramDescriptor.h"

#include <cstdio>

bool NiGPUProgramDescriptor::GenerateKey(char* buffer, std::uint32_t size) const {
  if (buffer == nullptr || size == 0) return true;
  std::snprintf(buffer, size, "%.8X-%.8X-%.8X-%.8X", m_auiWords[0], m_auiWords[1], m_auiWords[2],
                m_auiWords[3]);
  return true;
}
