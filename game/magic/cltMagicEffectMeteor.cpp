#include "game/magic/cltMagicEffectMeteor.h"

#include "game/magic/IMagicBattle.h"

cltMagicEffectMeteor::cltMagicEffectMeteor(CMagicMgr* manager) : cltMagicEffect(manager, 3) {}

bool cltMagicEffectMeteor::Action() { return FireVolley(kBulletKind, Battle().IsBattleField()); }
