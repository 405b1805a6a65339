#pragma once
// The growable array behind every list of the toolkit: controls, children,
// attached dialogs, fonts, textures, elements and frame parts. It holds
// pointer-sized values (pointers, or handles and indexes) and owns only its
// storage, never the objects the entries point to. The first growth makes
// room for 16 entries, later ones double the capacity. An array declared
// with inline room keeps its first 16 entries inside itself and takes heap
// storage only when it grows beyond them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ui/toolkit/DUIResult.h"

template <class T, bool InlineFirstBlock = false>
class PointerArray {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*),
                "PointerArray holds pointer-sized plain values");
  static constexpr int kFirstBlock = 16;

 public:
  PointerArray() = default;
  ~PointerArray() { FreeStorage(); }
  PointerArray(const PointerArray&) = delete;
  PointerArray& operator=(const PointerArray&) = delete;

  // Forgets the storage without freeing it (initialisation of a fresh array).
  void Reset() {
    m_pData = nullptr;
    m_nSize = 0;
    m_nCapacity = 0;
  }

  int GetSize() const { return m_nSize; }
  int GetCapacity() const { return m_nCapacity; }

  // The entry at `index`; a default value (null) for an index outside
  // 0..size-1, which callers are not meant to pass.
  T GetAt(int index) const {
    if (index < 0 || index >= m_nSize) return T{};
    return m_pData[index];
  }

  DUIResult Add(const T& value) {
    if (m_nSize == std::numeric_limits<int>::max()) return kDUI_E_OUTOFMEMORY;
    DUIResult hr = SetCapacity(m_nSize + 1);
    if (hr != kDUI_OK) return hr;
    m_pData[m_nSize] = value;
    ++m_nSize;
    return kDUI_OK;
  }

  DUIResult SetAt(int index, const T& value) {
    if (index < 0 || index >= m_nSize) return kDUI_E_INVALIDARG;
    m_pData[index] = value;
    return kDUI_OK;
  }

  DUIResult RemoveAt(int index) {
    if (index < 0 || index >= m_nSize) return kDUI_E_INVALIDARG;
    for (int i = index; i + 1 < m_nSize; ++i) m_pData[i] = m_pData[i + 1];
    --m_nSize;
    return kDUI_OK;
  }

  // Reserves room for n entries; the count is unchanged, except that 0 frees
  // the storage and empties the array.
  DUIResult SetSize(int n) { return SetCapacity(n); }
  void RemoveAll() { SetSize(0); }

  DUIResult SetCapacity(int n) {
    if (n < 0) return kDUI_E_INVALIDARG;
    if (n == 0) {
      FreeStorage();
      Reset();
      return kDUI_OK;
    }
    if (m_pData != nullptr && m_nCapacity >= n) return kDUI_OK;
    std::int64_t grown =
        static_cast<std::int64_t>(m_nCapacity) + (m_nCapacity != 0 ? m_nCapacity : kFirstBlock);
    std::int64_t capacity = grown > n ? grown : n;
    if (capacity > std::numeric_limits<int>::max() ||
        static_cast<std::uint64_t>(capacity) > std::numeric_limits<std::size_t>::max() / sizeof(T))
      return kDUI_E_OUTOFMEMORY;
    if constexpr (InlineFirstBlock) {
      if (capacity <= kFirstBlock) {
        m_pData = m_Inline;
        m_nCapacity = static_cast<int>(capacity);
        return kDUI_OK;
      }
      if (m_pData == m_Inline) {
        void* block = std::malloc(static_cast<std::size_t>(capacity) * sizeof(T));
        if (block == nullptr) return kDUI_E_OUTOFMEMORY;
        std::memcpy(block, m_Inline, static_cast<std::size_t>(m_nSize) * sizeof(T));
        m_pData = static_cast<T*>(block);
        m_nCapacity = static_cast<int>(capacity);
        return kDUI_OK;
      }
    }
    void* block = std::realloc(m_pData, static_cast<std::size_t>(capacity) * sizeof(T));
    if (block == nullptr) return kDUI_E_OUTOFMEMORY;
    m_pData = static_cast<T*>(block);
    m_nCapacity = static_cast<int>(capacity);
    return kDUI_OK;
  }

  int IndexOf(const T& value) const {
    for (int i = 0; i < m_nSize; ++i)
      if (m_pData[i] == value) return i;
    return -1;
  }

 private:
  void FreeStorage() {
    if constexpr (InlineFirstBlock) {
      if (m_pData == m_Inline) return;
    }
    std::free(m_pData);
  }

  struct NoInlineBlock {};
  T* m_pData = nullptr;
  int m_nSize = 0;
  int m_nCapacity = 0;
  [[no_unique_address]] std::conditional_t<InlineFirstBlock, T[kFirstBlock], NoInlineBlock> m_Inline;
};
