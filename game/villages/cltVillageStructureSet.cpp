#include "game/village/cltVillageStructureSet.h"

cltVillageStructureSet::cltVillageStructureSet() = default;

cltVillageStructureSet::~cltVillageStructureSet() = default;
