#include "net/ITZObjectList.h"

#include "net/ITZObject.h"

void ITZObjectList::PushBack(ITZObject* object) {
  if (object == nullptr) return;
  platform::ScopedLock guard(lock_);
  object->next = nullptr;
  object->prev = tail_;
  if (tail_ != nullptr) {
    tail_->next = object;
  } else {
    head_ = object;
  }
  tail_ = object;
  count_.fetch_add(1, std::memory_order_acq_rel);
}

ITZObject* ITZObjectList::PopFront() {
  platform::ScopedLock guard(lock_);
  if (count_.load(std::memory_order_relaxed) <= 0 || head_ == nullptr) return nullptr;
  ITZObject* first = head_;
  if (first->next == nullptr) {
    if (head_ != tail_) return nullptr;  // links disagree with the count
    head_ = tail_ = nullptr;
  } else {
    head_ = first->next;
    head_->prev = nullptr;
  }
  count_.fetch_sub(1, std::memory_order_acq_rel);
  return first;
}

void ITZObjectList::Remove(ITZObject* object) {
  if (object == nullptr) return;
  platform::ScopedLock guard(lock_);
  if (object->prev != nullptr) {
    object->prev->next = object->next;
  } else if (head_ == object) {
    head_ = object->next;
  } else {
    return;  // not on this list
  }
  if (object->next != nullptr) {
    object->next->prev = object->prev;
  } else {
    tail_ = object->prev;
  }
  object->prev = object->next = nullptr;
  count_.fetch_sub(1, std::memory_order_acq_rel);
}

bool ITZObjectList::Contains(const ITZObject* object) const {
  platform::ScopedLock guard(lock_);
  for (const ITZObject* o = head_; o != nullptr; o = o->next) {
    if (o == object) return true;
  }
  return false;
}
