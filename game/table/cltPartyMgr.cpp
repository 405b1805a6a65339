#include "game/table/cltPartyMgr.h"

cltPartyMgr::cltPartyMgr() = default;

cltPartyMgr::~cltPartyMgr() = default;
