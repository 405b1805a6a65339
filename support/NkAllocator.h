#pragma once
// The base kit's allocator interface. Every request is told its kind by an
// event code; size and alignment may be adjusted by the allocator (in/out).
#include <cstddef>
#include <cstdint>

class NkAllocator {
 public:
  // Event codes of the kit's allocation functions.
  static constexpr std::uint32_t kObjectNew = 1;
  static constexpr std::uint32_t kObjectDelete = 3;
  static constexpr std::uint32_t kMemoryAlloc = 5;
  static constexpr std::uint32_t kMemoryFree = 9;
  static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

  virtual ~NkAllocator() = default;
  virtual void* Allocate(std::size_t& size, std::size_t& alignment, std::uint32_t event, bool accurateSize,
                         const char* file, int line, const char* function) = 0;
  virtual void Deallocate(void* memory, std::uint32_t event, std::size_t size) = 0;
  virtual void* Reallocate(void* memory, std::size_t& size, std::size_t& alignment, std::uint32_t event,
                           bool accurateSize, std::size_t previousSize, const char* file, int line,
                           const char* function) = 0;
  // Notes a marker for allocators that keep a record of their use.
  virtual bool Mark(const char* kind, const char* group, const char* text) = 0;
  virtual void Initialize() = 0;
  virtual void Shutdown() = 0;
  // Whether the address belongs to this allocator (as far as it can tell).
  virtual bool IsValidAddress(const void* memory) = 0;
};
