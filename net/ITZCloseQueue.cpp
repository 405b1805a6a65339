#include "net/ITZCloseQueue.h"

void ITZCloseQueue::Init(std::int32_t capacity) {
  platform::ScopedLock guard(lock_);
  capacity_ = capacity > 0 ? capacity : 0;
  entries_.reset(capacity_ > 0 ? new ITZSession*[static_cast<std::size_t>(capacity_)]() : nullptr);
  read_ = write_ = count_ = 0;
}

int ITZCloseQueue::Push(ITZSession* session) {
  platform::ScopedLock guard(lock_);
  if (count_ >= capacity_) return 0;
  entries_[write_] = session;
  write_ = (write_ + 1) % capacity_;
  ++count_;
  return 1;
}

ITZSession* ITZCloseQueue::Pop() {
  platform::ScopedLock guard(lock_);
  if (count_ == 0) return nullptr;
  ITZSession* session = entries_[read_];
  read_ = (read_ + 1) % capacity_;
  --count_;
  return session;
}

std::int32_t ITZCloseQueue::Count() const {
  platform::ScopedLock guard(lock_);
  return count_;
}
