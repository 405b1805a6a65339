#include "engine/renderers/dx9/NiDX9CriticalSectionDataStream.h"

NiImplementType(NiDX9CriticalSectionDataStream, NiDX9DataStream);

NiDX9CriticalSectionDataStream::NiDX9CriticalSectionDataStream(const ElementSet& elements,
                                                               std::uint32_t count, std::uint8_t access,
                                                               std::uint32_t usage)
    : NiDX9DataStream(elements, count, access, usage) {
  Allocate();
}

NiDX9CriticalSectionDataStream::NiDX9CriticalSectionDataStream(std::uint8_t access, std::uint32_t usage)
    : NiDX9DataStream(access, usage) {}

void* NiDX9CriticalSectionDataStream::LockImpl(std::uint8_t lockMask) {
  m_kLock.lock();
  const std::uint32_t mode = ModeOf(lockMask);
  if (mode & (MAP_WRITE | MAP_TOOL_WRITE)) ++m_uiWriters;
  if (mode & (MAP_READ | MAP_TOOL_READ)) ++m_uiReaders;
  void* data = MapForCPU(mode);
  if (data == nullptr) {
    // A refused lock has no unlock to come.
    if (mode & (MAP_WRITE | MAP_TOOL_WRITE)) --m_uiWriters;
    if (mode & (MAP_READ | MAP_TOOL_READ)) --m_uiReaders;
    m_kLock.unlock();
  }
  return data;
}

void NiDX9CriticalSectionDataStream::UnlockImpl(std::uint8_t lockMask) {
  const std::uint32_t mode = ModeOf(lockMask);
  if ((mode & (MAP_WRITE | MAP_TOOL_WRITE)) && m_uiWriters > 0) --m_uiWriters;
  if ((mode & (MAP_READ | MAP_TOOL_READ)) && m_uiReaders > 0) --m_uiReaders;
  AfterUnlock(mode);
  SetLocked(m_uiWriters != 0 || m_uiReaders != 0);
  m_kLock.unlock();
}
