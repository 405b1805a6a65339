#pragma once
// A fixed-size hash store from text keys to text pointers. Nodes and key
// slots are allocated once at creation; adding an entry allocates nothing,
// and when the free nodes run out further entries are refused.
#include <cstdint>
#include <memory>
#include <string_view>

class NTextStore {
 public:
  static constexpr int kMaxKeyLength = 256;

  // keyLength counts the terminator: keys keep at most keyLength - 1
  // characters.
  NTextStore(int bucketCount, int nodeCount, int keyLength);
  ~NTextStore();
  NTextStore(const NTextStore&) = delete;
  NTextStore& operator=(const NTextStore&) = delete;

  // Adds the key (cut to the key length) or replaces its text. False for an
  // empty key or when no free node is left.
  bool Add(std::u16string_view key, const char16_t* text);
  // The text of the key, or null.
  const char16_t* Find(std::u16string_view key) const;

  int BucketCount() const { return bucketCount_; }
  int KeyLength() const { return keyLength_; }
  int Count() const { return used_; }

  static std::uint32_t Hash(std::u16string_view key);

 private:
  struct Node {
    std::int32_t prev;
    std::int32_t next;
    std::int32_t bucket;
    const char16_t* text;
  };
  struct Bucket {
    std::int32_t head;
    std::int32_t tail;
    std::int32_t count;
  };

  std::u16string_view Cut(std::u16string_view key) const;
  std::u16string_view KeyOf(std::int32_t node) const;
  std::int32_t Lookup(std::u16string_view key, std::uint32_t bucket) const;

  int bucketCount_;
  int nodeCount_;
  int keyLength_;
  int used_ = 0;
  std::int32_t freeHead_ = -1;
  std::unique_ptr<Node[]> nodes_;
  std::unique_ptr<Bucket[]> buckets_;
  std::unique_ptr<char16_t[]> keys_;
  std::unique_ptr<std::uint16_t[]> keyLengths_;
};
