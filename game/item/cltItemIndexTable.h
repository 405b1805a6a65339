#pragma once
// The item manager's unique-to-index lookup: the item-info index of every
// unique 1..29999, and for uniques with variants the index of each of their
// 20 variants.
#include <cstdint>
#include <memory>

class cltItemIndexTable {
 public:
  static constexpr int kUniqueCount = 30000;
  static constexpr int kVariantCount = 20;

  cltItemIndexTable();
  ~cltItemIndexTable();

  // Setters used while the item tables load; out-of-range arguments are
  // ignored.
  void SetIndex(int unique, std::int16_t index);
  void SetVariantIndex(int unique, int variant, std::int16_t index);  // marks the unique as having variants
  // Registration's writes: the variant table's entry alone, and the
  // unique's has-variants byte (0 or 1).
  void SetVariantEntry(int unique, int variant, std::int16_t index);
  void SetHasVariants(int unique, bool hasVariants);
  // The raw entries; 0 outside the ranges.
  int GetUniqueEntry(int unique) const;
  int GetVariantEntry(int unique, int variant) const;

  // 0 for a unique outside 1..29999 or a variant outside 0..19; else the
  // unique's index for variant 0 or a unique without variants; otherwise the
  // variant's index.
  int GetItemIndex(int unique, int variant) const;

 private:
  std::unique_ptr<std::int16_t[]> indices_;
  std::unique_ptr<std::uint8_t[]> hasVariants_;
  std::unique_ptr<std::int16_t[]> variantIndices_;
};
