#pragma once
// The rain of fire: five projectiles of kind 58 falling around the target, fired in the first update that
// finds caster and target.
#include "game/magic/cltMagicEffect.h"

class cltMagicEffectRainOfFire : public cltMagicEffect {
 public:
  static constexpr int kBulletKind = 58;

  explicit cltMagicEffectRainOfFire(CMagicMgr* manager);

  bool Action() override;
};
