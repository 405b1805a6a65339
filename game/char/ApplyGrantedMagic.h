#pragma once
// The magic that the items of slots 0 and 1 of a mercenary's item array
// grant: each becomes a 20-byte extra effect of the block {magic kind,
// level key, effect level, effect value, chance}, added with the effect
// number of the magic's first record.
#include <cstdint>

struct cltItem;
struct cltSolInfo;
class cltItemManager;
class CMagicAttribute;

// `grade` is the mercenary's grade; the block type selects the magic
// records. Answers how many effects were offered to the block.
int ApplyGrantedMagic(const cltItemManager& items, const CMagicAttribute& magic, const cltItem* itemArray,
                      cltSolInfo& sol, int grade);
