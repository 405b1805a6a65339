#pragma once
// Bounded reads from one received message. The message's own length field
// (bytes 0-1) bounds every read; payload offsets count from byte 5. A read
// that does not fit answers false and leaves the output untouched, so a
// short or malformed message can never be read past its end.
#include <cstddef>
#include <cstdint>
#include <string>

class cltMsgReader {
 public:
  static constexpr std::size_t kHeaderSize = 5;

  // `message` points at a whole received message (its length bytes were
  // checked by the receive ring); null gives an empty reader.
  explicit cltMsgReader(const std::uint8_t* message);

  // False for a message too short to carry a number.
  bool HasHeader() const { return m_bHeader; }
  std::uint16_t Number() const { return m_uNumber; }
  std::size_t PayloadSize() const { return m_uPayloadSize; }
  const std::uint8_t* Payload() const { return m_pPayload; }

  bool Has(std::size_t offset, std::size_t size) const;

  bool ReadU8(std::size_t offset, std::uint8_t& out) const;
  bool ReadI16(std::size_t offset, std::int16_t& out) const;
  bool ReadU16(std::size_t offset, std::uint16_t& out) const;
  bool ReadI32(std::size_t offset, std::int32_t& out) const;
  bool ReadU32(std::size_t offset, std::uint32_t& out) const;
  bool ReadI64(std::size_t offset, std::int64_t& out) const;
  // Copies size bytes; false (nothing copied) when they do not all fit.
  bool ReadBytes(std::size_t offset, std::size_t size, std::uint8_t* out) const;
  // The payload bytes from an offset when size of them fit, else null.
  const std::uint8_t* Span(std::size_t offset, std::size_t size) const {
    return Has(offset, size) ? m_pPayload + offset : nullptr;
  }
  // A UTF-16 text of at most maxChars characters: it ends at the first zero
  // character, at maxChars or at the end of the message, whichever comes
  // first. False only when the offset lies beyond the message.
  bool ReadText(std::size_t offset, std::size_t maxChars, std::u16string& out) const;

 private:
  const std::uint8_t* m_pPayload = nullptr;
  std::size_t m_uPayloadSize = 0;
  std::uint16_t m_uNumber = 0;
  bool m_bHeader = false;
};
