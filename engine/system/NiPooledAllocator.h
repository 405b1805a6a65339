#pragma once
// The engine's default allocator. Small requests (at most 256 bytes with the
// default alignment, whether or not they carry a size header) come from
// fixed-size pools, everything else from the embedded backing allocator on
// the C runtime's heap.
//
// Blocks of raw and array requests carry a size header of
// NI_MEM_DEFAULT_ALIGNMENT bytes in front of what the caller receives (the
// block's total size, header included, little-endian); objects, whose size
// is given at release, and aligned blocks carry none. The pools have block
// sizes in steps of the default alignment (8, 16, ... 264: the largest holds
// a 256-byte request and its header), so that every block is aligned in the
// 32-bit and the 64-bit program alike; a block is served by the pool of the
// next step up. Whether a block is pooled is decided on its size with the
// header, at allocation and at release alike.
//
// Each thread keeps a cache of free blocks per pool in front of the pools'
// locks, filled and emptied in batches, so that small-object traffic from
// several threads does not queue on one lock. Batches a thread gives up are
// held whole, a few per pool, for the next thread that needs blocks of that
// size, so blocks pass between threads without their memory being touched.
#include <cstddef>
#include <cstdint>

#include "engine/system/NiAlignedMallocAllocator.h"
#include "engine/system/NiFixedAllocator.h"
#include "engine/system/NiMemAllocator.h"

class NiPooledAllocator : public NiMemAllocator {
 public:
  // The largest request served by a pool, header not counted.
  static constexpr std::size_t kMaxPooledSize = 256;
  static constexpr std::size_t kHeaderSize = NI_MEM_DEFAULT_ALIGNMENT;
  // The largest pooled block: the largest pooled request with its header.
  static constexpr std::size_t kMaxBlockSize = kMaxPooledSize + kHeaderSize;
  static constexpr std::uint32_t kPoolCount =
      static_cast<std::uint32_t>(kMaxBlockSize / NI_MEM_DEFAULT_ALIGNMENT);

  explicit NiPooledAllocator(std::uint32_t chunkSize = NiFixedAllocator::kChunkBudget);
  ~NiPooledAllocator() override;
  NiPooledAllocator(const NiPooledAllocator&) = delete;
  NiPooledAllocator& operator=(const NiPooledAllocator&) = delete;

  void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint, NiMemEventType event,
                 const char* file, int line, const char* function) override;
  void Deallocate(void* memory, NiMemEventType event, std::size_t size) override;
  void* Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                   NiMemEventType event, std::size_t currentSize, const char* file, int line,
                   const char* function) override;

  bool TrackAllocate(const void* memory, std::size_t size, std::uint32_t hint, NiMemEventType event,
                     const char* file, int line, const char* function) override;
  bool TrackDeallocate(const void* memory, NiMemEventType event) override;
  bool SetMarker(const char* markerType, const char* classifier, const char* text) override;
  void Initialize() override;
  // Also gives the cached blocks back to the pools (ReleaseCachedBlocks).
  void Shutdown() override;
  bool VerifyAddress(const void* memory) override;

  // Gives the calling thread's cached blocks back to the pools.
  void FlushThreadCache();
  // The same, and the batches held between threads; other threads' caches
  // are left as they are.
  void ReleaseCachedBlocks();

  // Used by the per-thread caches: a held batch of `count` blocks into
  // `blocks` (false when none is held), and a batch to hold (false when the
  // pool holds enough).
  bool TakeBatch(std::uint32_t index, void** blocks, std::uint32_t count);
  bool PutBatch(std::uint32_t index, void* const* blocks, std::uint32_t count);

  // The pool that serves blocks of `size` bytes (1 to kMaxBlockSize).
  NiFixedAllocator& GetPool(std::size_t size);
  NiAlignedMallocAllocator& GetBackingAllocator() { return m_kBacking; }
  std::uint32_t GetChunkSize() const { return m_uiChunkSize; }

  // Used by the per-thread caches.
  std::uint64_t GetSerial() const { return m_ulSerial; }
  NiFixedAllocator& GetPoolByIndex(std::uint32_t index) { return m_akPools[index]; }

 private:
  static std::uint32_t PoolIndex(std::size_t size) {
    return static_cast<std::uint32_t>((size - 1) / NI_MEM_DEFAULT_ALIGNMENT);
  }
  // The fast paths, kept inside Allocate and Deallocate.
  inline void* PoolAllocate(std::size_t size);
  inline void PoolDeallocate(void* block, std::size_t size);

  static constexpr std::uint32_t kHeldBatches = 8;
  struct HeldBatches {
    platform::CriticalSection m_kLock;
    void** m_ppvSlots = nullptr;  // kHeldBatches batches, made on first use
    std::uint32_t m_uiBatches = 0;
  };

  NiAlignedMallocAllocator m_kBacking;
  NiFixedAllocator m_akPools[kPoolCount];
  HeldBatches m_akHeld[kPoolCount];
  std::uint32_t m_uiChunkSize;
  std::uint64_t m_ulSerial;
};
