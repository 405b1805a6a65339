#include "client/common/cltEffectManager.h"

cltEffectManager::cltEffectManager() = default;

cltEffectManager::~cltEffectManager() = default;
