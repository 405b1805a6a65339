#pragma once
// A growable array of plain values (pointers, numbers) in engine memory.
// Slots are kept by index: the size is the high-water mark (one past the
// last slot in use), and removing an element leaves a zero slot in place,
// so the count of non-zero elements may be below the size. The array grows
// by its grow step, or doubles when the step is 0.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/system/NiMemObject.h"

template <typename T>
class NiTPrimitiveArray {
  static_assert(std::is_trivially_copyable_v<T>, "plain values only");

 public:
  explicit NiTPrimitiveArray(std::uint32_t growStep = 1) : m_uiGrowStep(growStep) {}
  ~NiTPrimitiveArray() { NiRawFree(m_pBase); }
  NiTPrimitiveArray(const NiTPrimitiveArray&) = delete;
  NiTPrimitiveArray& operator=(const NiTPrimitiveArray&) = delete;

  std::uint32_t GetSize() const { return m_uiSize; }
  std::uint32_t GetCapacity() const { return m_uiCapacity; }
  // Slots holding a non-zero value.
  std::uint32_t GetCount() const { return m_uiCount; }
  void SetGrowStep(std::uint32_t step) { m_uiGrowStep = step; }

  T GetAt(std::uint32_t index) const { return index < m_uiSize ? m_pBase[index] : T{}; }
  T& operator[](std::uint32_t index) { return m_pBase[index]; }
  const T& operator[](std::uint32_t index) const { return m_pBase[index]; }
  T* GetBase() { return m_pBase; }
  const T* GetBase() const { return m_pBase; }

  // Appends at the size; the index, or -1 when no memory could be had.
  std::int32_t Add(T value) {
    if (m_uiSize == m_uiCapacity && !Grow(m_uiSize + 1)) return -1;
    m_pBase[m_uiSize] = value;
    if (!IsZero(value)) ++m_uiCount;
    return static_cast<std::int32_t>(m_uiSize++);
  }

  // Puts the value into the first zero slot, else appends it.
  std::int32_t AddFirstEmpty(T value) {
    for (std::uint32_t i = 0; i < m_uiSize; ++i) {
      if (IsZero(m_pBase[i])) {
        m_pBase[i] = value;
        if (!IsZero(value)) ++m_uiCount;
        return static_cast<std::int32_t>(i);
      }
    }
    return Add(value);
  }

  // Stores the value at `index`, growing the array to take it; false when
  // no memory could be had.
  bool SetAt(std::uint32_t index, T value) {
    if (index >= m_uiCapacity && !Grow(index + 1)) return false;
    if (index >= m_uiSize) {
      std::memset(static_cast<void*>(m_pBase + m_uiSize), 0, (index + 1 - m_uiSize) * sizeof(T));
      m_uiSize = index + 1;
    }
    if (!IsZero(m_pBase[index])) --m_uiCount;
    m_pBase[index] = value;
    if (!IsZero(value)) ++m_uiCount;
    return true;
  }

  // Clears the slot and returns what it held; the size drops by one when it
  // was the last slot.
  T RemoveAt(std::uint32_t index) {
    if (index >= m_uiSize) return T{};
    T old = m_pBase[index];
    if (!IsZero(old)) --m_uiCount;
    m_pBase[index] = T{};
    if (index + 1 == m_uiSize) --m_uiSize;
    return old;
  }

  // Empties the array and frees its memory.
  void RemoveAll() {
    NiRawFree(m_pBase);
    m_pBase = nullptr;
    m_uiSize = m_uiCapacity = m_uiCount = 0;
  }
  // Empties the array and keeps its memory.
  void Clear() {
    m_uiSize = 0;
    m_uiCount = 0;
  }

  // Makes room for `capacity` slots (never below the size); false when no
  // memory could be had.
  bool Reserve(std::uint32_t capacity) {
    if (capacity <= m_uiCapacity) return true;
    return Realloc(capacity);
  }
  // Sets the capacity to exactly `capacity` (not below the size).
  bool Realloc(std::uint32_t capacity) {
    if (capacity < m_uiSize) capacity = m_uiSize;
    if (capacity == m_uiCapacity) return true;
    if (capacity == 0) {
      RemoveAll();
      return true;
    }
    T* base = static_cast<T*>(NiRawRealloc(m_pBase, static_cast<std::size_t>(capacity) * sizeof(T)));
    if (base == nullptr) return false;
    m_pBase = base;
    m_uiCapacity = capacity;
    return true;
  }

 private:
  static bool IsZero(const T& value) { return value == T{}; }

  bool Grow(std::uint32_t needed) {
    std::uint64_t capacity = static_cast<std::uint64_t>(m_uiCapacity) +
                             (m_uiGrowStep != 0 ? m_uiGrowStep : (m_uiCapacity != 0 ? m_uiCapacity : 1));
    if (capacity < needed) capacity = needed;
    if (capacity > 0xFFFFFFFFull / sizeof(T)) return false;
    return Realloc(static_cast<std::uint32_t>(capacity));
  }

  T* m_pBase = nullptr;
  std::uint32_t m_uiCapacity = 0;
  std::uint32_t m_uiSize = 0;
  std::uint32_t m_uiCount = 0;
  std::uint32_t m_uiGrowStep;
};
