#include "game/indun/cltRaidGroupIndunTable.h"

cltRaidGroupIndunTable::cltRaidGroupIndunTable() = default;

cltRaidGroupIndunTable::~cltRaidGroupIndunTable() = default;
