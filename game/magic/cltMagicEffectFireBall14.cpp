#include "game/magic/cltMagicEffectFireBall14.h"

#include "game/magic/IMagicScene.h"

cltMagicEffectFireBall14::cltMagicEffectFireBall14(CMagicMgr* manager) : cltMagicEffectFireBall(manager, 1) {}

bool cltMagicEffectFireBall14::Start(const MagicEvent& event) {
  cltMagicEffectFireBall::Start(event);
  total_ = 2;
  interval_ = 5;
  return true;
}

void cltMagicEffectFireBall14::FireShot(int caster, const MagicPoint& from, const cltOrderTarget& target,
                                        const MagicPoint& to) {
  const MagicEvent& e = Event();
  Scene().CreateBullet(kBulletKind, e.magicKind, caster, e.param, from, target, to, 100.0f, 0, 0);
}
