#include "game/battle/cltBattleManagerClient.h"

cltBattleManagerClient::cltBattleManagerClient() = default;

cltBattleManagerClient::~cltBattleManagerClient() = default;
