#include "engine/system/NiMemoryStream.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiMemObject.h"

NiMemoryStream::NiMemoryStream() : m_pucBuffer(static_cast<unsigned char*>(NiRawAlloc(kInitialSize))) {
  m_uiAllocated = m_pucBuffer != nullptr ? kInitialSize : 0;
}

NiMemoryStream::NiMemoryStream(const void* buffer, std::uint32_t size)
    : m_pucBuffer(static_cast<unsigned char*>(const_cast<void*>(buffer))),
      m_uiEnd(buffer != nullptr ? size : 0),
      m_uiAllocated(buffer != nullptr ? size : 0),
      m_bReadOnly(true) {}

NiMemoryStream::~NiMemoryStream() {
  if (!m_bReadOnly && !m_bHandedOver) NiRawFree(m_pucBuffer);
}

void* NiMemoryStream::TakeBuffer() {
  m_bHandedOver = true;
  return m_pucBuffer;
}

std::uint32_t NiMemoryStream::GrowSize(std::uint32_t allocated, std::uint32_t requested,
                                       std::uint32_t freeRoom) {
  const std::uint64_t current = allocated;
  std::uint64_t grown = requested <= current + freeRoom ? current * 2 : current - freeRoom + requested;
  if (grown - current > kGrowthLimit && requested - freeRoom < kGrowthLimit) {
    grown = current + kGrowthLimit;
  }
  if (grown < current - freeRoom + requested) grown = current - freeRoom + requested;
  return grown > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(grown);
}

std::uint32_t NiMemoryStream::ReadBytes(void* destination, std::uint32_t bytes) {
  if (m_bHandedOver || m_pucBuffer == nullptr || m_uiPos >= m_uiEnd) return 0;
  const std::uint32_t count = std::min(bytes, m_uiEnd - m_uiPos);
  std::memcpy(destination, m_pucBuffer + m_uiPos, count);
  m_uiPos += count;
  return count;
}

std::uint32_t NiMemoryStream::WriteBytes(const void* source, std::uint32_t bytes) {
  if (m_bReadOnly || m_bHandedOver) return 0;
  const std::uint32_t freeRoom = m_uiAllocated - m_uiPos;
  if (freeRoom < bytes) {
    const std::uint32_t grown = GrowSize(m_uiAllocated, bytes, freeRoom);
    if (grown == 0) return 0;
    auto* larger = static_cast<unsigned char*>(NiRawAlloc(grown));
    if (larger == nullptr) return 0;
    if (m_pucBuffer != nullptr) std::memcpy(larger, m_pucBuffer, m_uiEnd);
    NiRawFree(m_pucBuffer);
    m_pucBuffer = larger;
    m_uiAllocated = grown;
  }
  std::memcpy(m_pucBuffer + m_uiPos, source, bytes);
  m_uiPos += bytes;
  if (m_uiPos > m_uiEnd) m_uiEnd = m_uiPos;
  return bytes;
}

void NiMemoryStream::Seek(std::int32_t offset) {
  const std::int64_t target = static_cast<std::int64_t>(m_uiPos) + offset;
  if (target < 0 || target >= static_cast<std::int64_t>(m_uiAllocated)) return;
  m_uiPos = static_cast<std::uint32_t>(target);
  m_uiPosition += static_cast<std::uint32_t>(offset);
}
