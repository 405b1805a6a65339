#include "game/magic/cltMagicEffectFireBall.h"

#include "game/magic/CMagicMgr.h"
#include "game/magic/IMagicBattle.h"
#include "game/magic/IMagicScene.h"

cltMagicEffectFireBall::cltMagicEffectFireBall(CMagicMgr* manager, int objectType)
    : cltMagicEffect(manager, objectType) {}

void cltMagicEffectFireBall::ResetShots() {
  total_ = 1;
  fired_ = 0;
  counter_ = 0;
  interval_ = 0;
}

void cltMagicEffectFireBall::ClearEvent() { ResetShots(); }

bool cltMagicEffectFireBall::Start(const MagicEvent& event) {
  ClearEvent();
  return cltMagicEffect::Start(event);
}

bool cltMagicEffectFireBall::FireShots() {
  if (fired_ >= total_) return true;
  const MagicEvent& e = Event();
  IMagicBattle& battle = Battle();
  if (!battle.IsBattleField()) {
    // A caster or target outside the battle table can never be found: the
    // cast fires nothing and counts as done.
    if (!IsBattleSlot(e.caster) || !IsBattleSlot(e.target)) {
      fired_ = total_;
      return true;
    }
  } else {
    if (!battle.IsValidBFChar(e.caster)) return false;
    if (!battle.IsValidBFChar(e.target) && e.cellX == -1 && e.cellY == -1) return false;
  }
  cltOrderTarget target;
  target.index = e.target;
  target.mapIndex = 0;
  target.cellX = static_cast<std::int16_t>(e.cellX);
  target.cellY = static_cast<std::int16_t>(e.cellY);
  if (Manager().GetAttributeTable() == nullptr) return false;
  if (fired_ == 0 || counter_ >= interval_) {
    FireShot(e.caster, MagicPoint{}, target, MagicPoint{});
    ++fired_;
  }
  ++counter_;
  return fired_ >= total_;
}

void cltMagicEffectFireBall::FireShot(int caster, const MagicPoint& from, const cltOrderTarget& target,
                                      const MagicPoint& to) {
  const MagicEvent& e = Event();
  CMagicMgr& manager = Manager();
  for (int i = 0; i < manager.GetFireBallInfoCount(); ++i) {
    const MagicFireBallInfo* info = manager.GetFireBallInfo(i);
    if (info == nullptr) break;
    if (info->magicKind != e.magicKind) continue;
    if (info->bulletKind != 0) {
      Scene().CreateBullet(info->bulletKind, e.magicKind, caster, e.param, from, target, to, 100.0f, 0, 0);
    }
    return;
  }
}

bool cltMagicEffectFireBall::Action() {
  CameraWait();
  return FireShots() && step_ >= 2;
}
