#include "client/net/cltMsgReader.h"

#include <cstring>

#include "platform/LittleEndian.h"

cltMsgReader::cltMsgReader(const std::uint8_t* message) {
  if (message == nullptr) return;
  const std::size_t length = platform::le::ReadU16(message);
  if (length < kHeaderSize) return;
  m_bHeader = true;
  m_uNumber = platform::le::ReadU16(message + 3);
  m_pPayload = message + kHeaderSize;
  m_uPayloadSize = length - kHeaderSize;
}

bool cltMsgReader::Has(std::size_t offset, std::size_t size) const {
  return m_bHeader && offset <= m_uPayloadSize && size <= m_uPayloadSize - offset;
}

bool cltMsgReader::ReadU8(std::size_t offset, std::uint8_t& out) const {
  if (!Has(offset, 1)) return false;
  out = m_pPayload[offset];
  return true;
}

bool cltMsgReader::ReadI16(std::size_t offset, std::int16_t& out) const {
  std::uint16_t value = 0;
  if (!ReadU16(offset, value)) return false;
  out = static_cast<std::int16_t>(value);
  return true;
}

bool cltMsgReader::ReadU16(std::size_t offset, std::uint16_t& out) const {
  if (!Has(offset, 2)) return false;
  out = platform::le::ReadU16(m_pPayload + offset);
  return true;
}

bool cltMsgReader::ReadI32(std::size_t offset, std::int32_t& out) const {
  if (!Has(offset, 4)) return false;
  out = platform::le::ReadI32(m_pPayload + offset);
  return true;
}

bool cltMsgReader::ReadU32(std::size_t offset, std::uint32_t& out) const {
  if (!Has(offset, 4)) return false;
  out = platform::le::ReadU32(m_pPayload + offset);
  return true;
}

bool cltMsgReader::ReadI64(std::size_t offset, std::int64_t& out) const {
  if (!Has(offset, 8)) return false;
  out = platform::le::ReadI64(m_pPayload + offset);
  return true;
}

bool cltMsgReader::ReadBytes(std::size_t offset, std::size_t size, std::uint8_t* out) const {
  if (!Has(offset, size)) return false;
  std::memcpy(out, m_pPayload + offset, size);
  return true;
}

bool cltMsgReader::ReadText(std::size_t offset, std::size_t maxChars, std::u16string& out) const {
  if (!Has(offset, 0)) return false;
  std::u16string text;
  for (std::size_t i = 0; i < maxChars && Has(offset + 2 * i, 2); ++i) {
    const auto c = static_cast<char16_t>(platform::le::ReadU16(m_pPayload + offset + 2 * i));
    if (c == u'\0') break;
    text.push_back(c);
  }
  out = std::move(text);
  return true;
}
