#pragma once
// The rush: a camera sequence on a followed battle character (the caster),
// around it, toward its current target, turning about it, then three views
// on it. The sequence runs only while the effect holds its camera work; an
// effect without one, or whose followed character or its target lies
// outside the battle table, is finished at once.
#include <cstdint>

#include "game/magic/cltMagicEffect.h"

class cltMagicEffectRush : public cltMagicEffect {
 public:
  static constexpr int kLastStep = 8;

  cltMagicEffectRush(CMagicMgr* manager, int objectType);

  bool Start(const MagicEvent& event) override;
  bool Action() override;

  int GetFollowedChar() const { return followed_; }
  int GetTeamValue() const { return teamValue_; }

 protected:
  void SetCharView(int slot);

  std::int32_t followed_ = 0;
  std::int32_t teamValue_ = 0;
};
