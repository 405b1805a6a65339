#pragma once
// A byte stream over memory: read-only over a caller's block, or writable
// into a buffer that grows and can be handed to the caller.
#include <cstdint>
#include <cstring>

#include "engine/system/NiByteStream.h"

class NiMemoryStream final : public NiByteStream {
 public:
  static constexpr std::uint32_t kInitialSize = 1024;
  static constexpr std::uint32_t kGrowthLimit = 33554432;  // 32 MiB

  // Writable, starting with a 1024-byte buffer.
  NiMemoryStream();
  // Read-only over `size` bytes of the caller's block, which stays the
  // caller's.
  NiMemoryStream(const void* buffer, std::uint32_t size);
  ~NiMemoryStream() override;

  bool IsGood() const override { return true; }
  // Relative; ignored when the new place would be before the start or at or
  // past the end of the allocation.
  void Seek(std::int32_t offset) override;

  // Copies the next `bytes` bytes as they stand, without a call through the
  // stream's table, when that many are left and no byte swapping is on;
  // otherwise moves nothing and gives false, and the caller takes Read.
  bool ReadInPlace(void* destination, std::uint32_t bytes) {
    if (m_bEndianSwap || m_bHandedOver || m_pucBuffer == nullptr || m_uiPos > m_uiEnd ||
        m_uiEnd - m_uiPos < bytes) {
      return false;
    }
    std::memcpy(destination, m_pucBuffer + m_uiPos, bytes);
    m_uiPos += bytes;
    m_uiPosition += bytes;
    return true;
  }

  const void* GetBuffer() const { return m_pucBuffer; }
  // Bytes of content: the highest position written, or the block's size.
  std::uint32_t GetSize() const { return m_uiEnd; }
  std::uint32_t GetAllocatedSize() const { return m_uiAllocated; }
  // Hands the buffer (a raw block, NiRawFree) to the caller; the stream
  // moves no more bytes afterwards.
  void* TakeBuffer();

  // The allocation after growth for a write of `requested` bytes with
  // `freeRoom` bytes left; 0 when it would pass 4 GiB.
  static std::uint32_t GrowSize(std::uint32_t allocated, std::uint32_t requested, std::uint32_t freeRoom);

 protected:
  std::uint32_t ReadBytes(void* destination, std::uint32_t bytes) override;
  std::uint32_t WriteBytes(const void* source, std::uint32_t bytes) override;

 private:
  unsigned char* m_pucBuffer = nullptr;
  std::uint32_t m_uiPos = 0;
  std::uint32_t m_uiEnd = 0;
  std::uint32_t m_uiAllocated = 0;
  bool m_bReadOnly = false;
  bool m_bHandedOver = false;
};
