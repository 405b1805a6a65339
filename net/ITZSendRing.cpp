#include "net/ITZSendRing.h"

#include <cstring>
#include <new>

#include "net/ITZRecvRing.h"

bool ITZSendRing::Init(std::int32_t size, std::int32_t lengthRule) {
  platform::ScopedLock guard(lock_);
  buffer_.reset();
  if (size > 0) buffer_.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]);
  size_ = buffer_ ? size : 0;
  lengthRule_ = lengthRule;
  read_ = write_ = pending_ = handedOut_ = 0;
  ready_ = 1;
  return buffer_ != nullptr;
}

void ITZSendRing::Reset() {
  platform::ScopedLock guard(lock_);
  read_ = write_ = pending_ = handedOut_ = 0;
  ready_ = 1;
}

int ITZSendRing::Push(const std::uint8_t* message, std::size_t available) {
  if (message == nullptr || available < 2) return 0;
  std::size_t length;
  if (lengthRule_ == ITZRecvRing::kLengthBigEndianPlus8) {
    length = ((static_cast<std::size_t>(message[0]) << 8) | message[1]) + 8;
  } else {
    length = (static_cast<std::size_t>(message[1]) << 8) | message[0];
  }
  if (length > available) return 0;
  platform::ScopedLock guard(lock_);
  if (static_cast<std::int64_t>(length) > size_ - pending_) return 0;
  const auto n = static_cast<std::int32_t>(length);
  const std::int32_t first = n <= size_ - write_ ? n : size_ - write_;
  std::memcpy(buffer_.get() + write_, message, static_cast<std::size_t>(first));
  if (first < n) std::memcpy(buffer_.get(), message + first, static_cast<std::size_t>(n - first));
  write_ += n;
  if (write_ >= size_) write_ -= size_;
  pending_ += n;
  return 1;
}

int ITZSendRing::GetSendable(std::uint8_t*& pointer, std::int32_t& length) {
  platform::ScopedLock guard(lock_);
  length = 0;
  if (!ready_ || pending_ == 0) return 0;
  pointer = buffer_.get() + read_;
  length = read_ < write_ ? pending_ : size_ - read_;
  handedOut_ = length;
  ready_ = 0;
  return 1;
}

void ITZSendRing::Consume(std::int32_t n) {
  platform::ScopedLock guard(lock_);
  // The socket never reports more than it was given.
  if (n < 0) n = 0;
  if (n > handedOut_) n = handedOut_;
  read_ += n;
  if (read_ == size_) read_ = 0;
  lastPending_ = pending_;
  pending_ -= n;
  handedOut_ = 0;
  ready_ = 1;
}

bool ITZSendRing::IsReady() const {
  platform::ScopedLock guard(lock_);
  return ready_ != 0;
}

std::int32_t ITZSendRing::Pending() const {
  platform::ScopedLock guard(lock_);
  return pending_;
}

std::int32_t ITZSendRing::LastPending() const {
  platform::ScopedLock guard(lock_);
  return lastPending_;
}

void ITZSendRing::SetLastPending(std::int32_t value) {
  platform::ScopedLock guard(lock_);
  lastPending_ = value;
}

std::int32_t ITZSendRing::ReadOffset() const {
  platform::ScopedLock guard(lock_);
  return read_;
}

std::int32_t ITZSendRing::WriteOffset() const {
  platform::ScopedLock guard(lock_);
  return write_;
}
