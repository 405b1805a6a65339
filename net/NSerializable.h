#pragma once
// The base of records that write themselves into a serialisation buffer as
// one versioned, length-prefixed block and read themselves back.
#include <cstdint>

class NSerialBuffer;
class NSerialReader;
class NSerialWriter;

class NSerializable {
 public:
  NSerializable(std::uint16_t kind, std::uint8_t version1, std::uint8_t version2)
      : kind_(kind), version1_(version1), version2_(version2) {}
  virtual ~NSerializable() = default;

  // The record's own fields; nothing here. 1 when written or read.
  virtual int WriteFields(NSerialWriter& writer, NSerialBuffer& buffer);
  virtual int ReadFields(NSerialReader& reader, NSerialBuffer& buffer);

  // The record as one block: tag, length, fields. 1 when written.
  virtual int Write(NSerialBuffer& buffer);
  // Inline into the enclosing writer when version byte 2 is 1, otherwise
  // as a block of its own.
  virtual int WriteNested(NSerialWriter& writer, NSerialBuffer& buffer);
  // 0 when the block at the position is of another kind (nothing moves).
  virtual int Read(NSerialBuffer& buffer);
  // A block of its own when the enclosing block's tag ends in 2, otherwise
  // the fields inline.
  virtual int ReadNested(NSerialReader& reader, NSerialBuffer& buffer);
  // Writes the other record to a buffer and reads it back into this one.
  virtual int CopyFrom(NSerializable& other);

  std::uint16_t Kind() const { return kind_; }
  std::uint8_t Version1() const { return version1_; }
  std::uint8_t Version2() const { return version2_; }
  std::uint32_t Tag() const {
    return (static_cast<std::uint32_t>(kind_) << 16) | (static_cast<std::uint32_t>(version1_) << 8) |
           version2_;
  }

 private:
  std::uint16_t kind_;
  std::uint8_t version1_;
  std::uint8_t version2_;
};
