#include "engine/renderers/dx9/NiDX9CountedDataStream.h"

NiImplementType(NiDX9CountedDataStream, NiDX9DataStream);

NiDX9CountedDataStream::NiDX9CountedDataStream(const ElementSet& elements, std::uint32_t count,
                                               std::uint8_t access, std::uint32_t usage)
    : NiDX9DataStream(elements, count, access, usage) {
  Allocate();
}

NiDX9CountedDataStream::NiDX9CountedDataStream(std::uint8_t access, std::uint32_t usage)
    : NiDX9DataStream(access, usage) {}

void* NiDX9CountedDataStream::LockImpl(std::uint8_t lockMask) {
  const std::uint32_t mode = ModeOf(lockMask);
  if (mode & (MAP_WRITE | MAP_TOOL_WRITE)) ++m_uiWriters;
  if (mode & (MAP_READ | MAP_TOOL_READ)) m_uiReaders.fetch_add(1);
  void* data = MapForCPU(mode);
  if (data == nullptr) {
    // A refused lock has no unlock to come.
    if (mode & (MAP_WRITE | MAP_TOOL_WRITE)) --m_uiWriters;
    if (mode & (MAP_READ | MAP_TOOL_READ)) m_uiReaders.fetch_sub(1);
  }
  return data;
}

void NiDX9CountedDataStream::UnlockImpl(std::uint8_t lockMask) {
  const std::uint32_t mode = ModeOf(lockMask);
  if ((mode & (MAP_WRITE | MAP_TOOL_WRITE)) && m_uiWriters > 0 && --m_uiWriters == 0)
    SetAccessMask(static_cast<std::uint8_t>(GetAccessMask() | 0x40));
  if ((mode & (MAP_READ | MAP_TOOL_READ)) && m_uiReaders.load() > 0) m_uiReaders.fetch_sub(1);
  AfterUnlock(mode);
  SetLocked(m_uiWriters != 0 || m_uiReaders.load() != 0);
}
