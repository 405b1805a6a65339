#pragma once
// A growable byte buffer for records that write and read themselves: an
// 8-byte header (the magic 0x001FCA34 and a reserved word) and then the
// payload. The same position serves writing and, after Rewind, reading.
#include <cstddef>
#include <cstdint>

class NSerialBuffer {
 public:
  static constexpr std::uint32_t kMagic = 0x001FCA34;
  static constexpr std::uint32_t kHeaderSize = 8;
  static constexpr std::uint32_t kBlockSize = 4096;

  // Reserves 1024 bytes, so a new buffer already holds the header.
  NSerialBuffer();
  ~NSerialBuffer();
  NSerialBuffer(const NSerialBuffer&) = delete;
  NSerialBuffer& operator=(const NSerialBuffer&) = delete;

  // Makes room for n more bytes at the position; 1, or 0 when memory is
  // refused (the buffer is then reset and invalid).
  int Reserve(std::uint32_t n);
  // Frees the data (unless foreign) and zeroes every field.
  void Reset();
  // Reading starts after the header.
  void Rewind() { position_ = kHeaderSize; }
  // Reads bytes that belong to someone else (a whole buffer, header first);
  // they are never written to or freed. Invalid when shorter than a header.
  void AttachForeign(const std::uint8_t* data, std::uint32_t size);

  bool IsValid() const { return valid_; }
  bool IsForeign() const { return foreign_; }
  const std::uint8_t* Data() const { return data_; }
  std::uint8_t* WritableData() { return foreign_ ? nullptr : data_; }
  std::uint32_t Position() const { return position_; }
  void SetPosition(std::uint32_t position) { position_ = position; }
  std::uint32_t PayloadSize() const { return payload_; }
  void AddPayload(std::uint32_t n) { payload_ += n; }
  std::uint32_t Capacity() const { return capacity_; }
  // The end of the readable data.
  std::uint32_t End() const { return payload_ + kHeaderSize; }

 private:
  std::uint8_t* data_ = nullptr;
  bool foreign_ = false;
  std::uint32_t payload_ = 0;
  std::uint32_t capacity_ = 0;
  std::uint32_t position_ = 0;
  bool valid_ = false;
};
