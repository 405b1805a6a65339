#pragma once
// A fixed set of recycled records: a free list and a used list of nodes,
// moved between under one lock. With buffers on its nodes the pool is a
// bounded first-in-first-out queue of byte messages: producers Acquire a
// node and SetData, the consumer ReleaseOldest and GetData. With recycling
// on, a full queue overwrites its oldest entry.
#include <mutex>

#include "game/managers/cltNodeList.h"

class cltPoolNode;

class cltNodePool {
 public:
  explicit cltNodePool(int recycle);
  virtual ~cltNodePool();
  cltNodePool(const cltNodePool&) = delete;
  cltNodePool& operator=(const cltNodePool&) = delete;

  // Creates `count` free nodes (at construction time; no lock taken).
  void Prefill(int count, int capacity);
  void AddFree(cltPoolNode* node);
  // The oldest free node, moved to the used list; see the class comment
  // for an empty free list.
  cltPoolNode* Acquire();
  // The oldest used node, moved to the free list (still readable).
  cltPoolNode* ReleaseOldest();
  void Lock();
  void Unlock();

  const cltNodeList& UsedList() const { return used_; }
  const cltNodeList& FreeList() const { return free_; }
  bool Recycles() const { return recycle_; }

 private:
  bool recycle_ = false;
  cltNodeList used_;
  cltNodeList free_;
  std::recursive_mutex lock_;
};
