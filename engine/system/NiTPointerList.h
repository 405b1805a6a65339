#pragma once
// A doubly linked list of pointers in engine memory. The list does not own
// what its elements point at; owners that count uses (a scene object's
// properties) add and release them around the list operations. A position
// is a list node; null ends a walk.
#include <cstdint>

#include "engine/system/NiMemObject.h"

template <typename T>
class NiTPointerList {
 public:
  struct Node {
    Node* m_pkNext;
    Node* m_pkPrev;
    T* m_pElement;
  };
  using Position = Node*;

  NiTPointerList() = default;
  ~NiTPointerList() { RemoveAll(); }
  NiTPointerList(const NiTPointerList&) = delete;
  NiTPointerList& operator=(const NiTPointerList&) = delete;

  std::uint32_t GetSize() const { return m_uiCount; }
  bool IsEmpty() const { return m_uiCount == 0; }
  Position GetHeadPos() const { return m_pkHead; }
  Position GetTailPos() const { return m_pkTail; }
  static Position GetNextPos(Position position) { return position->m_pkNext; }
  static Position GetPrevPos(Position position) { return position->m_pkPrev; }
  static T* Get(Position position) { return position->m_pElement; }
  T* GetHead() const { return m_pkHead != nullptr ? m_pkHead->m_pElement : nullptr; }
  T* GetTail() const { return m_pkTail != nullptr ? m_pkTail->m_pElement : nullptr; }

  // False when no list node could be had.
  bool AddHead(T* element) {
    Node* node = NewNode(element);
    if (node == nullptr) return false;
    node->m_pkNext = m_pkHead;
    if (m_pkHead != nullptr)
      m_pkHead->m_pkPrev = node;
    else
      m_pkTail = node;
    m_pkHead = node;
    ++m_uiCount;
    return true;
  }
  bool AddTail(T* element) {
    Node* node = NewNode(element);
    if (node == nullptr) return false;
    node->m_pkPrev = m_pkTail;
    if (m_pkTail != nullptr)
      m_pkTail->m_pkNext = node;
    else
      m_pkHead = node;
    m_pkTail = node;
    ++m_uiCount;
    return true;
  }

  Position FindPos(const T* element) const {
    for (Node* node = m_pkHead; node != nullptr; node = node->m_pkNext) {
      if (node->m_pElement == element) return node;
    }
    return nullptr;
  }

  // Unlinks the node and returns its element.
  T* RemovePos(Position position) {
    if (position == nullptr) return nullptr;
    T* element = position->m_pElement;
    if (position->m_pkPrev != nullptr)
      position->m_pkPrev->m_pkNext = position->m_pkNext;
    else
      m_pkHead = position->m_pkNext;
    if (position->m_pkNext != nullptr)
      position->m_pkNext->m_pkPrev = position->m_pkPrev;
    else
      m_pkTail = position->m_pkPrev;
    NiRawFree(position);
    --m_uiCount;
    return element;
  }
  // Removes the first node holding the element; the element or null.
  T* Remove(const T* element) { return RemovePos(FindPos(element)); }
  T* RemoveHead() { return RemovePos(m_pkHead); }

  void RemoveAll() {
    Node* node = m_pkHead;
    while (node != nullptr) {
      Node* next = node->m_pkNext;
      NiRawFree(node);
      node = next;
    }
    m_pkHead = m_pkTail = nullptr;
    m_uiCount = 0;
  }

 private:
  static Node* NewNode(T* element) {
    auto* node = static_cast<Node*>(NiRawAlloc(sizeof(Node)));
    if (node != nullptr) {
      node->m_pkNext = nullptr;
      node->m_pkPrev = nullptr;
      node->m_pElement = element;
    }
    return node;
  }

  Node* m_pkHead = nullptr;
  Node* m_pkTail = nullptr;
  std::uint32_t m_uiCount = 0;
};
