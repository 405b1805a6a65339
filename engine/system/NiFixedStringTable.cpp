#include "engine/system/NiFixedStringTable.h"

#include <cstring>

#include "engine/system/NiScopedSpinLock.h"

std::atomic<NiFixedStringTable*> NiFixedStringTable::ms_pkTable{nullptr};

namespace {

constexpr std::uint32_t kLengthMask = 0xFFFF;

std::int32_t& UseCount(const char* handle) {
  return *reinterpret_cast<std::int32_t*>(const_cast<char*>(handle) - NiFixedStringTable::kHeaderSize);
}

std::uint32_t HeaderWord(const char* handle) {
  return *reinterpret_cast<const std::uint32_t*>(handle - NiFixedStringTable::kHeaderSize + 4);
}

}  // namespace

bool NiFixedStringTable::Create() {
  if (Get() != nullptr) return false;
  auto* table = new NiFixedStringTable;
  if (table == nullptr) return false;
  ms_pkTable.store(table, std::memory_order_release);
  return true;
}

void NiFixedStringTable::Destroy() {
  NiFixedStringTable* table = ms_pkTable.exchange(nullptr, std::memory_order_acq_rel);
  delete table;
}

NiFixedStringTable::~NiFixedStringTable() {
  for (Bucket& bucket : m_akBuckets) {
    NiRawFree(bucket.m_ppcEntries);
    NiRawFree(bucket.m_puiHashes);
  }
}

std::uint32_t NiFixedStringTable::Hash(const char* text, std::uint32_t& length) {
  std::uint32_t hash = 0;
  const char* c = text;
  // Four bytes a step while they last; the result is the byte-by-byte one.
  for (;;) {
    if (c[0] == '\0') break;
    hash = hash * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c[0])));
    if (c[1] == '\0') {
      c += 1;
      break;
    }
    hash = hash * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c[1])));
    if (c[2] == '\0') {
      c += 2;
      break;
    }
    hash = hash * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c[2])));
    if (c[3] == '\0') {
      c += 3;
      break;
    }
    hash = hash * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c[3])));
    c += 4;
  }
  length = static_cast<std::uint32_t>(c - text);
  return hash;
}

const char* NiFixedStringTable::FindLocked(const Bucket& bucket, const char* text, std::uint32_t length,
                                           std::uint32_t hash) const {
  const std::uint32_t stored = length < kLengthMask ? length : kLengthMask;
  const std::uint32_t* hashes = bucket.m_puiHashes;
  for (std::uint32_t i = 0; i < bucket.m_uiSize; ++i) {
    // A handle given as the text has its own hash too.
    if (hashes[i] != hash) continue;
    const char* entry = bucket.m_ppcEntries[i];
    if (entry == nullptr) continue;
    if (entry == text) return entry;
    if ((HeaderWord(entry) & kLengthMask) != stored) continue;
    // Texts too long for the length field are compared up to their ends.
    const bool same =
        stored == kLengthMask ? std::strcmp(entry, text) == 0 : std::memcmp(entry, text, length + 1) == 0;
    if (same) return entry;
  }
  return nullptr;
}

const char* NiFixedStringTable::Lookup(const char* text, std::uint32_t length) {
  if (text == nullptr) return nullptr;
  std::uint32_t ignored;
  const std::uint32_t hash = Hash(text, ignored);
  Bucket& bucket = m_akBuckets[hash % kBucketCount];
  NiScopedSpinLock guard(bucket.m_kLock);
  return FindLocked(bucket, text, length, hash);
}

const char* NiFixedStringTable::Intern(const char* text) {
  if (text == nullptr) return nullptr;
  std::uint32_t length;
  const std::uint32_t hash = Hash(text, length);
  const std::uint32_t index = hash % kBucketCount;
  Bucket& bucket = m_akBuckets[index];

  NiScopedSpinLock guard(bucket.m_kLock);
  if (const char* found = FindLocked(bucket, text, length, hash)) {
    std::atomic_ref<std::int32_t>(UseCount(found)).fetch_add(1, std::memory_order_relaxed);
    return found;
  }

  // A new string: the first free place of the bucket, else a new one at its
  // end (the bucket grows by its step).
  std::uint32_t place = bucket.m_uiSize;
  if (bucket.m_uiCount < bucket.m_uiSize) {
    for (std::uint32_t i = bucket.m_uiFirstHole; i < bucket.m_uiSize; ++i) {
      if (bucket.m_ppcEntries[i] == nullptr) {
        place = i;
        break;
      }
    }
  }
  if (place == bucket.m_uiCapacity) {
    const std::uint32_t capacity = bucket.m_uiCapacity + bucket.m_uiGrowStep;
    auto* entries =
        static_cast<const char**>(NiRawRealloc(bucket.m_ppcEntries, sizeof(const char*) * capacity));
    if (entries == nullptr) return nullptr;
    bucket.m_ppcEntries = entries;
    auto* hashes =
        static_cast<std::uint32_t*>(NiRawRealloc(bucket.m_puiHashes, sizeof(std::uint32_t) * capacity));
    if (hashes == nullptr) return nullptr;
    bucket.m_puiHashes = hashes;
    bucket.m_uiCapacity = capacity;
  }

  const std::size_t blockSize = (static_cast<std::size_t>(length) + kHeaderSize + 1 + 3) & ~std::size_t{3};
  auto* block = static_cast<char*>(NiRawAlloc(blockSize));
  if (block == nullptr) return nullptr;
  const std::int32_t uses = 2;  // the table's and the caller's
  const std::uint32_t header = (length < kLengthMask ? length : kLengthMask) | (index << 16);
  std::memcpy(block, &uses, 4);
  std::memcpy(block + 4, &header, 4);
  std::memcpy(block + kHeaderSize, text, static_cast<std::size_t>(length) + 1);

  const char* handle = block + kHeaderSize;
  bucket.m_ppcEntries[place] = handle;
  bucket.m_puiHashes[place] = hash;
  if (place == bucket.m_uiSize) ++bucket.m_uiSize;
  ++bucket.m_uiCount;
  bucket.m_uiFirstHole = place + 1;
  return handle;
}

void NiFixedStringTable::RemoveIfUnused(const char* handle, std::uint32_t index) {
  if (handle == nullptr || index >= kBucketCount) return;
  Bucket& bucket = m_akBuckets[index];
  NiScopedSpinLock guard(bucket.m_kLock);
  for (std::uint32_t i = 0; i < bucket.m_uiSize; ++i) {
    if (bucket.m_ppcEntries[i] != handle) continue;
    // Interned again since the release: the string stays.
    std::int32_t expected = 1;
    if (!std::atomic_ref<std::int32_t>(UseCount(handle))
             .compare_exchange_strong(expected, 0, std::memory_order_acq_rel)) {
      return;
    }
    bucket.m_ppcEntries[i] = nullptr;
    --bucket.m_uiCount;
    if (i < bucket.m_uiFirstHole) bucket.m_uiFirstHole = i;
    NiRawFree(const_cast<char*>(handle) - kHeaderSize);
    return;
  }
}

std::uint32_t NiFixedStringTable::GetStringCount() {
  std::uint32_t count = 0;
  for (Bucket& bucket : m_akBuckets) {
    NiScopedSpinLock guard(bucket.m_kLock);
    count += bucket.m_uiCount;
  }
  return count;
}
