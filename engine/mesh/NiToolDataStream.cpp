#include "engine/mesh/NiToolDataStream.h"

#include <cstring>

#include "engine/system/NiMemObject.h"

NiImplementType(NiToolDataStream, NiDataStream);

namespace {
constexpr std::uint32_t kAlignment = 128;
}

NiToolDataStream::NiToolDataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access,
                                   std::uint32_t usage)
    : NiDataStream(elements, count, access, usage) {
  Allocate();
}

NiToolDataStream::NiToolDataStream(std::uint8_t access, std::uint32_t usage) : NiDataStream(access, usage) {}

NiToolDataStream::~NiToolDataStream() { NiAlignedFree(m_pucBuffer); }

void NiToolDataStream::Resize(std::uint32_t size) {
  auto* grown = size > 0 ? static_cast<std::uint8_t*>(NiAlignedAlloc(size, kAlignment)) : nullptr;
  if (size > 0 && grown == nullptr) return;
  const std::uint32_t kept = size < GetSize() ? size : GetSize();
  if (kept > 0 && m_pucBuffer != nullptr) std::memcpy(grown, m_pucBuffer, kept);
  if (size > kept) std::memset(grown + kept, 0, size - kept);
  NiAlignedFree(m_pucBuffer);
  m_pucBuffer = grown;
  SetSize(size);
}

void NiToolDataStream::Allocate() {
  NiAlignedFree(m_pucBuffer);
  m_pucBuffer = nullptr;
  if (GetSize() == 0) return;
  m_pucBuffer = static_cast<std::uint8_t*>(NiAlignedAlloc(GetSize(), kAlignment));
  if (m_pucBuffer == nullptr) {
    SetSize(0);
    return;
  }
  std::memset(m_pucBuffer, 0, GetSize());
}

void NiToolDataStream::GrantCPUReadWrite() {
  std::uint8_t access = GetAccessMask();
  MakeReadableCallback(&access, GetUsage());
  SetAccessMask(access);
}

void* NiToolDataStream::LockImpl(std::uint8_t) { return m_pucBuffer; }
