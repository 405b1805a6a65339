#pragma once
// Blocks of the sizes controls have, kept for reuse when a control is
// deleted: a window that closes leaves its controls' blocks to the next
// window of the thread, so that creating one does not go through the
// general allocator for each control. Each thread keeps its own blocks of
// each size (a multiple of 64 bytes up to 16384): at most 256 of a size up
// to 4096 bytes and 64 of a larger one; larger blocks and blocks beyond
// that come from and go back to the general allocator.
// Under AddressSanitizer every block goes to the general allocator, so that
// a control used after its deletion is still caught.
#include <cstddef>

class DUIBlockPool {
 public:
  // Null when the memory is exhausted.
  static void* Allocate(std::size_t size) noexcept;
  // `size` as given to Allocate.
  static void Release(void* block, std::size_t size) noexcept;
};
