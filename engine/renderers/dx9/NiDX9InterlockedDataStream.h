#pragma once
// The data stream for volatile data written every frame: one interlocked
// count of writers; a read-only lock counts nothing and maps the Direct3D
// buffer itself when there is no local copy.
#include <atomic>

#include "engine/renderers/dx9/NiDX9DataStream.h"

class NiDX9InterlockedDataStream : public NiDX9DataStream {
  NiDeclareType

      public : NiDX9InterlockedDataStream(const ElementSet& elements, std::uint32_t count,
                                          std::uint8_t access, std::uint32_t usage);
  NiDX9InterlockedDataStream(std::uint8_t access, std::uint32_t usage);
  ~NiDX9InterlockedDataStream() override = default;

 protected:
  void* LockImpl(std::uint8_t lockMask) override;
  void UnlockImpl(std::uint8_t lockMask) override;

 private:
  std::atomic<std::uint32_t> m_uiCount{0};
};
