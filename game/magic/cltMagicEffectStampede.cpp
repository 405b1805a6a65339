#include "game/magic/cltMagicEffectStampede.h"

#include <cstdlib>

#include "game/magic/IMagicBattle.h"
#include "game/magic/IMagicScene.h"

cltMagicEffectStampede::cltMagicEffectStampede(CMagicMgr* manager) : cltMagicEffectRush(manager, 2) {}

bool cltMagicEffectStampede::Start(const MagicEvent& event) {
  cltMagicEffect::Start(event);
  const MagicEvent& e = Event();
  if (!IsBattleSlot(e.caster)) return true;
  IMagicBattle& battle = Battle();
  IMagicScene& scene = Scene();
  const MagicPoint origin = battle.GetFrontPoint(e.caster);
  const MagicBattleCharInfo caster = battle.GetCharInfo(e.caster);
  int targets[IMagicBattle::kMaxLivingSoldiers] = {};
  int targetCount = IsBattleSlot(e.target) ? battle.GetLivingSoldierChars(e.target, targets) : 0;
  if (targetCount < 0) targetCount = 0;
  if (targetCount > IMagicBattle::kMaxLivingSoldiers) targetCount = IMagicBattle::kMaxLivingSoldiers;
  const int creatureKind = e.extraKind > 0 ? e.extraKind : kDefaultCreatureKind;
  int cursor = 0;
  for (int i = 0; i < kCreatureCount; ++i) {
    MagicPoint point = origin;
    point.x += static_cast<float>(100 - std::rand() % 200) / 20.0f;
    point.y += static_cast<float>(100 - std::rand() % 200) / 20.0f;
    const int slot = battle.FindFreeSlot();
    if (!IsBattleSlot(slot)) continue;
    const bool loaderEnabled = scene.IsBackgroundLoaderEnabled();
    scene.SetBackgroundLoaderEnabled(false);
    battle.CreateCreature(slot, caster.person, creatureKind, point);
    scene.SetBackgroundLoaderEnabled(loaderEnabled);
    battle.MarkInUse(slot);
    teamValue_ = caster.teamValue;
    battle.SetTeamValue(slot, caster.teamValue);
    // Against a side with no living soldier the creatures get no order.
    if (targetCount > 0) {
      const int target = targets[cursor];
      cursor = (cursor + 1) % targetCount;
      battle.PushTargetOrder(slot, target, e.param);
    }
    if (followed_ == 0) followed_ = slot;
  }
  // With no creature placed the sequence follows the caster.
  if (followed_ == 0) followed_ = e.caster;
  return true;
}
