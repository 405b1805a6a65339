#pragma once
// A pool of task-system objects of one kind. Objects are built in blocks
// and handed out from a free array under the pool's lock; a released object
// goes back to the free array, keeping whatever memory it holds, so a warm
// pool allocates nothing. When the free array is empty a new block of
// growth-size objects is built and the growth size doubles. Blocks stay in a
// chain until the pool is destroyed, which destroys every object built,
// handed out or not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/floodgate/NiFloodgateAlignedObject.h"
#include "engine/floodgate/NiFloodgateLock.h"
#include "engine/floodgate/NiFloodgateScopedLock.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiTPrimitiveArray.h"

template <typename T>
class NiTFloodgatePool : public NiFloodgateAlignedObject {
 public:
  // Growth stops doubling here so that a block's size stays reasonable.
  static constexpr std::uint32_t kMaxGrowth = 1u << 16;

  explicit NiTFloodgatePool(std::uint32_t growth) : m_uiFirstGrowth(growth == 0 ? 1 : growth) {
    m_uiGrowth = m_uiFirstGrowth;
    m_kFree.SetGrowStep(0);
  }

  ~NiTFloodgatePool() {
    while (m_pkBlocks != nullptr) {
      Block* block = m_pkBlocks;
      m_pkBlocks = block->m_pkNext;
      T* objects = Objects(block);
      for (std::uint32_t i = 0; i < block->m_uiCount; ++i) objects[i].~T();
      block->~Block();
      NiAlignedFree(block);
    }
  }

  NiTFloodgatePool(const NiTFloodgatePool&) = delete;
  NiTFloodgatePool& operator=(const NiTFloodgatePool&) = delete;

  // A free object, or null when no memory could be had for a new block.
  T* Acquire() {
    NiFloodgateScopedLock lock(m_kLock);
    if (m_kFree.GetSize() == 0 && !Grow()) return nullptr;
    return m_kFree.RemoveAt(m_kFree.GetSize() - 1);
  }

  // Gives an object of this pool back.
  void Release(T* object) {
    if (object == nullptr) return;
    NiFloodgateScopedLock lock(m_kLock);
    // Room for every object built was reserved when its block was made.
    m_kFree.Add(object);
  }

  std::uint32_t GetCreatedCount() {
    NiFloodgateScopedLock lock(m_kLock);
    return m_uiCreated;
  }
  std::uint32_t GetFreeCount() {
    NiFloodgateScopedLock lock(m_kLock);
    return m_kFree.GetSize();
  }
  std::uint32_t GetGrowthSize() {
    NiFloodgateScopedLock lock(m_kLock);
    return m_uiGrowth;
  }
  std::uint32_t GetFirstGrowthSize() const { return m_uiFirstGrowth; }

 private:
  struct Block {
    Block* m_pkNext;
    std::uint32_t m_uiCount;
  };
  static constexpr std::size_t kAlign = std::max<std::size_t>(alignof(T), kAlignment);
  static constexpr std::size_t kHeader = (sizeof(Block) + kAlign - 1) / kAlign * kAlign;

  static T* Objects(Block* block) {
    return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(block) + kHeader);
  }

  bool Grow() {
    const std::uint32_t count = m_uiGrowth;
    if (!m_kFree.Reserve(m_uiCreated + count)) return false;
    void* memory = NiAlignedAlloc(kHeader + sizeof(T) * static_cast<std::size_t>(count),
                                  static_cast<std::uint32_t>(kAlign));
    if (memory == nullptr) return false;
    Block* block = new (memory) Block{m_pkBlocks, 0};
    m_pkBlocks = block;
    T* objects = Objects(block);
    for (std::uint32_t i = 0; i < count; ++i) {
      new (static_cast<void*>(objects + i)) T();
      ++block->m_uiCount;
      m_kFree.Add(objects + i);
    }
    m_uiCreated += count;
    m_uiGrowth = std::min(count * 2, kMaxGrowth);
    return true;
  }

  NiFloodgateLock m_kLock;
  NiTPrimitiveArray<T*> m_kFree;
  Block* m_pkBlocks = nullptr;
  std::uint32_t m_uiFirstGrowth;
  std::uint32_t m_uiGrowth;
  std::uint32_t m_uiCreated = 0;
};
