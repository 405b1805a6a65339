#pragma once
// The free list of map entries shared by every pointer map. Entries that a
// map lets go are kept for the next map; the main library empties the list
// when it shuts down.
#include <cstdint>

class NiPointerMapNodePool {
 public:
  struct Node {
    Node* m_pkNext;
    const void* m_pvKey;
    std::uintptr_t m_uiValue;
  };

  // An entry from the free list or a new one; null when none can be had.
  static Node* Get();
  static void Put(Node* node);
  // Frees every entry on the free list.
  static void Empty();
  static std::uint32_t GetFreeCount();
};
