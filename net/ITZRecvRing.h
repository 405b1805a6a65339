#pragma once
// The receive ring of one session. The network worker writes received bytes
// into it and counts the complete messages; the main thread takes them one by
// one, each contiguous in memory. A message that wraps at the end of the ring
// is first copied into the spare area in front of the ring.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/Sync.h"

class ITZRecvRing {
 public:
  // Room in front of the ring for a wrapping message; larger than the
  // largest accepted message.
  static constexpr std::int32_t kSpareSize = 65000;
  // Length rules: 0 little-endian total length; 1 big-endian length plus 8.
  static constexpr std::int32_t kLengthLittleEndian = 0;
  static constexpr std::int32_t kLengthBigEndianPlus8 = 1;

  ITZRecvRing() = default;
  ~ITZRecvRing() = default;
  ITZRecvRing(const ITZRecvRing&) = delete;
  ITZRecvRing& operator=(const ITZRecvRing&) = delete;

  // A ring smaller than the spare area could hold part of one message only;
  // such a size is raised to the spare size. False when memory is refused.
  bool Init(std::int32_t size, std::int32_t lengthRule);
  void Reset();

  // Where the next receive may write and how many bytes (0 when the ring has
  // no room; the pointer is then not set).
  void GetWritable(std::uint8_t*& pointer, std::int32_t& length);
  // Takes n received bytes (at most the length GetWritable gave) and counts
  // the complete messages. 0 for a stream error: a length outside 2..64992,
  // or more bytes than were offered.
  int Append(std::int32_t n);

  // The oldest complete message, contiguous; null when there is none.
  std::uint8_t* Peek();
  // Removes the message of the last Peek.
  void Pop();

  std::int32_t Count() const { return count_.load(std::memory_order_acquire); }
  std::int32_t Size() const { return size_; }
  std::int32_t LengthRule() const { return lengthRule_; }

  // Positions relative to the start of the ring proper (negative in the
  // spare area); for tests and diagnostics.
  std::int32_t ReadOffset() const { return read_ - kSpareSize; }
  std::int32_t ParseOffset() const { return parse_ - kSpareSize; }
  std::int32_t WriteOffset() const { return write_ - kSpareSize; }

 private:
  std::uint32_t LengthAt(std::int32_t at) const;
  std::uint32_t ApplyRule(std::uint8_t first, std::uint8_t second) const;

  std::unique_ptr<std::uint8_t[]> block_;
  std::int32_t size_ = 0;
  // Offsets into block_: the ring proper is [begin_, end_).
  std::int32_t begin_ = kSpareSize;
  std::int32_t end_ = kSpareSize;
  std::int32_t read_ = kSpareSize;
  std::int32_t parse_ = kSpareSize;
  std::int32_t write_ = kSpareSize;
  std::int32_t offered_ = 0;   // length of the region GetWritable handed out
  std::int32_t stored_ = 0;    // bytes received and not yet taken
  std::int32_t unparsed_ = 0;  // bytes received after the last counted message
  std::atomic<std::int32_t> count_{0};
  std::int32_t peeked_ = 0;
  std::int32_t lengthRule_ = kLengthLittleEndian;
  mutable platform::CriticalSection lock_;
};
