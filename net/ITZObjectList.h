#pragma once
// A doubly linked list of container objects through their own links.
#include <atomic>
#include <cstdint>

#include "platform/Sync.h"

class ITZObject;

class ITZObjectList {
 public:
  ITZObjectList() = default;
  ITZObjectList(const ITZObjectList&) = delete;
  ITZObjectList& operator=(const ITZObjectList&) = delete;

  void PushBack(ITZObject* object);
  // The head, or null when the list is empty.
  ITZObject* PopFront();
  // Unlinks an object that is on this list.
  void Remove(ITZObject* object);

  std::int32_t Count() const { return count_.load(std::memory_order_acquire); }
  // The first object, read without the lock (for lists that no longer change).
  ITZObject* Head() const { return head_; }
  bool Contains(const ITZObject* object) const;

 private:
  ITZObject* head_ = nullptr;
  ITZObject* tail_ = nullptr;
  std::atomic<std::int32_t> count_{0};
  mutable platform::CriticalSection lock_;
};
