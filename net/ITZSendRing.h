#pragma once
// The send ring of one session. The main thread pushes whole messages; the
// network worker hands out one contiguous region at a time to the socket and
// consumes what was sent.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Sync.h"

class ITZSendRing {
 public:
  ITZSendRing() = default;
  ITZSendRing(const ITZSendRing&) = delete;
  ITZSendRing& operator=(const ITZSendRing&) = delete;

  bool Init(std::int32_t size, std::int32_t lengthRule);
  void Reset();

  // Copies the whole message (its length read from its first two bytes by
  // the length rule) or nothing: 0 when it does not fit or when its length
  // exceeds `available`, the bytes readable at `message`.
  int Push(const std::uint8_t* message, std::size_t available);

  // The next region to send; 0 (length 0) while a send is outstanding or
  // nothing is pending.
  int GetSendable(std::uint8_t*& pointer, std::int32_t& length);
  // A send of n bytes of the region handed out completed.
  void Consume(std::int32_t n);

  bool IsReady() const;
  std::int32_t Pending() const;
  std::int32_t Size() const { return size_; }
  std::int32_t LastPending() const;
  void SetLastPending(std::int32_t value);
  std::int32_t ReadOffset() const;
  std::int32_t WriteOffset() const;

 private:
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::int32_t size_ = 0;
  std::int32_t read_ = 0;
  std::int32_t write_ = 0;
  std::int32_t pending_ = 0;
  std::int32_t lastPending_ = 0;
  std::int32_t ready_ = 1;
  std::int32_t handedOut_ = 0;
  std::int32_t lengthRule_ = 0;
  mutable platform::CriticalSection lock_;
};
