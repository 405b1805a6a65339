#include "game/battlefield/cltBFObjKindInfoMgr.h"

cltBFObjKindInfoMgr::cltBFObjKindInfoMgr() = default;

cltBFObjKindInfoMgr::~cltBFObjKindInfoMgr() = default;
