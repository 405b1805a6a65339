#include "engine/system/NiFixedAllocator.h"

#include <utility>

#include "engine/system/NiScopedSpinLock.h"

namespace {
constexpr const char* kSourceName = "NiFixedAllocator.cpp";
}  // namespace

NiFixedAllocator::~NiFixedAllocator() {
  for (std::uint32_t i = 0; i < m_uiChunkCount; ++i) {
    m_pkChunks[i].m_pkParent->Deallocate(m_pkChunks[i].m_pucData, NI_MEM_ALIGNED_FREE, 0);
  }
  if (m_pkChunks != nullptr) m_pkParent->Deallocate(m_pkChunks, NI_MEM_ALIGNED_FREE, 0);
}

void NiFixedAllocator::Init(NiMemAllocator* parent, std::uint32_t blockSize, std::uint32_t chunkBudget) {
  m_pkParent = parent;
  m_uiBlockSize = blockSize;
  m_pkChunks = nullptr;
  m_uiChunkCount = 0;
  m_uiChunkCapacity = 0;
  m_pkAllocChunk = nullptr;
  m_pkReleaseChunk = nullptr;
  m_pkEmptyChunk = nullptr;
  std::uint32_t blocks = (blockSize == 0 || blockSize > chunkBudget) ? 0 : chunkBudget / blockSize;
  // The free-list links and the free count are 8-bit.
  if (blocks > 255) blocks = 255;
  m_ucBlocksPerChunk = static_cast<std::uint8_t>(blocks);
}

bool NiFixedAllocator::InitChunk(Chunk& chunk) {
  std::size_t size = static_cast<std::size_t>(m_ucBlocksPerChunk) * m_uiBlockSize;
  std::uint32_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
  void* data = m_pkParent->Allocate(size, alignment, NI_MEM_HINT_ALLOCATOR_OWN, NI_MEM_ALIGNED_MALLOC,
                                    kSourceName, 61, "NiFixedAllocator::Chunk::Init");
  if (data == nullptr) return false;
  chunk.m_pucData = static_cast<std::uint8_t*>(data);
  chunk.m_ucFirstFree = 0;
  chunk.m_ucFreeCount = m_ucBlocksPerChunk;
  chunk.m_pkParent = m_pkParent;
  // Each free block names the next one in its first byte; the last block's
  // link is never followed.
  std::uint8_t* block = chunk.m_pucData;
  for (std::uint32_t i = 0; i < m_ucBlocksPerChunk; ++i, block += m_uiBlockSize) {
    *block = static_cast<std::uint8_t>(i + 1);
  }
  return true;
}

bool NiFixedAllocator::Reserve(std::uint32_t count) {
  if (m_uiChunkCapacity >= count) return true;
  // The table grows geometrically so that a long run of new chunks costs
  // few table moves.
  std::uint32_t capacity = m_uiChunkCapacity * 2;
  if (capacity < count) capacity = count;
  if (capacity < 4) capacity = 4;
  std::size_t size = static_cast<std::size_t>(capacity) * sizeof(Chunk);
  std::uint32_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
  void* table =
      m_pkParent->Reallocate(m_pkChunks, size, alignment, NI_MEM_HINT_ALLOCATOR_OWN, NI_MEM_ALIGNED_REALLOC,
                             static_cast<std::size_t>(m_uiChunkCapacity) * sizeof(Chunk), kSourceName, 280,
                             "NiFixedAllocator::Reserve");
  if (table == nullptr) return false;
  m_pkChunks = static_cast<Chunk*>(table);
  m_uiChunkCapacity = capacity;
  return true;
}

void* NiFixedAllocator::AllocateLocked() {
  if (m_ucBlocksPerChunk == 0) return nullptr;
  if (m_pkAllocChunk != nullptr && m_pkAllocChunk->m_ucFreeCount == 0) m_pkAllocChunk = nullptr;
  if (m_pkEmptyChunk != nullptr) {
    m_pkAllocChunk = m_pkEmptyChunk;
    m_pkEmptyChunk = nullptr;
  }
  if (m_pkAllocChunk == nullptr) {
    for (std::uint32_t i = 0; i < m_uiChunkCount; ++i) {
      if (m_pkChunks[i].m_ucFreeCount > 0) {
        m_pkAllocChunk = &m_pkChunks[i];
        break;
      }
    }
  }
  if (m_pkAllocChunk == nullptr) {
    // Every chunk is full: take a new one. The table may move, so every
    // chunk pointer is set again (none but the release chunk is held here).
    if (!Reserve(m_uiChunkCount + 1)) return nullptr;
    Chunk chunk;
    if (!InitChunk(chunk)) {
      m_pkReleaseChunk = m_uiChunkCount > 0 ? &m_pkChunks[0] : nullptr;
      return nullptr;
    }
    m_pkChunks[m_uiChunkCount++] = chunk;
    m_pkAllocChunk = &m_pkChunks[m_uiChunkCount - 1];
    m_pkReleaseChunk = &m_pkChunks[0];
  }
  Chunk& chunk = *m_pkAllocChunk;
  std::uint8_t* block = chunk.m_pucData + static_cast<std::size_t>(chunk.m_ucFirstFree) * m_uiBlockSize;
  chunk.m_ucFirstFree = *block;
  --chunk.m_ucFreeCount;
  return block;
}

bool NiFixedAllocator::ChunkHolds(const Chunk& chunk, const std::uint8_t* block) const {
  // Compared as addresses: the block may belong to no chunk at all.
  auto start = reinterpret_cast<std::uintptr_t>(chunk.m_pucData);
  auto address = reinterpret_cast<std::uintptr_t>(block);
  return address >= start &&
         address < start + static_cast<std::uintptr_t>(m_ucBlocksPerChunk) * m_uiBlockSize;
}

NiFixedAllocator::Chunk* NiFixedAllocator::FindChunk(const std::uint8_t* block) {
  if (m_uiChunkCount == 0) return nullptr;
  Chunk* first = m_pkChunks;
  Chunk* end = m_pkChunks + m_uiChunkCount;
  Chunk* low = m_pkReleaseChunk != nullptr ? m_pkReleaseChunk : first;
  Chunk* high = low + 1;
  if (high == end) high = nullptr;
  // Alternately one step down from the release chunk and one step up from
  // the chunk after it, until both directions run out.
  while (low != nullptr || high != nullptr) {
    if (low != nullptr) {
      if (ChunkHolds(*low, block)) return low;
      low = (low == first) ? nullptr : low - 1;
    }
    if (high != nullptr) {
      if (ChunkHolds(*high, block)) return high;
      if (++high == end) high = nullptr;
    }
  }
  return nullptr;
}

void NiFixedAllocator::DeallocateLocked(void* memory) {
  auto* block = static_cast<std::uint8_t*>(memory);
  Chunk* chunk = FindChunk(block);
  if (chunk == nullptr) return;  // not one of ours
  std::size_t offset = static_cast<std::size_t>(block - chunk->m_pucData);
  if (offset % m_uiBlockSize != 0 || chunk->m_ucFreeCount >= m_ucBlocksPerChunk) return;
  m_pkReleaseChunk = chunk;

  *block = chunk->m_ucFirstFree;
  chunk->m_ucFirstFree = static_cast<std::uint8_t>(offset / m_uiBlockSize);
  ++chunk->m_ucFreeCount;

  if (chunk->m_ucFreeCount != m_ucBlocksPerChunk) return;
  // The chunk is completely free. Only one such chunk is kept: when one is
  // kept already, the last chunk of the table is given back after the two
  // free chunks have been arranged so that it is one of them.
  if (m_pkEmptyChunk != nullptr) {
    Chunk* last = &m_pkChunks[m_uiChunkCount - 1];
    if (m_pkReleaseChunk == last) {
      m_pkReleaseChunk = m_pkEmptyChunk;
    } else if (m_pkEmptyChunk != last) {
      std::swap(*m_pkEmptyChunk, *last);
    }
    last->m_pkParent->Deallocate(last->m_pucData, NI_MEM_ALIGNED_FREE, 0);
    --m_uiChunkCount;
    m_pkAllocChunk = m_pkReleaseChunk;
  }
  m_pkEmptyChunk = m_pkReleaseChunk;
}

void* NiFixedAllocator::Allocate() {
  NiScopedSpinLock lock(m_kLock);
  return AllocateLocked();
}

void NiFixedAllocator::Deallocate(void* block) {
  if (block == nullptr) return;
  NiScopedSpinLock lock(m_kLock);
  DeallocateLocked(block);
}

std::uint32_t NiFixedAllocator::AllocateBatch(void** blocks, std::uint32_t count) {
  NiScopedSpinLock lock(m_kLock);
  std::uint32_t obtained = 0;
  while (obtained < count) {
    void* block = AllocateLocked();
    if (block == nullptr) break;
    blocks[obtained++] = block;
  }
  return obtained;
}

void NiFixedAllocator::DeallocateBatch(void* const* blocks, std::uint32_t count) {
  NiScopedSpinLock lock(m_kLock);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (blocks[i] != nullptr) DeallocateLocked(blocks[i]);
  }
}

std::uint32_t NiFixedAllocator::GetChunkCount() {
  platform::ScopedLock lock(m_kLock);
  return m_uiChunkCount;
}

std::uint32_t NiFixedAllocator::GetEmptyChunkCount() {
  platform::ScopedLock lock(m_kLock);
  std::uint32_t empty = 0;
  for (std::uint32_t i = 0; i < m_uiChunkCount; ++i) {
    if (m_pkChunks[i].m_ucFreeCount == m_ucBlocksPerChunk) ++empty;
  }
  return empty;
}

int NiFixedAllocator::GetReleaseChunkIndex() {
  platform::ScopedLock lock(m_kLock);
  if (m_pkReleaseChunk == nullptr) return -1;
  return static_cast<int>(m_pkReleaseChunk - m_pkChunks);
}
