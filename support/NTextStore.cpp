#include "support/NTextStore.h"

#include <algorithm>
#include <cstring>

NTextStore::NTextStore(int bucketCount, int nodeCount, int keyLength)
    : bucketCount_(std::max(bucketCount, 1)),
      nodeCount_(std::max(nodeCount, 0)),
      keyLength_(std::clamp(keyLength, 2, kMaxKeyLength)) {
  nodes_.reset(new Node[static_cast<std::size_t>(nodeCount_)]);
  buckets_.reset(new Bucket[static_cast<std::size_t>(bucketCount_)]);
  keys_.reset(new char16_t[static_cast<std::size_t>(nodeCount_) * static_cast<std::size_t>(keyLength_)]);
  keyLengths_.reset(new std::uint16_t[static_cast<std::size_t>(nodeCount_)]);
  for (int b = 0; b < bucketCount_; ++b) buckets_[b] = Bucket{-1, -1, 0};
  // Every node starts on the free list, chained through `next`.
  for (int i = 0; i < nodeCount_; ++i) {
    nodes_[i] = Node{-1, i + 1 < nodeCount_ ? i + 1 : -1, -1, nullptr};
    keyLengths_[i] = 0;
  }
  freeHead_ = nodeCount_ > 0 ? 0 : -1;
}

NTextStore::~NTextStore() = default;

std::uint32_t NTextStore::Hash(std::u16string_view key) {
  std::uint32_t hash = 0;
  for (std::size_t i = 0; i < key.size(); ++i)
    hash += static_cast<std::uint32_t>(key[i]) * static_cast<std::uint32_t>(i + 1);
  return hash;
}

std::u16string_view NTextStore::Cut(std::u16string_view key) const {
  const std::size_t most = static_cast<std::size_t>(keyLength_) - 1;
  return key.size() > most ? key.substr(0, most) : key;
}

std::u16string_view NTextStore::KeyOf(std::int32_t node) const {
  return std::u16string_view(
      keys_.get() + static_cast<std::size_t>(node) * static_cast<std::size_t>(keyLength_), keyLengths_[node]);
}

std::int32_t NTextStore::Lookup(std::u16string_view key, std::uint32_t bucket) const {
  for (std::int32_t n = buckets_[bucket].head; n >= 0; n = nodes_[n].next) {
    if (KeyOf(n) == key) return n;
  }
  return -1;
}

bool NTextStore::Add(std::u16string_view key, const char16_t* text) {
  key = Cut(key);
  if (key.empty()) return false;
  const std::uint32_t bucket = Hash(key) % static_cast<std::uint32_t>(bucketCount_);
  const std::int32_t existing = Lookup(key, bucket);
  if (existing >= 0) {
    nodes_[existing].text = text;
    return true;
  }
  if (freeHead_ < 0) return false;
  const std::int32_t n = freeHead_;
  freeHead_ = nodes_[n].next;
  Bucket& b = buckets_[bucket];
  nodes_[n] = Node{-1, b.head, static_cast<std::int32_t>(bucket), text};
  if (b.head >= 0) nodes_[b.head].prev = n;
  b.head = n;
  if (b.tail < 0) b.tail = n;
  ++b.count;
  char16_t* slot = keys_.get() + static_cast<std::size_t>(n) * static_cast<std::size_t>(keyLength_);
  std::memcpy(slot, key.data(), key.size() * sizeof(char16_t));
  slot[key.size()] = 0;
  keyLengths_[n] = static_cast<std::uint16_t>(key.size());
  ++used_;
  return true;
}

const char16_t* NTextStore::Find(std::u16string_view key) const {
  key = Cut(key);
  if (key.empty()) return nullptr;
  const std::int32_t n = Lookup(key, Hash(key) % static_cast<std::uint32_t>(bucketCount_));
  return n >= 0 ? nodes_[n].text : nullptr;
}
