#pragma once
// The fireball: the camera move of the thunder, then one projectile of the
// kind that the magic's fireball record names.
#include <cstdint>

#include "game/magic/cltMagicEffect.h"

class cltMagicEffectFireBall : public cltMagicEffect {
 public:
  cltMagicEffectFireBall(CMagicMgr* manager, int objectType);

  // Resets the shot counters; the event copy stays.
  void ClearEvent() override;
  bool Start(const MagicEvent& event) override;
  bool Action() override;
  // Fires the next shot when it is due; true when all shots are fired.
  bool FireShots();
  virtual void FireShot(int caster, const MagicPoint& from, const cltOrderTarget& target,
                        const MagicPoint& to);

  void ResetShots();
  int GetShotsFired() const { return fired_; }
  int GetShotsTotal() const { return total_; }

 protected:
  std::int32_t fired_ = 0;
  std::int32_t total_ = 1;
  std::int32_t counter_ = 0;
  std::int32_t interval_ = 0;
};
