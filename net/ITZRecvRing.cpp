#include "net/ITZRecvRing.h"

#include <cstring>
#include <new>

#include "net/cltMsg.h"

bool ITZRecvRing::Init(std::int32_t size, std::int32_t lengthRule) {
  platform::ScopedLock guard(lock_);
  block_.reset();
  if (size < kSpareSize) size = kSpareSize;
  block_.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size) + kSpareSize]);
  size_ = block_ ? size : 0;
  lengthRule_ = lengthRule;
  begin_ = kSpareSize;
  end_ = begin_ + size_;
  read_ = parse_ = write_ = begin_;
  offered_ = stored_ = unparsed_ = 0;
  count_.store(0, std::memory_order_release);
  peeked_ = 0;
  return block_ != nullptr;
}

void ITZRecvRing::Reset() {
  platform::ScopedLock guard(lock_);
  read_ = parse_ = write_ = begin_;
  offered_ = stored_ = unparsed_ = 0;
  count_.store(0, std::memory_order_release);
  peeked_ = 0;
}

std::uint32_t ITZRecvRing::ApplyRule(std::uint8_t first, std::uint8_t second) const {
  if (lengthRule_ == kLengthBigEndianPlus8) {
    return ((static_cast<std::uint32_t>(first) << 8) | second) + 8;
  }
  return (static_cast<std::uint32_t>(second) << 8) | first;
}

std::uint32_t ITZRecvRing::LengthAt(std::int32_t at) const { return ApplyRule(block_[at], block_[at + 1]); }

void ITZRecvRing::GetWritable(std::uint8_t*& pointer, std::int32_t& length) {
  platform::ScopedLock guard(lock_);
  length = 0;
  offered_ = 0;
  if (!block_) return;
  if (write_ == end_) {
    // The head of the message being taken lies in the spare area and its
    // tail at the start of the ring: nothing may be written there yet.
    if (read_ < begin_) return;
    write_ = begin_;
  }
  pointer = block_.get() + write_;
  if (stored_ >= size_) {
    length = 0;  // full
  } else if (write_ < read_) {
    length = read_ - write_;
  } else {
    length = end_ - write_;
  }
  offered_ = length;
}

int ITZRecvRing::Append(std::int32_t n) {
  platform::ScopedLock guard(lock_);
  if (n < 0 || n > offered_) return 0;
  offered_ = 0;
  if (n == 0) return 1;
  write_ += n;
  stored_ += n;

  // Counting goes by the number of bytes not yet parsed rather than by
  // comparing positions: a receive may fill the ring right up to the message
  // being parsed, and the positions then coincide as they do when empty.
  std::int32_t parse = parse_;
  std::int32_t remaining = unparsed_ + n;
  std::int32_t counted = 0;
  while (remaining >= 2) {
    // The two length bytes may straddle the end of the ring.
    const std::uint8_t first = block_[parse];
    const std::uint8_t second = parse == end_ - 1 ? block_[begin_] : block_[parse + 1];
    const std::uint32_t length = ApplyRule(first, second);
    if (length < cltMsg::kMinReceivedLength || length > cltMsg::kMaxReceivedLength) {
      return 0;  // stream error: nothing counted by this call is kept
    }
    if (static_cast<std::int32_t>(length) > remaining) break;  // incomplete
    ++counted;
    remaining -= static_cast<std::int32_t>(length);
    parse += static_cast<std::int32_t>(length);
    if (parse >= end_) parse -= size_;  // a wrapping message ends at the start
  }
  parse_ = parse;
  unparsed_ = remaining;
  count_.fetch_add(counted, std::memory_order_release);
  return 1;
}

std::uint8_t* ITZRecvRing::Peek() {
  if (count_.load(std::memory_order_acquire) == 0) return nullptr;
  platform::ScopedLock guard(lock_);
  if (count_.load(std::memory_order_relaxed) == 0) return nullptr;
  std::uint8_t* block = block_.get();
  if (read_ == end_ - 1) {
    // Only the low length byte lies at the end: move it in front of begin.
    block[begin_ - 1] = block[read_];
    read_ = begin_ - 1;
  }
  const std::int32_t length = static_cast<std::int32_t>(LengthAt(read_));
  if (read_ + length > end_) {
    const std::int32_t head = end_ - read_;
    std::memmove(block + begin_ - head, block + read_, static_cast<std::size_t>(head));
    read_ = begin_ - head;
  }
  peeked_ = 1;
  return block + read_;
}

void ITZRecvRing::Pop() {
  platform::ScopedLock guard(lock_);
  if (!peeked_) return;
  const auto length = static_cast<std::int32_t>(LengthAt(read_));
  read_ += length;
  if (read_ == end_) read_ = begin_;
  stored_ -= length;
  count_.fetch_sub(1, std::memory_order_release);
  peeked_ = 0;
}
