#pragma once
// A growable first-in first-out ring of plain values (workflow or job
// pointers) in engine memory. The read index is -1 while the ring is empty;
// a push into a full ring doubles its capacity, keeping the order. Not
// locked: its owner guards it.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/system/NiMemObject.h"

template <typename T>
class NiTFloodgateRing {
  static_assert(std::is_trivially_copyable_v<T>, "plain values only");

 public:
  explicit NiTFloodgateRing(std::uint32_t capacity = 0) { Reserve(capacity); }
  ~NiTFloodgateRing() { NiRawFree(m_pBase); }
  NiTFloodgateRing(const NiTFloodgateRing&) = delete;
  NiTFloodgateRing& operator=(const NiTFloodgateRing&) = delete;

  bool IsEmpty() const { return m_iRead < 0; }
  std::uint32_t GetCount() const { return m_uiCount; }
  std::uint32_t GetCapacity() const { return m_uiCapacity; }

  // Appends at the back; false (the ring unchanged) when no memory could be
  // had to grow.
  bool Push(T value) {
    if (m_uiCount == m_uiCapacity && !Reserve(m_uiCapacity == 0 ? 1 : m_uiCapacity * 2)) {
      return false;
    }
    m_pBase[m_uiWrite] = value;
    if (m_iRead < 0) m_iRead = static_cast<std::int32_t>(m_uiWrite);
    m_uiWrite = (m_uiWrite + 1) % m_uiCapacity;
    ++m_uiCount;
    return true;
  }

  // Takes the front value; false when the ring is empty.
  bool Pop(T& value) {
    if (m_iRead < 0) return false;
    value = m_pBase[m_iRead];
    --m_uiCount;
    if (m_uiCount == 0) {
      m_iRead = -1;
      m_uiWrite = 0;
    } else {
      m_iRead = static_cast<std::int32_t>((static_cast<std::uint32_t>(m_iRead) + 1) % m_uiCapacity);
    }
    return true;
  }

  // Makes room for `capacity` values (never shrinks); false when no memory
  // could be had.
  bool Reserve(std::uint32_t capacity) {
    if (capacity <= m_uiCapacity) return true;
    if (capacity > 0x7FFFFFFFu / sizeof(T)) return false;
    T* base = static_cast<T*>(NiRawAlloc(static_cast<std::size_t>(capacity) * sizeof(T)));
    if (base == nullptr) return false;
    // The values move to the front of the new storage in ring order.
    for (std::uint32_t i = 0; i < m_uiCount; ++i) {
      base[i] = m_pBase[(static_cast<std::uint32_t>(m_iRead) + i) % m_uiCapacity];
    }
    NiRawFree(m_pBase);
    m_pBase = base;
    m_uiCapacity = capacity;
    m_iRead = m_uiCount == 0 ? -1 : 0;
    m_uiWrite = m_uiCount % capacity;
    return true;
  }

 private:
  T* m_pBase = nullptr;
  std::uint32_t m_uiCapacity = 0;
  std::int32_t m_iRead = -1;
  std::uint32_t m_uiWrite = 0;
  std::uint32_t m_uiCount = 0;
};
