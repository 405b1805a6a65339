#include "game/quest/cltQuestManager.h"

cltQuestManager::cltQuestManager() = default;

cltQuestManager::~cltQuestManager() = default;
