#include "game/housing/cltSkillMasterManager.h"

cltSkillMasterManager::cltSkillMasterManager() = default;

cltSkillMasterManager::~cltSkillMasterManager() = default;
