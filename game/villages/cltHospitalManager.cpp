#include "game/village/cltHospitalManager.h"

cltHospitalManager::cltHospitalManager() : cltStructureManager(22) {}

cltHospitalManager::~cltHospitalManager() = default;
