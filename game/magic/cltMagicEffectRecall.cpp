#include "game/magic/cltMagicEffectRecall.h"

#include "game/magic/IMagicBattle.h"

cltMagicEffectRecall::cltMagicEffectRecall(CMagicMgr* manager) : cltMagicEffect(manager, 5) {}

bool cltMagicEffectRecall::Start(const MagicEvent& event) {
  cltMagicEffect::Start(event);
  const MagicParamRecord& param = Event().param;
  if (param.action != 0) {
    Battle().ApplyQueuedCharInfo(param);
    Battle().MarkActionDone(param);
  }
  return true;
}

bool cltMagicEffectRecall::Action() { return true; }
