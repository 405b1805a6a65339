#pragma once
// The processor-side data stream: its bytes live in an aligned block of
// the engine allocator (128-byte alignment). Every
// lock request is valid, a lock hands out the buffer and an unlock does
// nothing.
#include <cstdint>

#include "engine/mesh/NiDataStream.h"

class NiToolDataStream : public NiDataStream {
  NiDeclareType

      public : NiToolDataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access,
                                std::uint32_t usage);
  NiToolDataStream(std::uint8_t access, std::uint32_t usage);
  ~NiToolDataStream() override;

  bool IsLockRequestValid(std::uint8_t) const override { return true; }
  void Resize(std::uint32_t size) override;
  void Allocate() override;
  // Volatile write becomes mutable write and CPU read is added, on this
  // stream's own mask.
  void GrantCPUReadWrite();

 protected:
  void* LockImpl(std::uint8_t lockMask) override;
  void UnlockImpl(std::uint8_t) override {}

 private:
  std::uint8_t* m_pucBuffer = nullptr;
};
