#include "client/common/cltIndunManager.h"

#include "game/indun/cltRaidGroupIndunTable.h"

cltIndunManager::cltIndunManager() : m_table(std::make_unique<cltRaidGroupIndunTable>()) {}

cltIndunManager::~cltIndunManager() = default;
