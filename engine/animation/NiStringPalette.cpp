#include "engine/animation/NiStringPalette.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiStringPalette, NiObject);

NiObject* NiStringPalette::CreateObject(const char**, std::uint32_t) { return new NiStringPalette; }

NiStringPalette::~NiStringPalette() { NiRawFree(m_pcBuffer); }

void NiStringPalette::SetBuffer(const char* text, std::uint32_t used, std::uint32_t allocated) {
  NiRawFree(m_pcBuffer);
  m_pcBuffer = nullptr;
  if (used > allocated) used = allocated;
  m_uiAllocatedSize = allocated;
  m_uiEndOfBuffer = used;
  if (allocated == 0) return;
  m_pcBuffer = static_cast<char*>(NiRawAlloc(allocated));
  if (m_pcBuffer == nullptr) {
    m_uiAllocatedSize = m_uiEndOfBuffer = 0;
    return;
  }
  std::memset(m_pcBuffer, 0, allocated);
  if (text != nullptr && used != 0) std::memcpy(m_pcBuffer, text, used);
}

const char* NiStringPalette::GetText(std::uint32_t offset) const {
  const std::uint32_t limit = m_uiEndOfBuffer < m_uiAllocatedSize ? m_uiEndOfBuffer : m_uiAllocatedSize;
  if (m_pcBuffer == nullptr || offset >= limit) return nullptr;
  if (std::memchr(m_pcBuffer + offset, '\0', limit - offset) == nullptr) return nullptr;
  return m_pcBuffer + offset;
}

void NiStringPalette::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  SetBuffer(nullptr, 0, 0);
  std::uint32_t length = 0;
  if (!stream.ReadValue(length)) return;
  if (length != 0) {
    if (!stream.CheckCount(length, 1)) return;
    m_pcBuffer = static_cast<char*>(NiRawAlloc(length));
    if (m_pcBuffer == nullptr) {
      stream.MarkInvalid();
      return;
    }
    m_uiAllocatedSize = length;
    stream.ReadArray(m_pcBuffer, length, 1);
  }
  std::uint32_t used = 0;
  stream.ReadValue(used);
  // A used length beyond the buffer cannot be right.
  if (used > m_uiAllocatedSize) {
    stream.MarkInvalid();
    used = m_uiAllocatedSize;
  }
  m_uiEndOfBuffer = used;
}

void NiStringPalette::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_uiEndOfBuffer);
  if (m_uiEndOfBuffer != 0) stream.WriteArray(m_pcBuffer, m_uiEndOfBuffer, 1);
  stream.WriteValue(m_uiEndOfBuffer);
}

bool NiStringPalette::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* palette = static_cast<const NiStringPalette*>(other);
  if (palette->m_uiAllocatedSize != m_uiAllocatedSize || palette->m_uiEndOfBuffer != m_uiEndOfBuffer)
    return false;
  return m_uiAllocatedSize == 0 || std::memcmp(m_pcBuffer, palette->m_pcBuffer, m_uiAllocatedSize) == 0;
}
