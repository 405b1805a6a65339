#include "game/quest/cltLGClassMgr.h"

cltLGClassMgr::cltLGClassMgr() = default;

cltLGClassMgr::~cltLGClassMgr() = default;
