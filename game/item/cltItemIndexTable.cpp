#include "game/item/cltItemIndexTable.h"

namespace {
bool ValidUnique(int unique) { return unique >= 1 && unique < cltItemIndexTable::kUniqueCount; }
bool ValidVariant(int variant) { return variant >= 0 && variant < cltItemIndexTable::kVariantCount; }
std::size_t VariantSlot(int unique, int variant) {
  return static_cast<std::size_t>(unique) * cltItemIndexTable::kVariantCount +
         static_cast<std::size_t>(variant);
}
}  // namespace

cltItemIndexTable::cltItemIndexTable()
    : indices_(std::make_unique<std::int16_t[]>(kUniqueCount)),
      hasVariants_(std::make_unique<std::uint8_t[]>(kUniqueCount)),
      variantIndices_(
          std::make_unique<std::int16_t[]>(static_cast<std::size_t>(kUniqueCount) * kVariantCount)) {}

cltItemIndexTable::~cltItemIndexTable() = default;

void cltItemIndexTable::SetIndex(int unique, std::int16_t index) {
  if (ValidUnique(unique)) indices_[static_cast<std::size_t>(unique)] = index;
}

void cltItemIndexTable::SetVariantIndex(int unique, int variant, std::int16_t index) {
  if (!ValidUnique(unique) || !ValidVariant(variant)) return;
  hasVariants_[static_cast<std::size_t>(unique)] = 1;
  variantIndices_[VariantSlot(unique, variant)] = index;
}

int cltItemIndexTable::GetItemIndex(int unique, int variant) const {
  // A variant from a stored or received piece may be anything; only 0..19
  // name a column of the variant row.
  if (!ValidUnique(unique) || !ValidVariant(variant)) return 0;
  if (variant == 0 || hasVariants_[static_cast<std::size_t>(unique)] == 0)
    return indices_[static_cast<std::size_t>(unique)];
  return variantIndices_[VariantSlot(unique, variant)];
}

void cltItemIndexTable::SetVariantEntry(int unique, int variant, std::int16_t index) {
  if (ValidUnique(unique) && ValidVariant(variant)) variantIndices_[VariantSlot(unique, variant)] = index;
}

void cltItemIndexTable::SetHasVariants(int unique, bool hasVariants) {
  if (ValidUnique(unique)) hasVariants_[static_cast<std::size_t>(unique)] = hasVariants ? 1 : 0;
}

int cltItemIndexTable::GetUniqueEntry(int unique) const {
  return ValidUnique(unique) ? indices_[static_cast<std::size_t>(unique)] : 0;
}

int cltItemIndexTable::GetVariantEntry(int unique, int variant) const {
  return ValidUnique(unique) && ValidVariant(variant) ? variantIndices_[VariantSlot(unique, variant)] : 0;
}
