#include "game/magic/cltMagicEffectThunder.h"

#include <cmath>
#include <cstdlib>

#include "game/magic/CMagicMgr.h"
#include "game/magic/IMagicBattle.h"
#include "game/magic/IMagicScene.h"

namespace {

// Character uniques of the temporary characters that a thunder's caster
// may be; such a caster leaves the battle with its cast.
constexpr int kFirstTemporaryUnique = 3500;
constexpr int kLastTemporaryUnique = 16499;
constexpr int kCasterLeaveSmoke = 46;
constexpr int kFormationCentreCell = 4;

}  // namespace

cltMagicEffectThunder::cltMagicEffectThunder(CMagicMgr* manager) : cltMagicEffect(manager, 0) {}

bool cltMagicEffectThunder::Start(const MagicEvent& event) {
  cltMagicEffect::Start(event);
  const MagicEvent& e = Event();
  CMagicMgr& manager = Manager();
  int smokeKind = 0;
  float size = 1.0f;
  std::int32_t delay = 0;
  for (int i = 0; i < manager.GetThunderInfoCount(); ++i) {
    const MagicThunderInfo* info = manager.GetThunderInfo(i);
    if (info == nullptr) break;
    if (info->magicKind == e.magicKind) {
      smokeKind = info->smokeKind;
      delay = info->delay;
      size = info->smokeSize;
      break;
    }
  }
  IMagicBattle& battle = Battle();
  const bool battleField = battle.IsBattleField();
  if (smokeKind != 0) {
    bool valid = false;
    MagicPoint point;
    if (battleField) {
      valid = battle.IsValidBFChar(e.target);
      if (valid) point = battle.GetBFStoredPosition(e.target);
    } else {
      valid = IsBattleSlot(e.target) && battle.IsInUse(e.target);
      if (valid) {
        point = battle.GetFormationCellPos(battle.GetCharInfo(e.target).playerIndex, kFormationCentreCell);
        point.z = Scene().GetTerrainHeight(point.x, point.y);
      }
    }
    if (valid) {
      Scene().CreateSmoke(static_cast<std::int16_t>(smokeKind), point, 0, nullptr, 1, 0.0f, size, 0, -1);
    }
  }
  // The delay is shortened by the battle's speed; a factor that is not a
  // positive number leaves it as read.
  const auto read = static_cast<std::uint32_t>(delay);
  const float factor = battle.GetSpeedFactor();
  if (factor > 0.0f && std::isfinite(factor)) {
    const double scaled = static_cast<double>(read) / static_cast<double>(factor);
    delay_ = scaled >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(scaled);
  } else {
    delay_ = read;
  }
  delayStart_ = Scene().GetFrameTime();
  return true;
}

bool cltMagicEffectThunder::Strike() {
  const std::int64_t elapsed = std::llabs(static_cast<std::int64_t>(Scene().GetFrameTime()) - delayStart_);
  if (elapsed < static_cast<std::int64_t>(delay_)) return false;
  const MagicEvent& e = Event();
  if (Battle().IsBattleField()) {
    Battle().ApplyBFActionResults(e.param, e.target);
  } else {
    Battle().ApplyActionResults(e.param, e.target);
  }
  return true;
}

bool cltMagicEffectThunder::Action() {
  CameraWait();
  if (!Strike() || step_ < 2) return false;
  const MagicEvent& e = Event();
  IMagicBattle& battle = Battle();
  const MagicAttributeRecord* attribute = Manager().GetAttribute(e.magicKind, e.grade, 0, 0);
  if (battle.IsBattleField() || attribute == nullptr || (attribute->flags & 1u) == 0) return true;
  if (!IsBattleSlot(e.caster)) return true;
  const MagicCharHandle handle = battle.GetCharHandle(e.caster);
  if (handle.name == -1) return true;
  const MagicPoint position = Scene().GetCharPosition(handle);
  const MagicBattleCharInfo caster = battle.GetCharInfo(e.caster);
  const int unique = battle.GetCharUnique(caster.person);
  if (unique >= kFirstTemporaryUnique && unique <= kLastTemporaryUnique) {
    Scene().CreateSmoke(kCasterLeaveSmoke, position, 0, nullptr, 1, 0.0f, 1.0f, 0, -1);
    battle.RemoveChar(e.caster);
    battle.ClearSoldierKind(caster.person, caster.soldierSlot);
  }
  return true;
}
