#include "game/table/cltNPCItemInfo.h"

cltNPCItemInfo::cltNPCItemInfo() = default;

cltNPCItemInfo::~cltNPCItemInfo() = default;
