#include "engine/renderers/dx9/NiDX9InterlockedDataStream.h"

NiImplementType(NiDX9InterlockedDataStream, NiDX9DataStream);

NiDX9InterlockedDataStream::NiDX9InterlockedDataStream(const ElementSet& elements, std::uint32_t count,
                                                       std::uint8_t access, std::uint32_t usage)
    : NiDX9DataStream(elements, count, access, usage) {
  Allocate();
}

NiDX9InterlockedDataStream::NiDX9InterlockedDataStream(std::uint8_t access, std::uint32_t usage)
    : NiDX9DataStream(access, usage) {}

void* NiDX9InterlockedDataStream::LockImpl(std::uint8_t lockMask) {
  const std::uint32_t mode = ModeOf(lockMask);
  if ((mode & (MAP_WRITE | MAP_TOOL_WRITE)) == 0) return MapForCPU(mode, true);
  m_uiCount.fetch_add(1);
  return MapForCPU(mode);
}

void NiDX9InterlockedDataStream::UnlockImpl(std::uint8_t lockMask) {
  const std::uint32_t mode = ModeOf(lockMask);
  if ((mode & (MAP_WRITE | MAP_TOOL_WRITE)) != 0 && m_uiCount.load() > 0) m_uiCount.fetch_sub(1);
  AfterUnlock(mode);
  if ((mode & (MAP_WRITE | MAP_TOOL_WRITE)) == 0 && !HasLocalCopy() && GetRecord() != nullptr) UnlockGPU();
  SetLocked(m_uiCount.load() != 0);
}
