#pragma once
// A small hash table of fixed capacity from a key text (single-byte
// characters) to a record number of its owner. The buckets and the node pool
// are allocated once, at construction; a full pool refuses further keys.
// Keys are kept cut to keyLength - 1 characters; both the insert and the
// lookup cut the key they are given the same way.
#include <cstdint>
#include <string_view>
#include <vector>

class KeyedTable {
 public:
  static constexpr int kNone = -1;

  // `capacity` buckets and as many nodes; keys of at most keyLength - 1
  // characters.
  KeyedTable(int capacity, int keyLength);

  // False for an empty key or when no node is left. A key already present
  // gets the new record.
  bool Insert(std::string_view key, int record);
  // The record of the key (exact, case-sensitive comparison), or kNone.
  int Find(std::string_view key) const;
  // Returns every node to the pool.
  void Clear();

  int Capacity() const { return capacity_; }
  int Size() const { return used_; }
  int KeyLength() const { return keyLength_; }

  // The bucket of a key: the sum over its characters of (position + 1) times
  // the character as a signed byte, in 32-bit unsigned arithmetic, modulo the
  // bucket count.
  static std::uint32_t Hash(std::string_view key, int buckets);

 private:
  std::string_view Cut(std::string_view key) const;
  std::string_view NodeKey(int node) const;

  int capacity_;
  int keyLength_;
  int used_ = 0;
  std::vector<int> head_;  // first node of each bucket, -1 when empty
  std::vector<int> tail_;  // last node, so chains keep insertion order
  std::vector<int> next_;  // next node in the chain, -1 at the end
  std::vector<int> record_;
  std::vector<char> keys_;  // capacity x keyLength characters, terminated
};
