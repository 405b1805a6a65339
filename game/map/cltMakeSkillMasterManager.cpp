#include "game/map/cltMakeSkillMasterManager.h"

cltMakeSkillMasterManager::cltMakeSkillMasterManager() = default;

cltMakeSkillMasterManager::~cltMakeSkillMasterManager() = default;
