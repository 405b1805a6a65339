#pragma once
// The data stream for mutable access from several threads: a lock holds
// the stream's re-entrant lock until the matching unlock.
#include <mutex>

#include "engine/renderers/dx9/NiDX9DataStream.h"

class NiDX9CriticalSectionDataStream : public NiDX9DataStream {
  NiDeclareType

      public : NiDX9CriticalSectionDataStream(const ElementSet& elements, std::uint32_t count,
                                              std::uint8_t access, std::uint32_t usage);
  NiDX9CriticalSectionDataStream(std::uint8_t access, std::uint32_t usage);
  ~NiDX9CriticalSectionDataStream() override = default;

 protected:
  void* LockImpl(std::uint8_t lockMask) override;
  void UnlockImpl(std::uint8_t lockMask) override;

 private:
  std::recursive_mutex m_kLock;
  std::uint32_t m_uiReaders = 0;
  std::uint32_t m_uiWriters = 0;
};
