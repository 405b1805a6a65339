#pragma once
// The item manager's unique-to-index lookup: the item-info index of every
// unique 1..29999, and for uniques with variants the index of each of their
// 20 variants. The variant rows are kept in blocks of consecutive uniques,
// each made (empty) when one of its rows is first written; a row of a block
// never made reads as all 0.
#include <cstddef>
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
  void SetIndex(int unique, std::int16_t index) {
    if (ValidUnique(unique)) indices_[static_cast<std::size_t>(unique)] = index;
  }
  // Marks the unique as having variants.
  void SetVariantIndex(int unique, int variant, std::int16_t index) {
    if (!ValidUnique(unique) || !ValidVariant(variant)) return;
    hasVariants_[static_cast<std::size_t>(unique)] = 1;
    VariantEntry(unique, variant) = index;
  }
  // Registration's writes: the variant table's entry alone, and the
  // unique's has-variants byte (0 or 1).
  void SetVariantEntry(int unique, int variant, std::int16_t index) {
    if (ValidUnique(unique) && ValidVariant(variant)) VariantEntry(unique, variant) = index;
  }
  void SetHasVariants(int unique, bool hasVariants) {
    if (ValidUnique(unique)) hasVariants_[static_cast<std::size_t>(unique)] = hasVariants ? 1 : 0;
  }
  // The raw entries; 0 outside the ranges.
  int GetUniqueEntry(int unique) const {
    return ValidUnique(unique) ? indices_[static_cast<std::size_t>(unique)] : 0;
  }
  int GetVariantEntry(int unique, int variant) const {
    return ValidUnique(unique) && ValidVariant(variant) ? StoredVariantEntry(unique, variant) : 0;
  }

  // 0 for a unique outside 1..29999 or a variant outside 0..19; else the
  // unique's index for variant 0 or a unique without variants; otherwise the
  // variant's index.
  int GetItemIndex(int unique, int variant) const {
    // A variant from a stored or received piece may be anything; only 0..19
    // name a column of the variant row.
    if (!ValidUnique(unique) || !ValidVariant(variant)) return 0;
    if (variant == 0 || hasVariants_[static_cast<std::size_t>(unique)] == 0)
      return indices_[static_cast<std::size_t>(unique)];
    return StoredVariantEntry(unique, variant);
  }

 private:
  static constexpr int kBlockUniques = 64;
  static constexpr int kBlockCount = (kUniqueCount + kBlockUniques - 1) / kBlockUniques;
  static constexpr std::size_t kBlockEntries = static_cast<std::size_t>(kBlockUniques) * kVariantCount;

  static bool ValidUnique(int unique) { return unique >= 1 && unique < kUniqueCount; }
  static bool ValidVariant(int variant) { return variant >= 0 && variant < kVariantCount; }
  static std::size_t EntryInBlock(int unique, int variant) {
    return static_cast<std::size_t>((unique % kBlockUniques) * kVariantCount + variant);
  }
  // The entry of a valid unique and variant; 0 when its block has not been
  // made.
  int StoredVariantEntry(int unique, int variant) const {
    const std::int16_t* block = variantBlocks_[unique / kBlockUniques].get();
    return block != nullptr ? block[EntryInBlock(unique, variant)] : 0;
  }
  // The entry of a valid unique and variant, its block made when missing.
  std::int16_t& VariantEntry(int unique, int variant) {
    std::unique_ptr<std::int16_t[]>& block = variantBlocks_[unique / kBlockUniques];
    if (!block) MakeBlock(block);
    return block[EntryInBlock(unique, variant)];
  }
  static void MakeBlock(std::unique_ptr<std::int16_t[]>& block);

  std::unique_ptr<std::int16_t[]> indices_;
  std::unique_ptr<std::uint8_t[]> hasVariants_;
  std::unique_ptr<std::int16_t[]> variantBlocks_[kBlockCount];
};
