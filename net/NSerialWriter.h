#pragma once
// Writes the kit's encodings at a buffer's position: counts, 32-bit values,
// texts and blocks (a tag and a length that EndBlock fills in).
#include <cstdint>

class NSerialBuffer;
class NSerializable;

class NSerialWriter {
 public:
  explicit NSerialWriter(NSerialBuffer* buffer = nullptr) : buffer_(buffer) {}

  void WriteCount(std::uint32_t n);
  void WriteU32(std::uint32_t value);
  // The count of UTF-16 units, then the units; null is the empty text.
  void WriteText(const char16_t* text);

  // Attaches to the buffer and opens the record's block.
  void BeginBlock(NSerialBuffer* buffer, const NSerializable& record);
  // Writes the open block's length.
  void EndBlock();

  NSerialBuffer* Buffer() const { return buffer_; }

 private:
  bool WriteBytes(const void* bytes, std::uint32_t n);

  NSerialBuffer* buffer_ = nullptr;
  std::uint32_t blockLength_ = 0;
  std::uint32_t lengthField_ = 0;
};
