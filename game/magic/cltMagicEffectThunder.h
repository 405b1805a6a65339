#pragma once
// The thunder: a smoke effect at the target, the camera move from the
// caster toward the target, the cast's results handed over once the delay
// of its thunder record has passed, and the removal of a temporary caster.
#include <cstdint>

#include "game/magic/cltMagicEffect.h"

class cltMagicEffectThunder : public cltMagicEffect {
 public:
  explicit cltMagicEffectThunder(CMagicMgr* manager);

  bool Start(const MagicEvent& event) override;
  bool Action() override;
  // Hands the results over once the delay has passed; true then.
  bool Strike();

  std::uint32_t GetDelay() const { return delay_; }

 private:
  std::uint32_t delay_ = 0;
  std::int32_t delayStart_ = 0;
};
