#pragma once
// A map from pointers to 32-bit indexes for large sets (the objects and
// strings of a scene file being saved): open addressing in one engine block,
// grown by doubling, so that a lookup touches one or two cache lines.
#include <cstdint>
#include <cstring>

#include "engine/system/NiMemObject.h"

class NiPointerIndexMap {
 public:
  NiPointerIndexMap() = default;
  ~NiPointerIndexMap() { NiRawFree(m_pkSlots); }
  NiPointerIndexMap(const NiPointerIndexMap&) = delete;
  NiPointerIndexMap& operator=(const NiPointerIndexMap&) = delete;

  bool GetAt(const void* key, std::uint32_t& index) const {
    if (m_uiCount == 0 || key == nullptr) return false;
    for (std::uint32_t slot = Hash(key) & m_uiMask;; slot = (slot + 1) & m_uiMask) {
      if (m_pkSlots[slot].m_pvKey == key) {
        index = m_pkSlots[slot].m_uiIndex;
        return true;
      }
      if (m_pkSlots[slot].m_pvKey == nullptr) return false;
    }
  }

  // Adds or replaces; false for a null key or when no memory could be had.
  bool SetAt(const void* key, std::uint32_t index) {
    if (key == nullptr) return false;
    if ((m_uiCount + 1) * 2 > m_uiCapacity && !Grow()) return false;
    std::uint32_t slot = Hash(key) & m_uiMask;
    while (m_pkSlots[slot].m_pvKey != nullptr && m_pkSlots[slot].m_pvKey != key) {
      slot = (slot + 1) & m_uiMask;
    }
    if (m_pkSlots[slot].m_pvKey == nullptr) ++m_uiCount;
    m_pkSlots[slot].m_pvKey = key;
    m_pkSlots[slot].m_uiIndex = index;
    return true;
  }

  void RemoveAll() {
    NiRawFree(m_pkSlots);
    m_pkSlots = nullptr;
    m_uiCapacity = 0;
    m_uiMask = 0;
    m_uiCount = 0;
  }

  std::uint32_t GetCount() const { return m_uiCount; }

 private:
  struct Slot {
    const void* m_pvKey;
    std::uint32_t m_uiIndex;
  };

  static std::uint32_t Hash(const void* key) {
    std::uint64_t value = reinterpret_cast<std::uintptr_t>(key);
    value ^= value >> 29;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 32;
    return static_cast<std::uint32_t>(value);
  }

  bool Grow() {
    const std::uint32_t capacity = m_uiCapacity != 0 ? m_uiCapacity * 2 : 64;
    if (capacity < m_uiCapacity) return false;
    auto* slots = static_cast<Slot*>(NiRawAlloc(sizeof(Slot) * static_cast<std::size_t>(capacity)));
    if (slots == nullptr) return false;
    std::memset(static_cast<void*>(slots), 0, sizeof(Slot) * static_cast<std::size_t>(capacity));
    const std::uint32_t mask = capacity - 1;
    for (std::uint32_t i = 0; i < m_uiCapacity; ++i) {
      if (m_pkSlots[i].m_pvKey == nullptr) continue;
      std::uint32_t slot = Hash(m_pkSlots[i].m_pvKey) & mask;
      while (slots[slot].m_pvKey != nullptr) slot = (slot + 1) & mask;
      slots[slot] = m_pkSlots[i];
    }
    NiRawFree(m_pkSlots);
    m_pkSlots = slots;
    m_uiCapacity = capacity;
    m_uiMask = mask;
    return true;
  }

  Slot* m_pkSlots = nullptr;
  std::uint32_t m_uiCapacity = 0;
  std::uint32_t m_uiMask = 0;
  std::uint32_t m_uiCount = 0;
};
