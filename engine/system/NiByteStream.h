#pragma once
// The engine's byte streams. Every transfer names the sizes of the
// components it moves (1, 2, 4 or 8 bytes, or a list of sizes for a record);
// with byte swapping on, the bytes of every component are reversed, so files
// of the other byte order read and write correctly. Positions and counts are
// 32-bit in the 32-bit and the 64-bit program alike.
#include <cstdint>
#include <type_traits>

#include "engine/system/NiMemObject.h"

class NiByteStream : public NiMemObject {
 public:
  NiByteStream() = default;
  virtual ~NiByteStream() = default;
  NiByteStream(const NiByteStream&) = delete;
  NiByteStream& operator=(const NiByteStream&) = delete;

  virtual bool IsGood() const = 0;
  // Moves the position by `offset` bytes (relative).
  virtual void Seek(std::int32_t offset) = 0;
  // Bytes moved through the stream so far.
  virtual std::uint32_t GetPosition() const { return m_uiPosition; }
  virtual void SetEndianSwap(bool swap) { m_bEndianSwap = swap; }
  bool GetEndianSwap() const { return m_bEndianSwap; }

  // Bytes actually moved. `sizes` lists the component sizes, applied in
  // turn and repeated until the block is covered.
  std::uint32_t Read(void* destination, std::uint32_t bytes, const std::uint32_t* sizes,
                     std::uint32_t sizeCount);
  std::uint32_t Write(const void* source, std::uint32_t bytes, const std::uint32_t* sizes,
                      std::uint32_t sizeCount);
  std::uint32_t Read(void* destination, std::uint32_t bytes, std::uint32_t componentSize = 1) {
    return Read(destination, bytes, &componentSize, 1);
  }
  std::uint32_t Write(const void* source, std::uint32_t bytes, std::uint32_t componentSize = 1) {
    return Write(source, bytes, &componentSize, 1);
  }

  // One number of a fixed-width type; false when it was not moved whole.
  template <typename T>
  bool ReadValue(T& value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    return Read(&value, sizeof(T), sizeof(T)) == sizeof(T);
  }
  template <typename T>
  bool WriteValue(const T& value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    return Write(&value, sizeof(T), sizeof(T)) == sizeof(T);
  }

  // Reads one line into `buffer` (terminated; carriage returns and the line
  // feed are consumed but not stored; at most capacity - 1 characters).
  // Returns the bytes consumed; a capacity below 2 yields an empty text.
  std::uint32_t ReadLine(char* buffer, std::uint32_t capacity);
  // Writes the characters of `text` without its terminator; bytes written.
  std::uint32_t PutString(const char* text);
  // A 32-bit length (0 for null) and the characters.
  bool WriteCountedString(const char* text);
  // The counterpart: null for length 0, else a raw block (NiRawFree) with
  // the characters read and a terminator. A text cut short by the end of the
  // data holds what was read.
  char* ReadCountedString();

  // Reverses the bytes of every component of a block.
  static void SwapComponents(void* data, std::uint32_t bytes, const std::uint32_t* sizes,
                             std::uint32_t sizeCount);

 protected:
  // The stream's own transfers, without byte swapping; bytes moved.
  virtual std::uint32_t ReadBytes(void* destination, std::uint32_t bytes) = 0;
  virtual std::uint32_t WriteBytes(const void* source, std::uint32_t bytes) = 0;

  std::uint32_t m_uiPosition = 0;
  bool m_bEndianSwap = false;
};
