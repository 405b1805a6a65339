#include "game/item/cltItemIndexTable.h"

cltItemIndexTable::cltItemIndexTable()
    : indices_(std::make_unique<std::int16_t[]>(kUniqueCount)),
      hasVariants_(std::make_unique<std::uint8_t[]>(kUniqueCount)) {}

cltItemIndexTable::~cltItemIndexTable() = default;

void cltItemIndexTable::MakeBlock(std::unique_ptr<std::int16_t[]>& block) {
  block = std::make_unique<std::int16_t[]>(kBlockEntries);
}
