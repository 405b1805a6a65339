#include "support/NkStringTable.h"

#include <cstring>
#include <new>
#include <string>

#include "support/NkKit.h"

namespace {

template <typename C>
std::int32_t CharValue(C c);

template <>
std::int32_t CharValue<char>(char c) {
  return static_cast<signed char>(c);
}

template <>
std::int32_t CharValue<char16_t>(char16_t c) {
  return static_cast<std::int32_t>(c);
}

}  // namespace

template <typename C>
NkStringTable<C>::NkStringTable(NkKit& kit) : kit_(kit) {
  void* block = kit_.AllocMemory(kBucketCount * sizeof(Entry*));
  if (block != nullptr) {
    std::memset(block, 0, kBucketCount * sizeof(Entry*));
    buckets_ = static_cast<Entry**>(block);
  }
}

template <typename C>
NkStringTable<C>::~NkStringTable() {
  if (buckets_ == nullptr) return;
  for (std::uint32_t b = 0; b < kBucketCount; ++b) {
    Entry* e = buckets_[b];
    while (e != nullptr) {
      Entry* next = e->next;
      kit_.FreeMemory(e->text);
      e->~Entry();
      kit_.DeleteObject(e, sizeof(Entry));
      e = next;
    }
  }
  kit_.FreeMemory(buckets_);
}

template <typename C>
std::uint32_t NkStringTable<C>::Hash(const C* text) {
  std::uint32_t hash = 0;
  if (text != nullptr) {
    for (const C* p = text; *p != 0; ++p) hash = hash * 33 + static_cast<std::uint32_t>(CharValue(*p));
  }
  return hash % kBucketCount;
}

template <typename C>
typename NkStringTable<C>::Entry* NkStringTable<C>::FindLocked(const C* text, std::uint32_t bucket) const {
  for (Entry* e = buckets_[bucket]; e != nullptr; e = e->next) {
    if (std::char_traits<C>::length(e->text) == std::char_traits<C>::length(text) &&
        std::char_traits<C>::compare(e->text, text, std::char_traits<C>::length(text)) == 0) {
      return e;
    }
  }
  return nullptr;
}

template <typename C>
const C* NkStringTable<C>::Intern(const C* text) {
  if (text == nullptr || buckets_ == nullptr) return nullptr;
  const std::uint32_t bucket = Hash(text);
  platform::ScopedLock hold(lock_);
  if (Entry* found = FindLocked(text, bucket)) {
    platform::InterlockedIncrement32(&found->useCount);
    return found->text;
  }
  const std::size_t length = std::char_traits<C>::length(text);
  auto* copy = static_cast<C*>(kit_.AllocMemory((length + 1) * sizeof(C)));
  void* place = kit_.NewObject(sizeof(Entry));
  if (copy == nullptr || place == nullptr) {
    kit_.FreeMemory(copy);
    kit_.DeleteObject(place, sizeof(Entry));
    return nullptr;
  }
  std::memcpy(copy, text, (length + 1) * sizeof(C));
  Entry* e = new (place) Entry{buckets_[bucket], copy, 1, 0};
  buckets_[bucket] = e;
  return e->text;
}

template <typename C>
std::int32_t NkStringTable<C>::UseCount(const C* text) {
  if (text == nullptr || buckets_ == nullptr) return 0;
  platform::ScopedLock hold(lock_);
  const Entry* e = FindLocked(text, Hash(text));
  return e != nullptr ? e->useCount : 0;
}

template class NkStringTable<char>;
template class NkStringTable<char16_t>;
