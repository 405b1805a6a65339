#pragma once
// The data stream for static and other non-concurrent access: plain reader
// and writer counts; the last writer's unlock marks the stream changed.
#include <atomic>

#include "engine/renderers/dx9/NiDX9DataStream.h"

class NiDX9CountedDataStream : public NiDX9DataStream {
  NiDeclareType

      public : NiDX9CountedDataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access,
                                      std::uint32_t usage);
  NiDX9CountedDataStream(std::uint8_t access, std::uint32_t usage);
  ~NiDX9CountedDataStream() override = default;

 protected:
  void* LockImpl(std::uint8_t lockMask) override;
  void UnlockImpl(std::uint8_t lockMask) override;

 private:
  std::atomic<std::uint32_t> m_uiReaders{0};
  std::uint32_t m_uiWriters = 0;
};
