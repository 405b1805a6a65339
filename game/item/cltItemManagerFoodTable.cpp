// The table of food: its use, effect, percentage, flags, craft recipe and
// the two food values, as a column layout read by the common loading
// procedure.
#include "game/item/ItemTableLayouts.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableLoader.h"

namespace {

using namespace itemcol;
using K = cltItemColumn;
using I = cltItemInfo;

constexpr cltItemColumn kFoodColumns[] = {Flag(0x1),
                                          Flag(0x2 | 0x4000),
                                          Text(K::kUseName, 64),
                                          Text(K::kUseSubName, 64),
                                          Text(K::kEffectName, 256),
                                          Of(K::kPercent),
                                          Flag(0x8),
                                          TrueRequirement(0x1),
                                          FlagSetClear(0x4),
                                          Flag(0x10),
                                          Of(K::kCraftWork),
                                          Of(K::kCraftLevel),
                                          Field(&I::foodValue1),
                                          Field(&I::foodValue2),
                                          Truth(&I::foodFlag1),
                                          Truth(&I::foodFlag2),
                                          Of(K::kCraftUnit),
                                          Text(K::kMaterials, 256),
                                          UnusedText(256),
                                          Field(&I::miscValue1),
                                          Field(&I::helpTextKey)};

}  // namespace

const cltItemTableLayout kFoodTableLayout{.categoryCode = 4, .craftSkill = 18, .columns = kFoodColumns};

void cltItemManager::LoadFoodInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kFoodTableLayout);
}
