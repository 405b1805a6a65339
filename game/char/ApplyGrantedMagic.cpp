#include "game/char/ApplyGrantedMagic.h"

#include <cstring>

#include "game/char/cltSolInfo.h"
#include "game/item/cltItemInfo.h"
#include "game/item/cltItemManager.h"
#include "game/magic/CMagicAttribute.h"

int ApplyGrantedMagic(const cltItemManager& items, const CMagicAttribute& magic, const cltItem* itemArray,
                      cltSolInfo& sol, int grade) {
  if (itemArray == nullptr) return 0;
  int offered = 0;
  for (int slot = 0; slot < 2; ++slot) {
    const cltItem& item = itemArray[slot];
    if (item.unique == 0) continue;
    const cltItemInfo* info = items.GetItemInfoByIndex(items.GetItemIndex(item.unique, 0));
    if (info == nullptr || info->grantedMagic[0] <= 0) continue;
    const int kind = info->grantedMagic[0];
    const MagicAttributeRecord* first = magic.GetAttribute(kind, grade, sol.blockType, 0);
    if (first == nullptr) continue;
    const MagicAttributeRecord* second = magic.GetAttribute(kind, info->grantedMagic[1], sol.blockType, 0);
    if (second == nullptr) continue;
    const int level = cltItemManager::GrantedMagicLevel(*info, item, sol.blockType);
    const int steps = level > 1 ? level - 1 : 0;
    const std::int64_t value =
        static_cast<std::int64_t>(second->plain.base) + static_cast<std::int64_t>(steps) * second->plain.step;
    const std::int32_t fields[5] = {kind, info->grantedMagic[1], level, static_cast<std::int32_t>(value),
                                    info->grantedMagic[4]};
    cltSolExtraEffect entry;
    entry.key = fields[0];
    std::memcpy(entry.rest, &fields[1], sizeof(entry.rest));
    // The effect number is the fourteenth 32-bit value of the first record.
    sol.AddExtraEffect(entry, first->activation);
    ++offered;
  }
  return offered;
}
