#pragma once
// One of the kit's string intern tables: 513 buckets of singly linked
// entries, each with its own copy of the text and a use count. Interning a
// text that is there counts one more use; a new text goes to the head of its
// bucket. Guarded by the table's own lock.
#include <cstdint>

#include "platform/Sync.h"

class NkKit;

template <typename C>
class NkStringTable {
 public:
  static constexpr std::uint32_t kBucketCount = 513;

  explicit NkStringTable(NkKit& kit);
  ~NkStringTable();
  NkStringTable(const NkStringTable&) = delete;
  NkStringTable& operator=(const NkStringTable&) = delete;

  // The table's copy of the text (null for a null text or when the kit
  // cannot allocate).
  const C* Intern(const C* text);
  // Uses of the text so far; 0 when it is not in the table.
  std::int32_t UseCount(const C* text);

  // hash = hash * 33 + character (8-bit characters signed, wide ones
  // unsigned), modulo the bucket count.
  static std::uint32_t Hash(const C* text);

 private:
  struct Entry {
    Entry* next;
    C* text;
    volatile std::int32_t useCount;
    std::uint32_t reserved;
  };
  Entry* FindLocked(const C* text, std::uint32_t bucket) const;

  NkKit& kit_;
  Entry** buckets_ = nullptr;
  platform::CriticalSection lock_;
};

extern template class NkStringTable<char>;
extern template class NkStringTable<char16_t>;
