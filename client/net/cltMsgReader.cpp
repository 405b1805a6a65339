#include "client/net/cltMsgReader.h"

cltMsgReader::cltMsgReader(const std::uint8_t* message) {
  if (message == nullptr) return;
  const std::size_t length = static_cast<std::size_t>(message[0] | (message[1] << 8));
  if (length < kHeaderSize) return;
  m_bHeader = true;
  m_uNumber = static_cast<std::uint16_t>(message[3] | (message[4] << 8));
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
  out = static_cast<std::uint16_t>(m_pPayload[offset] | (m_pPayload[offset + 1] << 8));
  return true;
}

bool cltMsgReader::ReadI32(std::size_t offset, std::int32_t& out) const {
  if (!Has(offset, 4)) return false;
  const std::uint8_t* p = m_pPayload + offset;
  out = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                  (static_cast<std::uint32_t>(p[2]) << 16) |
                                  (static_cast<std::uint32_t>(p[3]) << 24));
  return true;
}

bool cltMsgReader::ReadText(std::size_t offset, std::size_t maxChars, std::u16string& out) const {
  if (!Has(offset, 0)) return false;
  std::u16string text;
  for (std::size_t i = 0; i < maxChars && Has(offset + 2 * i, 2); ++i) {
    const std::uint8_t* p = m_pPayload + offset + 2 * i;
    const char16_t c = static_cast<char16_t>(p[0] | (p[1] << 8));
    if (c == u'\0') break;
    text.push_back(c);
  }
  out = std::move(text);
  return true;
}
