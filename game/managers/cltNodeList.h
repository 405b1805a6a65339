#pragma once
// A doubly linked list of pool nodes that owns them. Its operations take
// no lock; the pool around it does.
#include <mutex>

class cltPoolNode;

class cltNodeList {
 public:
  cltNodeList() = default;
  virtual ~cltNodeList();
  cltNodeList(const cltNodeList&) = delete;
  cltNodeList& operator=(const cltNodeList&) = delete;

  // Clears the node's links and appends it.
  void PushBack(cltPoolNode* node);
  // Removes and returns the head (links cleared); null when empty.
  cltPoolNode* PopFront();
  // Unlinks a node of this list from any position.
  void Remove(cltPoolNode* node);
  // Appends `count` new nodes with buffers of `capacity` bytes (none for 0).
  void Prefill(int count, int capacity);
  // Deletes every node.
  void Clear();

  cltPoolNode* Head() const { return head_; }
  cltPoolNode* Tail() const { return tail_; }
  int Count() const { return count_; }

 private:
  cltPoolNode* head_ = nullptr;
  cltPoolNode* tail_ = nullptr;
  int count_ = 0;
  std::recursive_mutex lock_;  // a critical section of its own, not taken by the operations
};
