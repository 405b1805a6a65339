#include "game/village/cltTrainingSchoolManager.h"

cltTrainingSchoolManager::cltTrainingSchoolManager() : cltStructureManager(28) {}

cltTrainingSchoolManager::~cltTrainingSchoolManager() = default;
