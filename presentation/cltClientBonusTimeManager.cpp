#include "presentation/cltClientBonusTimeManager.h"

#include <algorithm>

#include "platform/LittleEndian.h"

bool cltClientBonusTimeManager::SetAll(const std::uint8_t* entries, std::int32_t count,
                                       std::uint32_t frameTime) {
  if (entries == nullptr || count < 0 || count > static_cast<std::int32_t>(kEntries)) return false;
  for (std::int32_t i = 0; i < count; ++i)
    std::copy(entries + i * kEntrySize, entries + (i + 1) * kEntrySize,
              m_Entries[static_cast<std::size_t>(i)].begin());
  for (std::uint32_t& stamp : m_Stamps) {
    if (stamp == 0) stamp = frameTime;
  }
  m_bReceived = true;
  Rebuild();
  return true;
}

bool cltClientBonusTimeManager::SetOne(const std::uint8_t* entry) {
  if (entry == nullptr) return false;
  const std::int32_t index = platform::le::ReadI32(entry);
  if (index < 0 || index >= static_cast<std::int32_t>(kEntries)) return false;
  std::copy(entry, entry + kEntrySize, m_Entries[static_cast<std::size_t>(index)].begin());
  Rebuild();
  return true;
}

void cltClientBonusTimeManager::Rebuild() {
  m_Copy = m_Entries;
  ++m_uRebuilds;
}
