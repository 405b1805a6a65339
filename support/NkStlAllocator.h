#pragma once
// A standard-library allocator over the kit's raw block functions, for the
// kit's own containers and the game-data maps built on them.
#include <cstddef>
#include <new>

#include "support/NkKit.h"

template <typename T>
class NkStlAllocator {
 public:
  using value_type = T;

  NkStlAllocator() noexcept : kit_(&NkKit::Global()) {}
  explicit NkStlAllocator(NkKit& kit) noexcept : kit_(&kit) {}
  template <typename U>
  NkStlAllocator(const NkStlAllocator<U>& other) noexcept : kit_(other.Kit()) {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    void* p = kit_->AllocMemory(n * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { kit_->FreeMemory(p); }

  NkKit* Kit() const noexcept { return kit_; }

  template <typename U>
  bool operator==(const NkStlAllocator<U>& other) const noexcept {
    return kit_ == other.Kit();
  }

 private:
  NkKit* kit_;
};
