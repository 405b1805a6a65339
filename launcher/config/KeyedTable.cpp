#include "launcher/config/KeyedTable.h"

#include <cstring>

KeyedTable::KeyedTable(int capacity, int keyLength)
    : capacity_(capacity > 0 ? capacity : 1), keyLength_(keyLength > 1 ? keyLength : 2) {
  const auto n = static_cast<std::size_t>(capacity_);
  head_.assign(n, -1);
  tail_.assign(n, -1);
  next_.assign(n, -1);
  record_.assign(n, kNone);
  keys_.assign(n * static_cast<std::size_t>(keyLength_), '\0');
}

std::uint32_t KeyedTable::Hash(std::string_view key, int buckets) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto c = static_cast<std::int32_t>(static_cast<signed char>(key[i]));
    sum += static_cast<std::uint32_t>(i + 1) * static_cast<std::uint32_t>(c);
  }
  return buckets > 0 ? sum % static_cast<std::uint32_t>(buckets) : 0;
}

std::string_view KeyedTable::Cut(std::string_view key) const {
  // A key is text: it ends at its first terminator, and only keyLength - 1
  // characters of it are kept.
  const std::size_t zero = key.find('\0');
  if (zero != std::string_view::npos) key = key.substr(0, zero);
  const auto room = static_cast<std::size_t>(keyLength_ - 1);
  return key.size() > room ? key.substr(0, room) : key;
}

std::string_view KeyedTable::NodeKey(int node) const {
  const char* p = keys_.data() + static_cast<std::size_t>(node) * static_cast<std::size_t>(keyLength_);
  return std::string_view(p, std::strlen(p));
}

bool KeyedTable::Insert(std::string_view key, int record) {
  key = Cut(key);
  if (key.empty()) return false;
  const std::uint32_t bucket = Hash(key, capacity_);
  for (int node = head_[bucket]; node >= 0; node = next_[static_cast<std::size_t>(node)]) {
    if (NodeKey(node) == key) {
      record_[static_cast<std::size_t>(node)] = record;
      return true;
    }
  }
  if (used_ >= capacity_) return false;
  const int node = used_++;
  char* slot = keys_.data() + static_cast<std::size_t>(node) * static_cast<std::size_t>(keyLength_);
  std::memcpy(slot, key.data(), key.size());
  slot[key.size()] = '\0';
  record_[static_cast<std::size_t>(node)] = record;
  next_[static_cast<std::size_t>(node)] = -1;
  if (tail_[bucket] >= 0) {
    next_[static_cast<std::size_t>(tail_[bucket])] = node;
  } else {
    head_[bucket] = node;
  }
  tail_[bucket] = node;
  return true;
}

int KeyedTable::Find(std::string_view key) const {
  key = Cut(key);
  if (key.empty()) return kNone;
  const std::uint32_t bucket = Hash(key, capacity_);
  for (int node = head_[bucket]; node >= 0; node = next_[static_cast<std::size_t>(node)]) {
    if (NodeKey(node) == key) return record_[static_cast<std::size_t>(node)];
  }
  return kNone;
}

void KeyedTable::Clear() {
  used_ = 0;
  head_.assign(head_.size(), -1);
  tail_.assign(tail_.size(), -1);
  next_.assign(next_.size(), -1);
  record_.assign(record_.size(), kNone);
  keys_.assign(keys_.size(), '\0');
}
