#pragma once
// The stampede: up to nine summoned creatures placed in front of the
// caster and sent in turn at the living soldiers of the target's side; the
// rush camera sequence follows the first of them.
#include "game/magic/cltMagicEffectRush.h"

class cltMagicEffectStampede : public cltMagicEffectRush {
 public:
  static constexpr int kCreatureCount = 9;
  static constexpr int kDefaultCreatureKind = 227;

  explicit cltMagicEffectStampede(CMagicMgr* manager);

  bool Start(const MagicEvent& event) override;
};
