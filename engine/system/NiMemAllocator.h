#pragma once
// The engine allocator interface: every allocation of the engine and of the
// 3D layer reaches one object of this kind through the entry points of
// NiMemObject.h, which tell it the kind of request, its size and alignment.
#include <cstddef>
#include <cstdint>

// The kind of every request, passed with it.
enum NiMemEventType : std::uint32_t {
  NI_MEM_OPER_NEW = 1,           // object allocation
  NI_MEM_OPER_NEW_ARRAY = 2,     // array allocation
  NI_MEM_OPER_DELETE = 3,        // object release (with the object's size)
  NI_MEM_OPER_DELETE_ARRAY = 4,  // array release
  NI_MEM_MALLOC = 5,             // raw block allocation
  NI_MEM_REALLOC = 6,            // raw block resize
  NI_MEM_ALIGNED_MALLOC = 7,     // aligned block allocation
  NI_MEM_ALIGNED_REALLOC = 8,    // aligned block resize
  NI_MEM_FREE = 9,               // raw block release
  NI_MEM_ALIGNED_FREE = 10,      // aligned block release
};

// The alignment of every block requested without one. It is 8 in the 32-bit
// and the 64-bit program alike, so that objects holding pointers or 64-bit
// values are aligned in both and the pools behave the same in both.
inline constexpr std::uint32_t NI_MEM_DEFAULT_ALIGNMENT = 8;

// A size the caller does not give (releases and resizes).
inline constexpr std::size_t NI_MEM_SIZE_UNKNOWN = static_cast<std::size_t>(-1);

// Hint bits.
inline constexpr std::uint32_t NI_MEM_HINT_NONE = 0;
inline constexpr std::uint32_t NI_MEM_HINT_KNOWN_SIZE = 0x400;       // the size is given at release
inline constexpr std::uint32_t NI_MEM_HINT_ALLOCATOR_OWN = 0x10000;  // memory the pools take for themselves

class NiMemAllocator {
 public:
  virtual ~NiMemAllocator() = default;

  // May change size and alignment; returns the block or null.
  virtual void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                         NiMemEventType event, const char* file, int line, const char* function) = 0;
  // size: what the caller knows of the block, or NI_MEM_SIZE_UNKNOWN.
  virtual void Deallocate(void* memory, NiMemEventType event, std::size_t size) = 0;
  virtual void* Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                           NiMemEventType event, std::size_t currentSize, const char* file, int line,
                           const char* function) = 0;

  // Bookkeeping operations of tracking allocators; the entry points do not
  // call them.
  virtual bool TrackAllocate(const void* memory, std::size_t size, std::uint32_t hint, NiMemEventType event,
                             const char* file, int line, const char* function) = 0;
  virtual bool TrackDeallocate(const void* memory, NiMemEventType event) = 0;
  virtual bool SetMarker(const char* markerType, const char* classifier, const char* text) = 0;

  // Called right after the allocator is installed and before it is removed.
  virtual void Initialize() = 0;
  virtual void Shutdown() = 0;

  virtual bool VerifyAddress(const void* memory) = 0;
};

// The name the client code uses for the same interface.
using NiEngineAllocator = NiMemAllocator;
