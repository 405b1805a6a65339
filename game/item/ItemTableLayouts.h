#pragma once
// The column layouts of the per-type item tables that this build reads,
// one per table; the loader list names them.
#include "game/item/cltItemTableLayout.h"

extern const cltItemTableLayout kSwordTableLayout;
extern const cltItemTableLayout kSpearTableLayout;
extern const cltItemTableLayout kAxeTableLayout;
extern const cltItemTableLayout kBowTableLayout;
extern const cltItemTableLayout kFoodTableLayout;
