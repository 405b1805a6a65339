#pragma once
// A lock-free list of NiFloodgateCompletion nodes, shared by the workers and
// the submit thread: the manager's free-node list and its completed list.
//
// Any thread may push. A single node is taken by swapping the whole chain
// out and putting back all but its first node, never by a compare-and-
// exchange of the head against its successor: a node taken, used and put
// back by another thread between reading the head and replacing it would
// make a stale successor look current, and nodes would be lost or handed to
// two threads at once. While one thread holds the chain, another finds the
// list empty (the manager then makes a new node): nodes are never shared
// and never lost.
#include <atomic>
#include <cstdint>

#include "engine/floodgate/NiFloodgateCompletion.h"

class NiFloodgateCompletionList {
 public:
  NiFloodgateCompletionList() = default;
  NiFloodgateCompletionList(const NiFloodgateCompletionList&) = delete;
  NiFloodgateCompletionList& operator=(const NiFloodgateCompletionList&) = delete;

  // Links the chain first..last (last's link is overwritten) in front.
  void Push(NiFloodgateCompletion* first, NiFloodgateCompletion* last);
  void Push(NiFloodgateCompletion* node) { Push(node, node); }
  // One node with its link cleared, or null when none could be had.
  NiFloodgateCompletion* Pop();
  // The whole chain, newest first; the list is left empty.
  NiFloodgateCompletion* TakeAll();
  bool IsEmpty() const { return m_pkHead.load(std::memory_order_acquire) == nullptr; }
  // Nodes on the list; exact only while no other thread uses it.
  std::uint32_t CountWhileIdle() const;
  // Frees every node on the list.
  void FreeAll();

 private:
  std::atomic<NiFloodgateCompletion*> m_pkHead{nullptr};
};
