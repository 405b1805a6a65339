#include "game/villages/cltVillageStructureSet.h"

cltVillageStructureSet::cltVillageStructureSet() = default;

cltVillageStructureSet::~cltVillageStructureSet() = default;
