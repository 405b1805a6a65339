#pragma once
// A map keyed by pointers: a fixed number of buckets chosen at construction,
// each a chain of entries; a key's bucket is its address modulo the bucket
// count. Entries come from the shared free list of NiPointerMapNodePool.
// Values are small plain values (pointers, flags, indexes).
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointerMapNodePool.h"

template <typename TKey, typename TValue>
class NiTPointerMap {
  static_assert(std::is_pointer_v<TKey>, "keys are pointers");
  static_assert(std::is_trivially_copyable_v<TValue> && sizeof(TValue) <= sizeof(std::uintptr_t),
                "values fit an entry's value word");
  using Node = NiPointerMapNodePool::Node;

 public:
  explicit NiTPointerMap(std::uint32_t buckets = 37) : m_uiBuckets(buckets != 0 ? buckets : 1) {
    m_ppkBuckets = static_cast<Node**>(NiRawAlloc(sizeof(Node*) * m_uiBuckets));
    if (m_ppkBuckets != nullptr) std::memset(m_ppkBuckets, 0, sizeof(Node*) * m_uiBuckets);
  }
  ~NiTPointerMap() {
    RemoveAll();
    NiRawFree(m_ppkBuckets);
  }
  NiTPointerMap(const NiTPointerMap&) = delete;
  NiTPointerMap& operator=(const NiTPointerMap&) = delete;

  bool GetAt(TKey key, TValue& value) const {
    if (m_ppkBuckets == nullptr) return false;
    for (Node* node = m_ppkBuckets[Bucket(key)]; node != nullptr; node = node->m_pkNext) {
      if (node->m_pvKey == static_cast<const void*>(key)) {
        std::memcpy(&value, &node->m_uiValue, sizeof(TValue));
        return true;
      }
    }
    return false;
  }

  // An existing key gets the new value; a new entry goes to the front of
  // its chain. False when no entry could be had.
  bool SetAt(TKey key, TValue value) {
    if (m_ppkBuckets == nullptr) return false;
    Node*& head = m_ppkBuckets[Bucket(key)];
    for (Node* node = head; node != nullptr; node = node->m_pkNext) {
      if (node->m_pvKey == static_cast<const void*>(key)) {
        Store(node, value);
        return true;
      }
    }
    Node* node = NiPointerMapNodePool::Get();
    if (node == nullptr) return false;
    node->m_pvKey = key;
    Store(node, value);
    node->m_pkNext = head;
    head = node;
    ++m_uiCount;
    return true;
  }

  bool RemoveAt(TKey key) {
    if (m_ppkBuckets == nullptr) return false;
    for (Node** link = &m_ppkBuckets[Bucket(key)]; *link != nullptr; link = &(*link)->m_pkNext) {
      if ((*link)->m_pvKey == static_cast<const void*>(key)) {
        Node* node = *link;
        *link = node->m_pkNext;
        NiPointerMapNodePool::Put(node);
        --m_uiCount;
        return true;
      }
    }
    return false;
  }

  void RemoveAll() {
    if (m_ppkBuckets == nullptr) return;
    for (std::uint32_t i = 0; i < m_uiBuckets; ++i) {
      Node* node = m_ppkBuckets[i];
      while (node != nullptr) {
        Node* next = node->m_pkNext;
        NiPointerMapNodePool::Put(node);
        node = next;
      }
      m_ppkBuckets[i] = nullptr;
    }
    m_uiCount = 0;
  }

  std::uint32_t GetCount() const { return m_uiCount; }
  std::uint32_t GetBucketCount() const { return m_uiBuckets; }

  // Calls visit(key, value) for every entry.
  template <typename Visit>
  void ForEach(Visit visit) const {
    if (m_ppkBuckets == nullptr) return;
    for (std::uint32_t i = 0; i < m_uiBuckets; ++i) {
      for (Node* node = m_ppkBuckets[i]; node != nullptr; node = node->m_pkNext) {
        TValue value;
        std::memcpy(&value, &node->m_uiValue, sizeof(TValue));
        visit(static_cast<TKey>(const_cast<void*>(node->m_pvKey)), value);
      }
    }
  }

 private:
  std::uint32_t Bucket(TKey key) const {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key) % m_uiBuckets);
  }
  static void Store(Node* node, const TValue& value) {
    node->m_uiValue = 0;
    std::memcpy(&node->m_uiValue, &value, sizeof(TValue));
  }

  Node** m_ppkBuckets = nullptr;
  std::uint32_t m_uiBuckets;
  std::uint32_t m_uiCount = 0;
};
