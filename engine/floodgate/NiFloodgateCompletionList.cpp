#include "engine/floodgate/NiFloodgateCompletionList.h"

#include "engine/system/NiMemObject.h"

void NiFloodgateCompletionList::Push(NiFloodgateCompletion* first, NiFloodgateCompletion* last) {
  if (first == nullptr || last == nullptr) return;
  NiFloodgateCompletion* head = m_pkHead.load(std::memory_order_relaxed);
  do {
    last->m_pkNext = head;
  } while (
      !m_pkHead.compare_exchange_weak(head, first, std::memory_order_release, std::memory_order_relaxed));
}

NiFloodgateCompletion* NiFloodgateCompletionList::Pop() {
  NiFloodgateCompletion* head = TakeAll();
  if (head == nullptr) return nullptr;
  // The chain is this thread's alone now: nobody else reads or links it.
  if (NiFloodgateCompletion* rest = head->m_pkNext) {
    NiFloodgateCompletion* last = rest;
    while (last->m_pkNext != nullptr) last = last->m_pkNext;
    Push(rest, last);
  }
  head->m_pkNext = nullptr;
  return head;
}

NiFloodgateCompletion* NiFloodgateCompletionList::TakeAll() {
  return m_pkHead.exchange(nullptr, std::memory_order_acq_rel);
}

std::uint32_t NiFloodgateCompletionList::CountWhileIdle() const {
  std::uint32_t count = 0;
  for (const NiFloodgateCompletion* node = m_pkHead.load(std::memory_order_acquire); node != nullptr;
       node = node->m_pkNext) {
    ++count;
  }
  return count;
}

void NiFloodgateCompletionList::FreeAll() {
  NiFloodgateCompletion* node = TakeAll();
  while (node != nullptr) {
    NiFloodgateCompletion* next = node->m_pkNext;
    NiRawFree(node);
    node = next;
  }
}
