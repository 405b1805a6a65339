#pragma once
// The process-wide table behind NiFixedString: every interned text is
// stored once, in one of 513 buckets chosen by its hash. The table is
// created when the main engine library starts and destroyed when it shuts
// down. Interning, lookup and removal take the lock of the text's bucket
// only, so threads working on texts of different buckets do not wait for
// one another; releases are lock-free until only the table's own reference
// is left.
//
// A stored string block, from the engine's raw allocator: a 32-bit use count
// (every handle plus one for the table), a 32-bit word with the text length
// in its low 16 bits and the bucket in its high 16 bits, then the text and
// its terminator; the block size is rounded up to a multiple of 4. A handle
// points at the text, 8 bytes into the block.
#include <atomic>
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "platform/Sync.h"

class NiFixedStringTable : public NiMemObject {
 public:
  static constexpr std::uint32_t kBucketCount = 513;
  static constexpr std::uint32_t kGrowStep = 10;
  static constexpr std::uint32_t kHeaderSize = 8;

  // Creates the table (false when it exists already or cannot be made) and
  // destroys it; strings still referenced then are not freed.
  static bool Create();
  static void Destroy();
  static NiFixedStringTable* Get() { return ms_pkTable.load(std::memory_order_acquire); }

  // The handle of `text` with one more use, the text being stored when it is
  // new; null for a null text or when no memory can be had.
  const char* Intern(const char* text);
  // The stored handle of `text` (of `length` bytes), or null; adds no use.
  const char* Lookup(const char* text, std::uint32_t length);
  // Called when a release left only the table's reference: frees the string
  // unless it was interned again meanwhile.
  void RemoveIfUnused(const char* handle, std::uint32_t bucket);

  // Strings stored now.
  std::uint32_t GetStringCount();

  // hash = hash * 33 + byte (taken as signed) over the text, wrapping at 32
  // bits; the length is returned alongside.
  static std::uint32_t Hash(const char* text, std::uint32_t& length);

 private:
  // Each bucket has its own lock. Beside every place's handle (null when
  // free) the bucket keeps its text's hash in an array of its own, so that
  // a search runs over the hashes and touches only the strings whose hash
  // matches.
  struct Bucket {
    platform::CriticalSection m_kLock;
    const char** m_ppcEntries = nullptr;
    std::uint32_t* m_puiHashes = nullptr;
    std::uint32_t m_uiCapacity = 0;
    std::uint32_t m_uiSize = 0;       // high-water mark of used places
    std::uint32_t m_uiCount = 0;      // places holding a string
    std::uint32_t m_uiFirstHole = 0;  // no free place lies below it
    std::uint32_t m_uiGrowStep = kGrowStep;
  };

  NiFixedStringTable() = default;
  ~NiFixedStringTable();
  const char* FindLocked(const Bucket& bucket, const char* text, std::uint32_t length,
                         std::uint32_t hash) const;

  Bucket m_akBuckets[kBucketCount];

  static std::atomic<NiFixedStringTable*> ms_pkTable;
};
