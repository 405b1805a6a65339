#include "client/common/cltGuildIndunManager.h"

cltGuildIndunManager::cltGuildIndunManager() = default;

cltGuildIndunManager::~cltGuildIndunManager() = default;
