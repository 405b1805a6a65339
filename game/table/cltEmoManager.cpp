#include "game/table/cltEmoManager.h"

cltEmoManager::cltEmoManager() = default;

cltEmoManager::~cltEmoManager() = default;
