#pragma once
// A fixed ring of sessions whose closed event waits for the main thread.
#include <cstdint>
#include <memory>

#include "platform/Sync.h"

class ITZSession;

class ITZCloseQueue {
 public:
  void Init(std::int32_t capacity);
  // 0 when full.
  int Push(ITZSession* session);
  // The oldest entry, or null.
  ITZSession* Pop();
  std::int32_t Count() const;
  std::int32_t Capacity() const { return capacity_; }

 private:
  std::unique_ptr<ITZSession*[]> entries_;
  std::int32_t capacity_ = 0;
  std::int32_t read_ = 0;
  std::int32_t write_ = 0;
  std::int32_t count_ = 0;
  mutable platform::CriticalSection lock_;
};
