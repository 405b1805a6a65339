#pragma once
// A growable array of value records (strings, smart pointers, small
// structures) in engine memory. Every slot up to the capacity holds a
// value; the size is the high-water mark (one past the last slot set) and
// the count is the number of slots that differ from a default record. The
// array grows by its grow step, or doubles when the step is 0.
#include <cstdint>
#include <new>
#include <utility>

#include "engine/system/NiMemObject.h"

template <typename T>
class NiTValueArray {
 public:
  explicit NiTValueArray(std::uint32_t growStep = 1) : m_uiGrowStep(growStep) {}
  ~NiTValueArray() { Destroy(); }
  NiTValueArray(const NiTValueArray&) = delete;
  NiTValueArray& operator=(const NiTValueArray&) = delete;

  std::uint32_t GetSize() const { return m_uiSize; }
  std::uint32_t GetCapacity() const { return m_uiCapacity; }
  // Slots that differ from a default record.
  std::uint32_t GetCount() const { return m_uiCount; }
  std::uint32_t GetGrowStep() const { return m_uiGrowStep; }
  void SetGrowStep(std::uint32_t step) { m_uiGrowStep = step; }

  // The record at `index`; a default record outside the capacity.
  const T& GetAt(std::uint32_t index) const {
    static const T kDefault{};
    return index < m_uiCapacity ? m_pBase[index] : kDefault;
  }

  // Stores the record, growing the array to take it; false when no memory
  // could be had.
  bool SetAt(std::uint32_t index, const T& value) {
    if (index >= m_uiCapacity && !Grow(index + 1)) return false;
    if (index >= m_uiSize) m_uiSize = index + 1;
    if (!IsDefault(m_pBase[index])) --m_uiCount;
    m_pBase[index] = value;
    if (!IsDefault(m_pBase[index])) ++m_uiCount;
    return true;
  }
  // Appends at the size; the index, or -1 when no memory could be had.
  std::int32_t Add(const T& value) {
    const std::uint32_t index = m_uiSize;
    return SetAt(index, value) ? static_cast<std::int32_t>(index) : -1;
  }
  // Removes the record at `index`, moving the later ones down by one.
  void RemoveAtAndShift(std::uint32_t index) {
    if (index >= m_uiSize) return;
    if (!IsDefault(m_pBase[index])) --m_uiCount;
    for (std::uint32_t i = index; i + 1 < m_uiSize; ++i) m_pBase[i] = std::move(m_pBase[i + 1]);
    m_pBase[m_uiSize - 1] = T{};
    --m_uiSize;
  }
  // Sets every slot to the default record and the size and count to 0;
  // the memory stays.
  void RemoveAll() {
    for (std::uint32_t i = 0; i < m_uiSize; ++i) m_pBase[i] = T{};
    m_uiSize = 0;
    m_uiCount = 0;
  }

  // Gives the array exactly `capacity` slots: records past it are dropped,
  // the size and count follow. False when no memory could be had.
  bool SetCapacity(std::uint32_t capacity) {
    if (capacity == m_uiCapacity) return true;
    if (capacity == 0) {
      Destroy();
      return true;
    }
    if (capacity > kMaxCapacity) return false;
    T* base = static_cast<T*>(NiRawAlloc(sizeof(T) * static_cast<std::size_t>(capacity)));
    if (base == nullptr) return false;
    const std::uint32_t keep = m_uiSize < capacity ? m_uiSize : capacity;
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < capacity; ++i) {
      if (i < keep) {
        new (base + i) T(std::move(m_pBase[i]));
        if (!IsDefault(base[i])) ++count;
      } else {
        new (base + i) T();
      }
    }
    Destroy();
    m_pBase = base;
    m_uiCapacity = capacity;
    m_uiSize = keep;
    m_uiCount = count;
    return true;
  }
  // Makes room for `capacity` slots without dropping any.
  bool Reserve(std::uint32_t capacity) { return capacity <= m_uiCapacity || SetCapacity(capacity); }

  // Replaces the contents with a copy of another array's records.
  bool CopyFrom(const NiTValueArray& other) {
    if (&other == this) return true;
    RemoveAll();
    if (!Reserve(other.m_uiSize)) return false;
    for (std::uint32_t i = 0; i < other.m_uiSize; ++i) SetAt(i, other.m_pBase[i]);
    return true;
  }

  static constexpr std::uint32_t kMaxCapacity = 0x7FFFFFFFu / (sizeof(T) < 1 ? 1 : sizeof(T));

 private:
  static bool IsDefault(const T& value) { return value == T{}; }

  bool Grow(std::uint32_t needed) {
    std::uint64_t capacity = static_cast<std::uint64_t>(m_uiCapacity) +
                             (m_uiGrowStep != 0 ? m_uiGrowStep : (m_uiCapacity != 0 ? m_uiCapacity : 1));
    if (capacity < needed) capacity = needed;
    if (capacity > kMaxCapacity) capacity = kMaxCapacity;
    if (capacity < needed) return false;
    return SetCapacity(static_cast<std::uint32_t>(capacity));
  }

  void Destroy() {
    for (std::uint32_t i = 0; i < m_uiCapacity; ++i) m_pBase[i].~T();
    NiRawFree(m_pBase);
    m_pBase = nullptr;
    m_uiCapacity = m_uiSize = m_uiCount = 0;
  }

  T* m_pBase = nullptr;
  std::uint32_t m_uiCapacity = 0;
  std::uint32_t m_uiSize = 0;
  std::uint32_t m_uiCount = 0;
  std::uint32_t m_uiGrowStep;
};
