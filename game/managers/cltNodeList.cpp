#include "game/managers/cltNodeList.h"

#include "game/managers/cltPoolNode.h"

cltNodeList::~cltNodeList() { Clear(); }

void cltNodeList::PushBack(cltPoolNode* node) {
  if (node == nullptr) return;
  node->next = nullptr;
  node->previous = tail_;
  if (tail_ != nullptr) {
    tail_->next = node;
  } else {
    head_ = node;
  }
  tail_ = node;
  ++count_;
}

cltPoolNode* cltNodeList::PopFront() {
  cltPoolNode* node = head_;
  if (node == nullptr) return nullptr;
  Remove(node);
  return node;
}

void cltNodeList::Remove(cltPoolNode* node) {
  if (node == nullptr) return;
  if (node->previous != nullptr) {
    node->previous->next = node->next;
  } else {
    head_ = node->next;
  }
  if (node->next != nullptr) {
    node->next->previous = node->previous;
  } else {
    tail_ = node->previous;
  }
  node->next = nullptr;
  node->previous = nullptr;
  --count_;
}

void cltNodeList::Prefill(int count, int capacity) {
  for (int i = 0; i < count; ++i) PushBack(new cltPoolNode(capacity));
}

void cltNodeList::Clear() {
  cltPoolNode* node = head_;
  while (node != nullptr) {
    cltPoolNode* next = node->next;
    delete node;
    node = next;
  }
  head_ = nullptr;
  tail_ = nullptr;
  count_ = 0;
}
