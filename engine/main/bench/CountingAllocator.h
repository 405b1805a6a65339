#pragma once
// An engine allocator for the memory figures of the benchmarks: it counts
// the bytes in use through the engine allocator and their peak, each block
// carrying its size in a header in front of what the caller receives, and
// hands the blocks to a pooled allocator.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiPooledAllocator.h"

namespace benchfiles {

// Counts the bytes in use through the engine allocator: each block carries
// its size in a header in front of what the caller receives.
class CountingAllocator : public NiMemAllocator {
 public:
  static constexpr std::size_t kHeader = 16;

  void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint, NiMemEventType event,
                 const char* file, int line, const char* function) override {
    std::size_t total = size + kHeader;
    std::uint32_t align = alignment;
    auto* block =
        static_cast<unsigned char*>(m_kInner.Allocate(total, align, hint, event, file, line, function));
    if (block == nullptr) return nullptr;
    std::memcpy(block, &size, sizeof(size));
    Add(static_cast<std::int64_t>(size));
    return block + kHeader;
  }

  void Deallocate(void* memory, NiMemEventType event, std::size_t) override {
    if (memory == nullptr) return;
    auto* block = static_cast<unsigned char*>(memory) - kHeader;
    std::size_t size;
    std::memcpy(&size, block, sizeof(size));
    Add(-static_cast<std::int64_t>(size));
    const bool knownSize = event == NI_MEM_OPER_DELETE;
    m_kInner.Deallocate(block, event, knownSize ? size + kHeader : NI_MEM_SIZE_UNKNOWN);
  }

  void* Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                   NiMemEventType event, std::size_t, const char* file, int line,
                   const char* function) override {
    const NiMemEventType allocate = event == NI_MEM_ALIGNED_REALLOC ? NI_MEM_ALIGNED_MALLOC : NI_MEM_MALLOC;
    const NiMemEventType release = event == NI_MEM_ALIGNED_REALLOC ? NI_MEM_ALIGNED_FREE : NI_MEM_FREE;
    void* grown = Allocate(size, alignment, hint, allocate, file, line, function);
    if (grown == nullptr || memory == nullptr) return grown;
    std::size_t old;
    std::memcpy(&old, static_cast<unsigned char*>(memory) - kHeader, sizeof(old));
    std::memcpy(grown, memory, old < size ? old : size);
    Deallocate(memory, release, old);
    return grown;
  }

  bool TrackAllocate(const void*, std::size_t, std::uint32_t, NiMemEventType, const char*, int,
                     const char*) override {
    return false;
  }
  bool TrackDeallocate(const void*, NiMemEventType) override { return false; }
  bool SetMarker(const char*, const char*, const char*) override { return false; }
  void Initialize() override { m_kInner.Initialize(); }
  void Shutdown() override { m_kInner.Shutdown(); }
  bool VerifyAddress(const void*) override { return true; }

  std::int64_t InUse() const { return m_iInUse.load(); }
  std::int64_t Peak() const { return m_iPeak.load(); }
  void ResetPeak() { m_iPeak.store(m_iInUse.load()); }

 private:
  void Add(std::int64_t bytes) {
    const std::int64_t now = m_iInUse.fetch_add(bytes) + bytes;
    std::int64_t peak = m_iPeak.load();
    while (now > peak && !m_iPeak.compare_exchange_weak(peak, now)) {
    }
  }

  NiPooledAllocator m_kInner;
  std::atomic<std::int64_t> m_iInUse{0};
  std::atomic<std::int64_t> m_iPeak{0};
};

}  // namespace benchfiles
