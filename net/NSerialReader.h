#pragma once
// Reads the kit's encodings at a buffer's position. Every read fails soft:
// when the buffer is missing or invalid or fewer bytes remain than the item
// needs, it returns 0 (or leaves the destination as it was) and the position
// does not move.
#include <cstdint>
#include <string>

class NSerialBuffer;

class NSerialReader {
 public:
  explicit NSerialReader(NSerialBuffer* buffer = nullptr) : buffer_(buffer) {}
  virtual ~NSerialReader() = default;
  NSerialReader(const NSerialReader&) = delete;
  NSerialReader& operator=(const NSerialReader&) = delete;

  virtual std::uint32_t ReadCount();
  virtual std::uint8_t ReadU8();
  virtual std::uint16_t ReadU16();
  virtual std::uint32_t ReadU32();
  virtual std::uint64_t ReadU64();
  // Copies at most capacity - 1 units and a terminator, and always consumes
  // the whole text. A capacity of 0 (or less) copies nothing. 1 when read.
  virtual int ReadTextInto(char16_t* destination, std::int32_t capacity);
  // The text in a scratch copy that stays valid until the next wide text
  // read; the empty text for a count of 0; null when it cannot be read.
  virtual const char16_t* ReadText();
  // A wide text converted with the system code page, bounded by the size in
  // bytes as ReadTextInto is. 1 when read.
  virtual int ReadNarrowTextInto(char* destination, std::int32_t size);
  virtual const char* ReadNarrowText();
  // Copies at most size bytes of a byte run and consumes all of it; the
  // number copied. A size of 0 copies nothing.
  virtual std::uint32_t ReadBytes(void* destination, std::uint32_t size);

  // The tag of the block being read (0 outside a block).
  virtual std::uint32_t BlockTag() const { return 0; }

  NSerialBuffer* Buffer() const { return buffer_; }
  void SetBuffer(NSerialBuffer* buffer) { buffer_ = buffer; }

 protected:
  // Where reading must stop.
  virtual std::uint32_t Limit() const;
  void FreeScratch();

 private:
  // The readable bytes at the position, or null when fewer than n remain.
  const std::uint8_t* Take(std::uint32_t n) const;
  void Advance(std::uint32_t n);
  // Decodes a count at `offset` bytes past the position; false when short.
  bool PeekCount(std::uint32_t offset, std::uint32_t& value, std::uint32_t& size) const;
  // Locates a counted run of `unitSize`-byte units; false when short.
  bool PeekRun(std::uint32_t unitSize, std::uint32_t& count, std::uint32_t& countSize) const;
  std::uint64_t ReadLittleEndian(std::uint32_t size);

  NSerialBuffer* buffer_ = nullptr;
  std::u16string wideScratch_;
  std::string narrowScratch_;
};
