#pragma once
// A small item table of the common shape, read by the common loading
// procedure from its column layout: the seven common columns, then
// materials, craft unit, use name, a flag column, a "TRUE" class column, a
// truth column, durability, a period in days, an effect name and the help
// key. The tests, the fuzz target and the benchmark read tables of this
// shape the way every per-type loader does.
#include <cstdint>

#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableLoader.h"

namespace itemtest {

inline constexpr int kFixtureType = 27;  // FOOD

inline constexpr cltItemColumn kFixtureColumns[] = {itemcol::Text(cltItemColumn::kMaterials, 256),
                                                    itemcol::Of(cltItemColumn::kCraftUnit),
                                                    itemcol::Text(cltItemColumn::kUseName, 64),
                                                    itemcol::Flag(0x2 | 0x4000),
                                                    itemcol::Class(u"CLS_FENCER"),
                                                    itemcol::Truth(&cltItemInfo::foodFlag1),
                                                    itemcol::Of(cltItemColumn::kDurability),
                                                    itemcol::Of(cltItemColumn::kPeriodDays),
                                                    itemcol::Text(cltItemColumn::kEffectName, 256),
                                                    itemcol::Field(&cltItemInfo::helpTextKey)};

inline const cltItemTableLayout kFixtureLayout{.categoryCode = 4, .columns = kFixtureColumns};

// Reads the table with `open` (a file or bytes in memory); returns the
// number of rows registered.
template <typename Opener>
int LoadFixtureTable(cltItemManager& manager, Opener open) {
  cltItemTableLoader loader(manager, kFixtureType, kFixtureLayout);
  return open(loader) ? loader.Run() : 0;
}

}  // namespace itemtest
