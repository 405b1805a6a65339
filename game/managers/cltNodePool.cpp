#include "game/managers/cltNodePool.h"

#include "game/managers/cltPoolNode.h"

cltNodePool::cltNodePool(int recycle) : recycle_((recycle & 0xFF) != 0) {}

cltNodePool::~cltNodePool() = default;

void cltNodePool::Prefill(int count, int capacity) { free_.Prefill(count, capacity); }

void cltNodePool::AddFree(cltPoolNode* node) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  free_.PushBack(node);
}

cltPoolNode* cltNodePool::Acquire() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (cltPoolNode* node = free_.PopFront()) {
    used_.PushBack(node);
    return node;
  }
  if (!recycle_) return nullptr;
  cltPoolNode* oldest = used_.PopFront();
  used_.PushBack(oldest);
  return oldest;
}

cltPoolNode* cltNodePool::ReleaseOldest() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (cltPoolNode* node = used_.PopFront()) {
    free_.PushBack(node);
    return node;
  }
  if (!recycle_) return nullptr;
  cltPoolNode* oldest = free_.PopFront();
  free_.PushBack(oldest);
  return oldest;
}

void cltNodePool::Lock() { lock_.lock(); }

void cltNodePool::Unlock() { lock_.unlock(); }
