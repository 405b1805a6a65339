#include "game/magic/cltMagicEffectRush.h"

#include "game/magic/CameraMoveTarget.h"
#include "game/magic/IMagicBattle.h"
#include "game/magic/IMagicScene.h"

cltMagicEffectRush::cltMagicEffectRush(CMagicMgr* manager, int objectType)
    : cltMagicEffect(manager, objectType) {}

bool cltMagicEffectRush::Start(const MagicEvent& event) {
  cltMagicEffect::Start(event);
  if (IsBattleSlot(Event().caster)) followed_ = Event().caster;
  return true;
}

void cltMagicEffectRush::SetCharView(int slot) {
  const MagicPoint position = Battle().GetWorldPosition(slot);
  CameraMoveTarget view;
  view.Set(position, 0.8f, 0.52f, 1, position.z, 12.5f);
  Scene().SetView(view);
}

bool cltMagicEffectRush::Action() {
  if (GetTargetObject() == nullptr || !IsBattleSlot(followed_)) return true;
  IMagicBattle& battle = Battle();
  IMagicScene& scene = Scene();
  const bool cameraFree = !scene.IsCameraPlaying();
  switch (step_) {
    case 0:
      scene.MoveAroundChar(1, 0, 2000, battle.GetCharHandle(followed_), 0);
      step_ = 1;
      break;
    case 1:
      if (cameraFree) {
        SetCharView(followed_);
        step_ = 2;
      }
      break;
    case 2: {
      const int target = battle.GetCharInfo(followed_).currentTarget;
      if (target < 0 || target > kLastBattleSlot) return true;
      const MagicPoint p = battle.GetWorldPosition(target);
      CameraMoveTarget move;
      move.Clear();
      move.Set(p, 0.15f, 0.1f, 1, p.z, 15.0f);
      scene.MoveTo(move, 2000, 0);
      step_ = 3;
      break;
    }
    case 3:
      if (cameraFree) step_ = 4;
      break;
    case 4:
      scene.TurnAroundChar(7, 3000, 2000, battle.GetCharHandle(followed_), 0);
      step_ = 5;
      break;
    case 5:
      if (cameraFree) step_ = 6;
      break;
    default:
      ++step_;
      if (battle.IsInUse(followed_)) SetCharView(followed_);
      break;
  }
  return step_ > kLastStep;
}
