#pragma once
// One stream's share of a block: where the stream's data begins, the byte
// offset of the block's first element in it, how many elements the block
// covers in this stream and how large one element is. A kernel touches the
// `m_uiCount` elements from `m_pvData + m_uiOffset` on and nothing else.
#include <cstdint>

struct NiFloodgateRange {
  void* m_pvData = nullptr;
  std::uint32_t m_uiOffset = 0;
  std::uint32_t m_uiCount = 0;
  std::uint32_t m_uiElementSize = 0;

  // The block's first element in this stream, null without data.
  template <typename T>
  T* GetFirst() const {
    if (m_pvData == nullptr) return nullptr;
    return reinterpret_cast<T*>(static_cast<unsigned char*>(m_pvData) + m_uiOffset);
  }
};
