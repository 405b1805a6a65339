#include "presentation/login/cltWorldListBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/LittleEndian.h"

void cltWorldListBuffer::Clear() {
  platform::ScopedLock lock(m_Lock);
  m_uCount = 0;
}

std::size_t cltWorldListBuffer::Count() {
  platform::ScopedLock lock(m_Lock);
  return m_uCount;
}

bool cltWorldListBuffer::GetRecord(std::size_t position, Record& out) {
  platform::ScopedLock lock(m_Lock);
  if (position < 1 || position > m_uCount) return false;
  out = m_Records[position - 1];
  return true;
}

bool cltWorldListBuffer::SetFromMessage(const std::uint8_t* payload, std::size_t size) {
  if (payload == nullptr || size < 2) return false;
  const std::size_t count = std::min<std::size_t>(platform::le::ReadU16(payload), kMaxRecords);
  if ((size - 2) / kRecordSize < count) return false;
  platform::ScopedLock lock(m_Lock);
  for (std::size_t i = 0; i < count; ++i) {
    std::memcpy(m_Records[i].data(), payload + 2 + i * kRecordSize, kRecordSize);
  }
  m_uCount = count;
  return true;
}

bool cltWorldListBuffer::UpdateStatus(const std::uint8_t* payload, std::size_t size) {
  if (payload == nullptr || size < 2) return false;
  const std::size_t count = platform::le::ReadU16(payload);
  if ((size - 2) / kStatusSize < count) return false;
  platform::ScopedLock lock(m_Lock);
  const std::size_t n = std::min(count, m_uCount);
  for (std::size_t i = 0; i < n; ++i) {
    std::memcpy(m_Records[i].data() + kStatusOffset, payload + 2 + i * kStatusSize, kStatusSize);
  }
  return true;
}
