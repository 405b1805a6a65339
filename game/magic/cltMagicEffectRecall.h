#pragma once
// The recall: shows nothing; applies the action's queued character updates
// when it starts and finishes at its first update.
#include "game/magic/cltMagicEffect.h"

class cltMagicEffectRecall : public cltMagicEffect {
 public:
  explicit cltMagicEffectRecall(CMagicMgr* manager);

  bool Start(const MagicEvent& event) override;
  bool Action() override;
};
