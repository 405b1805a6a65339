#include "engine/system/NiFixedAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "RecordingAllocator.h"

namespace enginetest {
namespace {

// A parent that counts the chunk memory it has handed out and can refuse.
class ChunkParent : public RecordingAllocator {
 public:
  void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint, NiMemEventType event,
                 const char* file, int line, const char* function) override {
    if (refuse) return nullptr;
    void* memory = RecordingAllocator::Allocate(size, alignment, hint, event, file, line, function);
    if (memory != nullptr) ++liveChunks;
    return memory;
  }
  void Deallocate(void* memory, NiMemEventType event, std::size_t size) override {
    if (memory != table) --liveChunks;
    RecordingAllocator::Deallocate(memory, event, size);
  }
  void* Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                   NiMemEventType event, std::size_t currentSize, const char* file, int line,
                   const char* function) override {
    if (refuseTable) return nullptr;
    table = RecordingAllocator::Reallocate(memory, size, alignment, hint, event, currentSize, file, line,
                                           function);
    return table;
  }

  int liveChunks = 0;
  bool refuse = false;
  bool refuseTable = false;
  void* table = nullptr;
};

TEST(FixedAllocator, BlocksPerChunkComeFromTheBudgetCappedAt255) {
  struct Case {
    std::uint32_t blockSize;
    std::uint32_t blocks;
  };
  const Case cases[] = {{100, 255}, {256, 100}, {8, 255}, {25600, 1}, {25601, 0}, {0, 0}};
  ChunkParent parent;
  for (const Case& c : cases) {
    NiFixedAllocator pool;
    pool.Init(&parent, c.blockSize);
    EXPECT_EQ(pool.GetBlocksPerChunk(), c.blocks) << c.blockSize;
  }
}

TEST(FixedAllocator, ChunksComeFromTheParentAsAlignedBlocksWithTheAllocatorHint) {
  ChunkParent parent;
  {
    NiFixedAllocator pool;
    pool.Init(&parent, 64);
    void* block = pool.Allocate();
    ASSERT_NE(block, nullptr);
    auto calls = parent.Take();
    auto chunk = std::find_if(calls.begin(), calls.end(),
                              [](const AllocatorCall& call) { return call.kind == AllocatorCall::ALLOCATE; });
    ASSERT_NE(chunk, calls.end());
    EXPECT_EQ(chunk->event, NI_MEM_ALIGNED_MALLOC);
    EXPECT_EQ(chunk->size, 255u * 64u);
    EXPECT_EQ(chunk->hint, NI_MEM_HINT_ALLOCATOR_OWN);
    auto table = std::find_if(calls.begin(), calls.end(), [](const AllocatorCall& call) {
      return call.kind == AllocatorCall::REALLOCATE;
    });
    ASSERT_NE(table, calls.end());
    EXPECT_EQ(table->event, NI_MEM_ALIGNED_REALLOC);
    EXPECT_EQ(table->hint, NI_MEM_HINT_ALLOCATOR_OWN);
    pool.Deallocate(block);
    parent.Clear();
  }
  // Destruction gives the chunk and the table back as aligned blocks.
  auto calls = parent.Take();
  ASSERT_EQ(calls.size(), 2u);
  for (const AllocatorCall& call : calls) EXPECT_EQ(call.event, NI_MEM_ALIGNED_FREE);
  EXPECT_EQ(parent.liveChunks, 0);
}

TEST(FixedAllocator, HandsOutDistinctAlignedBlocksThatKeepTheirContent) {
  ChunkParent parent;
  NiFixedAllocator pool;
  pool.Init(&parent, 24);
  std::vector<unsigned char*> blocks;
  for (int i = 0; i < 1000; ++i) {
    auto* block = static_cast<unsigned char*>(pool.Allocate());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % NI_MEM_DEFAULT_ALIGNMENT, 0u);
    std::memset(block, i & 0xFF, 24);
    blocks.push_back(block);
  }
  EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
  EXPECT_EQ(pool.GetChunkCount(), (1000u + 254u) / 255u);
  for (int i = 0; i < 1000; ++i) {
    for (int b = 0; b < 24; ++b) ASSERT_EQ(blocks[i][b], i & 0xFF) << i;
  }
  // Freed in a scattered order, the blocks come back for reuse.
  for (std::size_t i = 0; i < blocks.size(); i += 2) pool.Deallocate(blocks[i]);
  for (std::size_t i = 1; i < blocks.size(); i += 2) pool.Deallocate(blocks[i]);
  EXPECT_EQ(pool.GetChunkCount(), 1u);
  EXPECT_EQ(pool.GetEmptyChunkCount(), 1u);
}

TEST(FixedAllocator, KeepsOneFreeChunkAndReturnsTheOtherToTheParent) {
  ChunkParent parent;
  NiFixedAllocator pool;
  pool.Init(&parent, 256);  // 100 blocks a chunk
  std::vector<void*> blocks;
  for (int i = 0; i < 200; ++i) blocks.push_back(pool.Allocate());
  ASSERT_EQ(pool.GetChunkCount(), 2u);
  ASSERT_EQ(parent.liveChunks, 2);

  for (void* block : blocks) pool.Deallocate(block);
  EXPECT_EQ(pool.GetChunkCount(), 1u);
  EXPECT_EQ(pool.GetEmptyChunkCount(), 1u);
  EXPECT_EQ(parent.liveChunks, 1);

  // The spare chunk serves the next blocks without asking the parent.
  parent.Clear();
  for (int i = 0; i < 100; ++i) blocks[i] = pool.Allocate();
  for (const AllocatorCall& call : parent.Take()) EXPECT_NE(call.kind, AllocatorCall::ALLOCATE);
  for (int i = 0; i < 100; ++i) pool.Deallocate(blocks[i]);
}

TEST(FixedAllocator, TheReleaseChunkIsTheFirstAfterTheTableGrows) {
  ChunkParent parent;
  NiFixedAllocator pool;
  pool.Init(&parent, 256);
  std::vector<void*> blocks;
  for (int i = 0; i < 250; ++i) blocks.push_back(pool.Allocate());
  ASSERT_EQ(pool.GetChunkCount(), 3u);
  pool.Deallocate(blocks[249]);  // from the third chunk
  EXPECT_EQ(pool.GetReleaseChunkIndex(), 2);
  blocks[249] = pool.Allocate();
  for (int i = 250; i < 301; ++i) blocks.push_back(pool.Allocate());  // a fourth chunk
  EXPECT_EQ(pool.GetChunkCount(), 4u);
  EXPECT_EQ(pool.GetReleaseChunkIndex(), 0);
  for (void* block : blocks) pool.Deallocate(block);
}

TEST(FixedAllocator, AChunkTheParentCannotSupplyYieldsNull) {
  ChunkParent parent;
  NiFixedAllocator pool;
  pool.Init(&parent, 128);
  std::vector<void*> blocks;
  for (std::uint32_t i = 0; i < pool.GetBlocksPerChunk(); ++i) blocks.push_back(pool.Allocate());
  parent.refuse = true;
  EXPECT_EQ(pool.Allocate(), nullptr);
  EXPECT_EQ(pool.GetChunkCount(), 1u);
  parent.refuse = false;

  // Fill chunks until the chunk table itself has to grow, and refuse that.
  std::uint32_t chunks = pool.GetChunkCount();
  parent.refuseTable = true;
  void* block = nullptr;
  while ((block = pool.Allocate()) != nullptr) {
    blocks.push_back(block);
    chunks = pool.GetChunkCount();
    ASSERT_LT(chunks, 1000u);
  }
  EXPECT_EQ(pool.GetChunkCount(), chunks);
  parent.refuseTable = false;
  void* more = pool.Allocate();
  EXPECT_NE(more, nullptr);
  EXPECT_EQ(pool.GetChunkCount(), chunks + 1);
  blocks.push_back(more);
  for (void* used : blocks) pool.Deallocate(used);
  EXPECT_EQ(parent.liveChunks, 1);
}

TEST(FixedAllocator, ABlockFromElsewhereIsIgnored) {
  ChunkParent parent;
  NiFixedAllocator pool;
  pool.Init(&parent, 32);
  void* mine = pool.Allocate();
  std::uint64_t foreign[4];
  pool.Deallocate(foreign);
  pool.Deallocate(nullptr);
  void* again = pool.Allocate();
  EXPECT_NE(again, static_cast<void*>(foreign));  // it did not join the free list
  pool.Deallocate(mine);
  pool.Deallocate(again);
}

TEST(FixedAllocator, BatchesAndThreadsShareOnePool) {
  ChunkParent parent;
  NiFixedAllocator pool;
  pool.Init(&parent, 40);
  std::atomic<bool> corrupt{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      void* batch[16];
      for (int round = 0; round < 2000; ++round) {
        const std::uint32_t got = pool.AllocateBatch(batch, 16);
        if (got != 16) corrupt = true;
        for (std::uint32_t i = 0; i < got; ++i) std::memset(batch[i], t + 1, 40);
        for (std::uint32_t i = 0; i < got; ++i) {
          const auto* bytes = static_cast<const unsigned char*>(batch[i]);
          for (int b = 0; b < 40; ++b) {
            if (bytes[b] != t + 1) corrupt = true;
          }
        }
        pool.DeallocateBatch(batch, got);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(corrupt);
  EXPECT_LE(pool.GetChunkCount(), 1u);
}

}  // namespace
}  // namespace enginetest
