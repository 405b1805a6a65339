#pragma once
// The meteor: five projectiles of kind 45 falling around the target, fired in the first update that finds
// caster and target.
#include "game/magic/cltMagicEffect.h"

class cltMagicEffectMeteor : public cltMagicEffect {
 public:
  static constexpr int kBulletKind = 45;

  explicit cltMagicEffectMeteor(CMagicMgr* manager);

  bool Action() override;
};
