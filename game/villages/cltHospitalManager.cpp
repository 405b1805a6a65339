#include "game/villages/cltHospitalManager.h"

cltHospitalManager::cltHospitalManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltHospitalManager::~cltHospitalManager() = default;
