#include "game/magic/cltMagicEffectRainOfFire.h"

cltMagicEffectRainOfFire::cltMagicEffectRainOfFire(CMagicMgr* manager) : cltMagicEffect(manager, 4) {}

bool cltMagicEffectRainOfFire::Action() { return FireVolley(kBulletKind, false); }
