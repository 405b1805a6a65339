#pragma once
// The column layouts of the per-type item tables that this build reads,
// one per table; the loader list names them.
#include "game/item/cltItemTableLayout.h"

extern const cltItemTableLayout kSwordTableLayout;
extern const cltItemTableLayout kSpearTableLayout;
extern const cltItemTableLayout kAxeTableLayout;
extern const cltItemTableLayout kBowTableLayout;
extern const cltItemTableLayout kFoodTableLayout;
extern const cltItemTableLayout kStaffTableLayout;
extern const cltItemTableLayout kGunTableLayout;
extern const cltItemTableLayout kCannonTableLayout;
extern const cltItemTableLayout kMechTableLayout;
extern const cltItemTableLayout kArmorTableLayout;
extern const cltItemTableLayout kHelmetTableLayout;
extern const cltItemTableLayout kGloveTableLayout;
extern const cltItemTableLayout kPantsTableLayout;
extern const cltItemTableLayout kShieldTableLayout;
extern const cltItemTableLayout kOrbTableLayout;
extern const cltItemTableLayout kBootsTableLayout;
extern const cltItemTableLayout kRingTableLayout;
extern const cltItemTableLayout kEarRingTableLayout;
extern const cltItemTableLayout kBraceletTableLayout;
