#include "engine/system/NiPointerMapNodePool.h"

#include "engine/system/NiMemObject.h"
#include "platform/Sync.h"

namespace {
struct FreeList {
  platform::CriticalSection lock;
  NiPointerMapNodePool::Node* head = nullptr;
  std::uint32_t count = 0;
};

FreeList& List() {
  static FreeList list;
  return list;
}
}  // namespace

NiPointerMapNodePool::Node* NiPointerMapNodePool::Get() {
  FreeList& list = List();
  {
    platform::ScopedLock guard(list.lock);
    if (list.head != nullptr) {
      Node* node = list.head;
      list.head = node->m_pkNext;
      --list.count;
      return node;
    }
  }
  return static_cast<Node*>(NiRawAlloc(sizeof(Node)));
}

void NiPointerMapNodePool::Put(Node* node) {
  if (node == nullptr) return;
  FreeList& list = List();
  platform::ScopedLock guard(list.lock);
  node->m_pkNext = list.head;
  list.head = node;
  ++list.count;
}

void NiPointerMapNodePool::Empty() {
  FreeList& list = List();
  Node* node;
  {
    platform::ScopedLock guard(list.lock);
    node = list.head;
    list.head = nullptr;
    list.count = 0;
  }
  while (node != nullptr) {
    Node* next = node->m_pkNext;
    NiRawFree(node);
    node = next;
  }
}

std::uint32_t NiPointerMapNodePool::GetFreeCount() {
  FreeList& list = List();
  platform::ScopedLock guard(list.lock);
  return list.count;
}
