#include "game/villages/cltTrainingSchoolManager.h"

cltTrainingSchoolManager::cltTrainingSchoolManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltTrainingSchoolManager::~cltTrainingSchoolManager() = default;
