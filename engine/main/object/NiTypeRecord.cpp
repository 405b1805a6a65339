#include "engine/main/object/NiTypeRecord.h"

#include <cstring>

bool NiTypeRecord::CopyName(char* buffer, std::uint32_t size) const {
  if (buffer == nullptr || size == 0) return false;
  if (m_pcName == nullptr) {
    buffer[0] = '\0';
    return false;
  }
  std::size_t length = std::strlen(m_pcName);
  if (length > size - 1) length = size - 1;
  std::memcpy(buffer, m_pcName, length);
  buffer[length] = '\0';
  return true;
}
