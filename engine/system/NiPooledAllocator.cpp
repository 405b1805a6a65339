#include "engine/system/NiPooledAllocator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/system/NiScopedSpinLock.h"
#include "engine/system/NiThreadExitHook.h"

namespace {

// Each thread keeps up to about 64 KB of free blocks per pool (at least 32
// and at most 512 blocks) and moves half of that per pool lock.
constexpr std::uint32_t kMinCache = 32;
constexpr std::uint32_t kMaxCache = 512;
constexpr std::uint32_t kCacheBytes = 65536;

struct CacheLimits {
  std::uint32_t capacity[NiPooledAllocator::kPoolCount];
  std::uint32_t offset[NiPooledAllocator::kPoolCount];  // into a thread's slot array
  std::uint32_t total;
  constexpr CacheLimits() : capacity(), offset(), total(0) {
    for (std::uint32_t i = 0; i < NiPooledAllocator::kPoolCount; ++i) {
      std::uint32_t blocks = kCacheBytes / ((i + 1) * NI_MEM_DEFAULT_ALIGNMENT);
      blocks = blocks > kMaxCache ? kMaxCache : (blocks < kMinCache ? kMinCache : blocks);
      capacity[i] = blocks;
      offset[i] = total;
      total += blocks;
    }
  }
};
constexpr CacheLimits kLimits;

bool CarriesHeader(std::uint32_t alignment, std::uint32_t hint, NiMemEventType event) {
  return alignment == NI_MEM_DEFAULT_ALIGNMENT && (hint & NI_MEM_HINT_KNOWN_SIZE) == 0 &&
         event != NI_MEM_ALIGNED_MALLOC && event != NI_MEM_ALIGNED_REALLOC;
}

bool IsAlignedEvent(NiMemEventType event) {
  return event == NI_MEM_ALIGNED_MALLOC || event == NI_MEM_ALIGNED_REALLOC || event == NI_MEM_ALIGNED_FREE;
}

// The header holds the block's total size as a little-endian 64-bit value,
// whose first four bytes are the 32-bit size of the 32-bit program.
static_assert(NiPooledAllocator::kHeaderSize >= sizeof(std::uint64_t));

constexpr std::uint64_t LittleEndian(std::uint64_t value) {
  if (std::endian::native == std::endian::little) return value;
  std::uint64_t swapped = 0;
  for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((value >> (8 * i)) & 0xFF);
  return swapped;
}

void WriteHeader(unsigned char* block, std::size_t size) {
  std::uint64_t value = size;
  value = LittleEndian(value);
  std::memcpy(block, &value, sizeof(value));
}

std::size_t ReadHeader(const unsigned char* block) {
  std::uint64_t value;
  std::memcpy(&value, block, sizeof(value));
  value = LittleEndian(value);
  return static_cast<std::size_t>(value);
}

// The allocators alive now, by serial number, so that a thread cache bound
// to an allocator that has been destroyed is dropped instead of flushed.
struct LiveAllocators {
  std::mutex lock;
  std::vector<std::uint64_t> serials;
};

LiveAllocators& Live() {
  static LiveAllocators* live = new LiveAllocators;  // outlives every thread
  return *live;
}

std::atomic<std::uint64_t> g_nextSerial{1};

// A thread's cache lives on the heap, made when the thread first needs it;
// the thread reaches it through a plain pointer, which costs no
// initialisation check. A thread-end hook owns it and gives its blocks back
// when the thread ends.
struct ThreadCache {
  std::uint64_t serial;
  NiPooledAllocator* owner;
  std::uint32_t counts[NiPooledAllocator::kPoolCount];
  void** blocks[NiPooledAllocator::kPoolCount];
  void* slots[kLimits.total];

  bool Empty() const {
    for (std::uint32_t count : counts) {
      if (count != 0) return false;
    }
    return true;
  }

  // Gives the blocks back to their allocator when it still exists, and
  // unbinds the cache.
  void Flush() {
    if (serial != 0 && !Empty()) {
      LiveAllocators& live = Live();
      std::lock_guard<std::mutex> guard(live.lock);
      if (std::find(live.serials.begin(), live.serials.end(), serial) != live.serials.end()) {
        for (std::uint32_t i = 0; i < NiPooledAllocator::kPoolCount; ++i) {
          if (counts[i] != 0) owner->GetPoolByIndex(i).DeallocateBatch(blocks[i], counts[i]);
        }
      }
    }
    std::fill(std::begin(counts), std::end(counts), 0u);
    serial = 0;
    owner = nullptr;
  }
};

// What a thread's pointer holds once the thread is ending: never bound, so
// blocks are then served without a cache.
ThreadCache g_endedCache{};

constinit thread_local ThreadCache* t_cache = nullptr;

// Runs on the ending thread. Blocks it releases later on are served
// without a cache.
void EndThreadCache(void* value) {
  auto* cache = static_cast<ThreadCache*>(value);
  t_cache = &g_endedCache;
  cache->Flush();
  std::free(cache);
}

// The calling thread's cache bound to `allocator`, or null when the thread
// is ending or no cache can be made.
[[gnu::noinline]] ThreadCache* BindCache(NiPooledAllocator* allocator) {
  ThreadCache* cache = t_cache;
  if (cache == &g_endedCache) return nullptr;
  if (cache == nullptr) {
    cache = static_cast<ThreadCache*>(std::malloc(sizeof(ThreadCache)));
    if (cache == nullptr) return nullptr;
    cache->serial = 0;
    cache->owner = nullptr;
    for (std::uint32_t i = 0; i < NiPooledAllocator::kPoolCount; ++i) {
      cache->counts[i] = 0;
      cache->blocks[i] = cache->slots + kLimits.offset[i];
    }
    if (!NiThreadExitHook::Arm(EndThreadCache, cache)) {
      std::free(cache);
      return nullptr;
    }
    t_cache = cache;
  }
  cache->Flush();
  cache->serial = allocator->GetSerial();
  cache->owner = allocator;
  return cache;
}

// The calling thread's cache when it is bound to the allocator of `serial`.
ThreadCache* BoundCache(std::uint64_t serial) {
  ThreadCache* cache = t_cache;
  return cache != nullptr && cache->serial == serial ? cache : nullptr;
}

}  // namespace

NiPooledAllocator::NiPooledAllocator(std::uint32_t chunkSize)
    : m_uiChunkSize(chunkSize), m_ulSerial(g_nextSerial.fetch_add(1)) {
  for (std::uint32_t i = 0; i < kPoolCount; ++i) {
    m_akPools[i].Init(&m_kBacking, (i + 1) * NI_MEM_DEFAULT_ALIGNMENT, chunkSize);
  }
  LiveAllocators& live = Live();
  std::lock_guard<std::mutex> guard(live.lock);
  live.serials.push_back(m_ulSerial);
}

NiPooledAllocator::~NiPooledAllocator() {
  {
    LiveAllocators& live = Live();
    std::lock_guard<std::mutex> guard(live.lock);
    live.serials.erase(std::remove(live.serials.begin(), live.serials.end(), m_ulSerial), live.serials.end());
  }
  // The pools give all their chunks back below; this thread's cached blocks
  // lie in them and are simply forgotten. Other threads' caches notice that
  // the allocator is gone when they next use theirs.
  if (ThreadCache* cache = BoundCache(m_ulSerial)) {
    std::fill(std::begin(cache->counts), std::end(cache->counts), 0u);
    cache->serial = 0;
    cache->owner = nullptr;
  }
  for (HeldBatches& held : m_akHeld) std::free(held.m_ppvSlots);
}

NiFixedAllocator& NiPooledAllocator::GetPool(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kMaxBlockSize) size = kMaxBlockSize;
  return m_akPools[PoolIndex(size)];
}

[[gnu::always_inline]] inline void* NiPooledAllocator::PoolAllocate(std::size_t size) {
  const std::uint32_t index = PoolIndex(size == 0 ? 1 : size);
  ThreadCache* cache = BoundCache(m_ulSerial);
  if (cache == nullptr && (cache = BindCache(this)) == nullptr) return m_akPools[index].Allocate();
  std::uint32_t& count = cache->counts[index];
  if (count == 0) [[unlikely]] {
    const std::uint32_t batch = kLimits.capacity[index] / 2;
    count = TakeBatch(index, cache->blocks[index], batch)
                ? batch
                : m_akPools[index].AllocateBatch(cache->blocks[index], batch);
    if (count == 0) return nullptr;
  }
  return cache->blocks[index][--count];
}

[[gnu::always_inline]] inline void NiPooledAllocator::PoolDeallocate(void* block, std::size_t size) {
  const std::uint32_t index = PoolIndex(size == 0 ? 1 : size);
  ThreadCache* cache = BoundCache(m_ulSerial);
  if (cache == nullptr && (cache = BindCache(this)) == nullptr) {
    m_akPools[index].Deallocate(block);
    return;
  }
  std::uint32_t& count = cache->counts[index];
  if (count == kLimits.capacity[index]) [[unlikely]] {
    const std::uint32_t batch = kLimits.capacity[index] / 2;
    count -= batch;
    if (!PutBatch(index, &cache->blocks[index][count], batch)) {
      m_akPools[index].DeallocateBatch(&cache->blocks[index][count], batch);
    }
  }
  cache->blocks[index][count++] = block;
}

bool NiPooledAllocator::TakeBatch(std::uint32_t index, void** blocks, std::uint32_t count) {
  HeldBatches& held = m_akHeld[index];
  NiScopedSpinLock guard(held.m_kLock);
  if (held.m_uiBatches == 0) return false;
  --held.m_uiBatches;
  std::memcpy(blocks, held.m_ppvSlots + held.m_uiBatches * count, count * sizeof(void*));
  return true;
}

bool NiPooledAllocator::PutBatch(std::uint32_t index, void* const* blocks, std::uint32_t count) {
  HeldBatches& held = m_akHeld[index];
  NiScopedSpinLock guard(held.m_kLock);
  if (held.m_uiBatches == kHeldBatches) return false;
  if (held.m_ppvSlots == nullptr) {
    held.m_ppvSlots = static_cast<void**>(std::malloc(sizeof(void*) * count * kHeldBatches));
    if (held.m_ppvSlots == nullptr) return false;
  }
  std::memcpy(held.m_ppvSlots + held.m_uiBatches * count, blocks, count * sizeof(void*));
  ++held.m_uiBatches;
  return true;
}

void NiPooledAllocator::ReleaseCachedBlocks() {
  FlushThreadCache();
  for (std::uint32_t i = 0; i < kPoolCount; ++i) {
    HeldBatches& held = m_akHeld[i];
    platform::ScopedLock guard(held.m_kLock);
    const std::uint32_t batch = kLimits.capacity[i] / 2;
    if (held.m_uiBatches != 0) m_akPools[i].DeallocateBatch(held.m_ppvSlots, held.m_uiBatches * batch);
    held.m_uiBatches = 0;
  }
}

void NiPooledAllocator::FlushThreadCache() {
  if (ThreadCache* cache = BoundCache(m_ulSerial)) cache->Flush();
}

void* NiPooledAllocator::Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                                  NiMemEventType event, const char* file, int line, const char* function) {
  const bool header = CarriesHeader(alignment, hint, event);
  if (header) size += kHeaderSize;
  void* block;
  if (IsAlignedEvent(event) || size > kMaxBlockSize || alignment != NI_MEM_DEFAULT_ALIGNMENT) {
    block = m_kBacking.Allocate(size, alignment, hint, event, file, line, function);
  } else {
    block = PoolAllocate(size);
  }
  if (block == nullptr || !header) return block;
  auto* bytes = static_cast<unsigned char*>(block);
  WriteHeader(bytes, size);
  return bytes + kHeaderSize;
}

void NiPooledAllocator::Deallocate(void* memory, NiMemEventType event, std::size_t size) {
  if (memory == nullptr) return;
  // Aligned blocks always come from the backing allocator, whatever size the
  // caller names.
  if (IsAlignedEvent(event)) {
    m_kBacking.Deallocate(memory, event, size);
    return;
  }
  auto* start = static_cast<unsigned char*>(memory);
  if (size == NI_MEM_SIZE_UNKNOWN) {
    start -= kHeaderSize;
    size = ReadHeader(start);
  }
  if (size > kMaxBlockSize) {
    m_kBacking.Deallocate(start, event, size);
  } else {
    PoolDeallocate(start, size);
  }
}

void* NiPooledAllocator::Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment,
                                    std::uint32_t hint, NiMemEventType event, std::size_t currentSize,
                                    const char* file, int line, const char* function) {
  if (memory == nullptr) return Allocate(size, alignment, hint, event, file, line, function);

  auto* start = static_cast<unsigned char*>(memory);
  bool oldHeader = false;
  if (!IsAlignedEvent(event) && currentSize == NI_MEM_SIZE_UNKNOWN && (hint & NI_MEM_HINT_KNOWN_SIZE) == 0) {
    start -= kHeaderSize;
    currentSize = ReadHeader(start);
    oldHeader = true;
  }
  const bool header = CarriesHeader(alignment, hint, event);
  if (header) size += kHeaderSize;

  // Shrinking a block with a header keeps it where it is.
  if (currentSize != NI_MEM_SIZE_UNKNOWN && size <= currentSize && header && oldHeader) {
    size = currentSize;
    return start + kHeaderSize;
  }

  if (IsAlignedEvent(event) ||
      (currentSize != NI_MEM_SIZE_UNKNOWN && currentSize > kMaxBlockSize && size > kMaxBlockSize)) {
    void* moved =
        m_kBacking.Reallocate(start, size, alignment, hint, event, currentSize, file, line, function);
    if (moved == nullptr || !header) return moved;
    auto* bytes = static_cast<unsigned char*>(moved);
    WriteHeader(bytes, size);
    return bytes + kHeaderSize;
  }

  // Moves between a pool and the backing allocator, or between pools.
  std::size_t request = header ? size - kHeaderSize : size;
  void* fresh = Allocate(request, alignment, hint, event, file, line, function);
  if (fresh == nullptr) return nullptr;
  if (currentSize != NI_MEM_SIZE_UNKNOWN) {
    std::size_t oldData = oldHeader ? currentSize - kHeaderSize : currentSize;
    std::size_t newData = header ? request - kHeaderSize : request;
    std::memcpy(fresh, memory, std::min(oldData, newData));
    Deallocate(start, event, currentSize);
  }
  size = request;
  return fresh;
}

bool NiPooledAllocator::TrackAllocate(const void* memory, std::size_t size, std::uint32_t hint,
                                      NiMemEventType event, const char* file, int line,
                                      const char* function) {
  return m_kBacking.TrackAllocate(memory, size, hint, event, file, line, function);
}

bool NiPooledAllocator::TrackDeallocate(const void* memory, NiMemEventType event) {
  return m_kBacking.TrackDeallocate(memory, event);
}

bool NiPooledAllocator::SetMarker(const char* markerType, const char* classifier, const char* text) {
  return m_kBacking.SetMarker(markerType, classifier, text);
}

void NiPooledAllocator::Initialize() { m_kBacking.Initialize(); }

void NiPooledAllocator::Shutdown() {
  ReleaseCachedBlocks();
  m_kBacking.Shutdown();
}

bool NiPooledAllocator::VerifyAddress(const void* memory) { return m_kBacking.VerifyAddress(memory); }
