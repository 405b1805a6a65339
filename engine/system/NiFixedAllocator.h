#pragma once
// A pool of equal blocks. Blocks come from chunks of at most 255 blocks taken
// from a parent allocator; allocation is constant time while the current
// chunk has room, and a release searches outwards from the chunk of the last
// release. One completely free chunk is kept in reserve so that a chunk that
// empties and fills repeatedly is not given back and taken again each time.
// Allocation and release hold the pool's own lock.
#include <cstddef>
#include <cstdint>

#include "engine/system/NiMemAllocator.h"
#include "platform/Sync.h"

class NiFixedAllocator {
 public:
  // Default chunk memory budget: a chunk holds min(255, budget / block size)
  // blocks.
  static constexpr std::uint32_t kChunkBudget = 25600;

  NiFixedAllocator() = default;
  ~NiFixedAllocator();
  NiFixedAllocator(const NiFixedAllocator&) = delete;
  NiFixedAllocator& operator=(const NiFixedAllocator&) = delete;

  // Must come before use. Block sizes of 0 or above the budget are refused
  // (the pool then hands out nothing).
  void Init(NiMemAllocator* parent, std::uint32_t blockSize, std::uint32_t chunkBudget = kChunkBudget);

  // One block, or null when the parent cannot supply a chunk.
  void* Allocate();
  // Gives back a block this pool handed out; a block of another pool is
  // ignored.
  void Deallocate(void* block);

  // The same for several blocks under one lock: AllocateBatch fills `blocks`
  // and returns how many it obtained.
  std::uint32_t AllocateBatch(void** blocks, std::uint32_t count);
  void DeallocateBatch(void* const* blocks, std::uint32_t count);

  std::uint32_t GetBlockSize() const { return m_uiBlockSize; }
  std::uint32_t GetBlocksPerChunk() const { return m_ucBlocksPerChunk; }
  // Diagnostics.
  std::uint32_t GetChunkCount();
  std::uint32_t GetEmptyChunkCount();
  // Table position of the chunk a release searches from first; -1 for none.
  int GetReleaseChunkIndex();

 private:
  struct Chunk {
    std::uint8_t* m_pucData;
    std::uint8_t m_ucFirstFree;
    std::uint8_t m_ucFreeCount;
    NiMemAllocator* m_pkParent;
  };

  bool InitChunk(Chunk& chunk);
  bool Reserve(std::uint32_t count);
  bool ChunkHolds(const Chunk& chunk, const std::uint8_t* block) const;
  Chunk* FindChunk(const std::uint8_t* block);
  void* AllocateLocked();
  void DeallocateLocked(void* block);

  NiMemAllocator* m_pkParent = nullptr;
  std::uint32_t m_uiBlockSize = 0;
  std::uint8_t m_ucBlocksPerChunk = 0;
  Chunk* m_pkChunks = nullptr;
  std::uint32_t m_uiChunkCount = 0;
  std::uint32_t m_uiChunkCapacity = 0;
  Chunk* m_pkAllocChunk = nullptr;
  Chunk* m_pkReleaseChunk = nullptr;
  Chunk* m_pkEmptyChunk = nullptr;
  platform::CriticalSection m_kLock;
};
