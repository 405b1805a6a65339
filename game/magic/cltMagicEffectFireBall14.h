#pragma once
// The double fireball: two projectiles of kind 23, five counted updates
// apart.
#include "game/magic/cltMagicEffectFireBall.h"

class cltMagicEffectFireBall14 : public cltMagicEffectFireBall {
 public:
  static constexpr int kBulletKind = 23;

  explicit cltMagicEffectFireBall14(CMagicMgr* manager);

  bool Start(const MagicEvent& event) override;
  void FireShot(int caster, const MagicPoint& from, const cltOrderTarget& target,
                const MagicPoint& to) override;
};
