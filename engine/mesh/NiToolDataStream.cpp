#include "engine/mesh/NiToolDataStream.h"

NiImplementType(NiToolDataStream, NiDataStream);

NiToolDataStream::NiToolDataStream(const ElementSet& elements, std::uint32_t count, std::uint8_t access,
                                   std::uint32_t usage)
    : NiDataStream(elements, count, access, usage) {
  Allocate();
}

NiToolDataStream::NiToolDataStream(std::uint8_t access, std::uint32_t usage) : NiDataStream(access, usage) {}

void NiToolDataStream::Resize(std::uint32_t size) {
  m_kBuffer.resize(size, 0);
  SetSize(size);
}

void NiToolDataStream::Allocate() { m_kBuffer.assign(GetSize(), 0); }

void NiToolDataStream::MakeReadable() {
  std::uint8_t access = GetAccessMask();
  MakeReadableCallback(&access, GetUsage());
  SetAccessMask(access);
}

void* NiToolDataStream::LockImpl(std::uint8_t) { return m_kBuffer.empty() ? nullptr : m_kBuffer.data(); }
