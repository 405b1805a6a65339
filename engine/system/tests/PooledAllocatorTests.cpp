#include "engine/system/NiPooledAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

std::size_t BackingSize(const void* block) { return NiAlignedMallocAllocator::BlockSize(block); }

void* Allocate(NiPooledAllocator& allocator, std::size_t size, NiMemEventType event, std::uint32_t hint = 0,
               std::uint32_t alignment = NI_MEM_DEFAULT_ALIGNMENT) {
  return allocator.Allocate(size, alignment, hint, event, nullptr, -1, nullptr);
}

TEST(PooledAllocator, EveryBlockUpTo264IsServedByAPoolAndLargerOnesByTheBackingAllocator) {
  NiPooledAllocator allocator;
  for (std::size_t size = 1; size <= 265; ++size) {
    SCOPED_TRACE(size);
    NiFixedAllocator& pool = allocator.GetPool(size);
    const std::uint32_t chunksBefore = pool.GetChunkCount();
    // An object (its size is known at release): no header.
    void* object = Allocate(allocator, size, NI_MEM_OPER_NEW, NI_MEM_HINT_KNOWN_SIZE);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object) % NI_MEM_DEFAULT_ALIGNMENT, 0u);
    std::memset(object, 0xA5, size);
    if (size <= NiPooledAllocator::kMaxBlockSize) {
      EXPECT_GE(pool.GetBlockSize(), size);
      EXPECT_LT(pool.GetBlockSize() - size, NI_MEM_DEFAULT_ALIGNMENT);
      EXPECT_GE(pool.GetChunkCount(), std::max(chunksBefore, 1u));
    } else {
      EXPECT_EQ(BackingSize(object), size);
    }
    allocator.Deallocate(object, NI_MEM_OPER_DELETE, size);
  }
  EXPECT_EQ(NiPooledAllocator::kPoolCount, 33u);
  EXPECT_EQ(allocator.GetPool(256).GetBlockSize(), 256u);
  EXPECT_EQ(allocator.GetPool(264).GetBlockSize(), 264u);
  EXPECT_EQ(allocator.GetPool(1).GetBlockSize(), 8u);
}

TEST(PooledAllocator, RawBlocksCarryASizeHeaderAndAreReleasedWithoutASize) {
  NiPooledAllocator allocator;
  const std::size_t kHeader = NiPooledAllocator::kHeaderSize;
  // 248 bytes and the header fill the 256-byte pool exactly.
  std::size_t size = 256 - kHeader;
  std::uint32_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
  void* pooled = allocator.Allocate(size, alignment, 0, NI_MEM_MALLOC, nullptr, -1, nullptr);
  ASSERT_NE(pooled, nullptr);
  EXPECT_EQ(size, 256u);  // the allocator reports the size with the header
  auto* start = static_cast<unsigned char*>(pooled) - kHeader;
  EXPECT_EQ(start[0] | start[1] << 8 | start[2] << 16 | start[3] << 24, 256);
  EXPECT_GE(allocator.GetPool(256).GetChunkCount(), 1u);

  // A request of 256 bytes is pooled too: with its header it fills the
  // largest pool.
  std::size_t full = 256;
  void* largest = allocator.Allocate(full, alignment, 0, NI_MEM_MALLOC, nullptr, -1, nullptr);
  ASSERT_NE(largest, nullptr);
  EXPECT_EQ(full, 256u + kHeader);
  auto* largestStart = static_cast<unsigned char*>(largest) - kHeader;
  EXPECT_EQ(largestStart[0] | largestStart[1] << 8, static_cast<int>(256 + kHeader));
  EXPECT_GE(allocator.GetPool(256 + kHeader).GetChunkCount(), 1u);
  std::memset(largest, 2, 256);

  // One byte more goes to the backing allocator, still with the header.
  void* backed = Allocate(allocator, 257, NI_MEM_MALLOC);
  ASSERT_NE(backed, nullptr);
  EXPECT_EQ(BackingSize(static_cast<unsigned char*>(backed) - kHeader), 257u + kHeader);
  std::memset(backed, 1, 257);

  allocator.Deallocate(pooled, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  allocator.Deallocate(largest, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  allocator.Deallocate(backed, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
}

TEST(PooledAllocator, OtherAlignmentsAndAlignedRequestsGoToTheBackingAllocatorWithoutHeader) {
  NiPooledAllocator allocator;
  void* aligned16 = Allocate(allocator, 24, NI_MEM_MALLOC, 0, 16);
  ASSERT_NE(aligned16, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned16) % 16, 0u);
  EXPECT_EQ(BackingSize(aligned16), 24u);
  void* aligned = Allocate(allocator, 24, NI_MEM_ALIGNED_MALLOC);
  EXPECT_EQ(BackingSize(aligned), 24u);
  // Aligned releases may name any size: they still reach the backing side.
  allocator.Deallocate(aligned16, NI_MEM_ALIGNED_FREE, 0);
  allocator.Deallocate(aligned, NI_MEM_ALIGNED_FREE, 24);
}

TEST(PooledAllocator, ShrinkingAHeaderBlockKeepsItAndReportsTheOldSize) {
  NiPooledAllocator allocator;
  void* block = Allocate(allocator, 100, NI_MEM_MALLOC);
  std::memset(block, 7, 100);
  std::size_t size = 50;
  std::uint32_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
  void* same = allocator.Reallocate(block, size, alignment, 0, NI_MEM_REALLOC, NI_MEM_SIZE_UNKNOWN, nullptr,
                                    -1, nullptr);
  EXPECT_EQ(same, block);
  EXPECT_EQ(size, 100 + NiPooledAllocator::kHeaderSize);
  allocator.Deallocate(same, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
}

TEST(PooledAllocator, GrowingMovesTheContentBetweenPoolsAndTheBackingAllocator) {
  NiPooledAllocator allocator;
  void* block = Allocate(allocator, 10, NI_MEM_MALLOC);
  std::memcpy(block, "0123456789", 10);
  std::size_t written = 10;
  for (std::size_t size : {30u, 200u, 600u, 5000u, 120u}) {
    std::uint32_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
    std::size_t request = size;
    block = allocator.Reallocate(block, request, alignment, 0, NI_MEM_REALLOC, NI_MEM_SIZE_UNKNOWN, nullptr,
                                 -1, nullptr);
    ASSERT_NE(block, nullptr) << size;
    EXPECT_EQ(std::memcmp(block, "0123456789", 10), 0) << size;
    auto* bytes = static_cast<unsigned char*>(block);
    if (size > written) {
      std::memset(bytes + written, 0x5A, size - written);
      written = size;
    }
  }
  allocator.Deallocate(block, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
}

TEST(PooledAllocator, ReleasingNullDoesNothing) {
  NiPooledAllocator allocator;
  allocator.Deallocate(nullptr, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  allocator.Deallocate(nullptr, NI_MEM_OPER_DELETE, 16);
  EXPECT_EQ(allocator.GetPool(16).GetChunkCount(), 0u);
}

TEST(PooledAllocator, ThreadsShareThePoolsAndGiveEverythingBackWhenTheyEnd) {
  NiPooledAllocator allocator;
  std::atomic<bool> corrupt{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937 random(static_cast<unsigned>(t));
      std::vector<std::pair<unsigned char*, std::size_t>> live;
      for (int i = 0; i < 20000; ++i) {
        if (live.size() < 300 && (random() % 3 != 0 || live.empty())) {
          const std::size_t size = 1 + random() % 300;
          auto* block = static_cast<unsigned char*>(Allocate(allocator, size, NI_MEM_MALLOC));
          if (block == nullptr) {
            corrupt = true;
            continue;
          }
          std::memset(block, static_cast<int>(size & 0xFF), size);
          live.emplace_back(block, size);
        } else {
          const std::size_t pick = random() % live.size();
          auto [block, size] = live[pick];
          for (std::size_t b = 0; b < size; ++b) {
            if (block[b] != static_cast<unsigned char>(size & 0xFF)) corrupt = true;
          }
          allocator.Deallocate(block, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
          live[pick] = live.back();
          live.pop_back();
        }
      }
      for (auto [block, size] : live) allocator.Deallocate(block, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(corrupt);
  // The threads' caches went back when they ended; with the batches held
  // between threads released too, every block is back in its pool and each
  // pool keeps at most its spare chunk.
  allocator.ReleaseCachedBlocks();
  for (std::uint32_t i = 0; i < NiPooledAllocator::kPoolCount; ++i) {
    EXPECT_LE(allocator.GetPoolByIndex(i).GetChunkCount(), 1u) << i;
  }
}

TEST(PooledAllocator, AThreadOutlivingItsAllocatorMovesOnToTheNextOne) {
  auto first = std::make_unique<NiPooledAllocator>();
  auto second = std::make_unique<NiPooledAllocator>();
  std::atomic<int> stage{0};
  std::atomic<bool> ok{true};
  std::thread worker([&] {
    // Blocks of the first allocator stay in this thread's cache.
    void* block = Allocate(*first, 32, NI_MEM_OPER_NEW, NI_MEM_HINT_KNOWN_SIZE);
    first->Deallocate(block, NI_MEM_OPER_DELETE, 32);
    stage = 1;
    while (stage != 2) std::this_thread::yield();
    // The first allocator is gone; the cache must not hand its blocks out.
    void* fresh = Allocate(*second, 32, NI_MEM_OPER_NEW, NI_MEM_HINT_KNOWN_SIZE);
    if (fresh == nullptr) ok = false;
    std::memset(fresh, 1, 32);
    second->Deallocate(fresh, NI_MEM_OPER_DELETE, 32);
  });
  while (stage != 1) std::this_thread::yield();
  first.reset();
  stage = 2;
  worker.join();
  EXPECT_TRUE(ok);
  second->ReleaseCachedBlocks();
  EXPECT_LE(second->GetPool(32).GetChunkCount(), 1u);
}

TEST(PooledAllocator, TwoAllocatorsUsedInTurnOnOneThreadKeepTheirBlocksApart) {
  NiPooledAllocator a;
  NiPooledAllocator b;
  for (int i = 0; i < 100; ++i) {
    void* fromA = Allocate(a, 64, NI_MEM_MALLOC);
    void* fromB = Allocate(b, 64, NI_MEM_MALLOC);
    a.Deallocate(fromA, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
    b.Deallocate(fromB, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  }
  a.ReleaseCachedBlocks();
  b.ReleaseCachedBlocks();
  EXPECT_EQ(a.GetPool(72).GetChunkCount(), 1u);
  EXPECT_EQ(a.GetPool(72).GetEmptyChunkCount(), 1u);
  EXPECT_EQ(b.GetPool(72).GetEmptyChunkCount(), 1u);
}

}  // namespace
