#include "game/housing/cltHousingSupperDataMgr.h"

cltHousingSupperDataMgr::cltHousingSupperDataMgr() = default;

cltHousingSupperDataMgr::~cltHousingSupperDataMgr() = default;
