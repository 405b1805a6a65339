#pragma once
// An engine allocator for tests: serves every request from the C heap (with
// the default pooled rules left out) and records each call with its event,
// size, alignment and hint.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/system/NiAlignedMallocAllocator.h"

namespace enginetest {

struct AllocatorCall {
  enum Kind { ALLOCATE, DEALLOCATE, REALLOCATE } kind;
  NiMemEventType event;
  std::size_t size;
  std::uint32_t alignment;
  std::uint32_t hint;
  const void* memory;
  std::size_t currentSize;  // reallocation only
};

class RecordingAllocator : public NiAlignedMallocAllocator {
 public:
  void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint, NiMemEventType event,
                 const char* file, int line, const char* function) override {
    void* memory = NiAlignedMallocAllocator::Allocate(size, alignment, hint, event, file, line, function);
    Record({AllocatorCall::ALLOCATE, event, size, alignment, hint, memory, 0});
    return failNext_ ? (failNext_ = false, Free(memory), nullptr) : memory;
  }
  void Deallocate(void* memory, NiMemEventType event, std::size_t size) override {
    Record({AllocatorCall::DEALLOCATE, event, size, 0, 0, memory, 0});
    NiAlignedMallocAllocator::Deallocate(memory, event, size);
  }
  void* Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                   NiMemEventType event, std::size_t currentSize, const char* file, int line,
                   const char* function) override {
    Record({AllocatorCall::REALLOCATE, event, size, alignment, hint, memory, currentSize});
    return NiAlignedMallocAllocator::Reallocate(memory, size, alignment, hint, event, currentSize, file, line,
                                                function);
  }
  void Initialize() override { ++initializeCalls; }
  void Shutdown() override { ++shutdownCalls; }

  std::vector<AllocatorCall> Take() {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<AllocatorCall> calls;
    calls.swap(calls_);
    return calls;
  }
  void Clear() { Take(); }
  void FailNextAllocation() { failNext_ = true; }

  int initializeCalls = 0;
  int shutdownCalls = 0;

 private:
  void Record(const AllocatorCall& call) {
    std::lock_guard<std::mutex> guard(lock_);
    calls_.push_back(call);
  }
  void* Free(void* memory) {
    NiAlignedMallocAllocator::Deallocate(memory, NI_MEM_ALIGNED_FREE, NI_MEM_SIZE_UNKNOWN);
    return nullptr;
  }

  std::mutex lock_;
  std::vector<AllocatorCall> calls_;
  bool failNext_ = false;
};

}  // namespace enginetest
