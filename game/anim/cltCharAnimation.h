#pragma once
// One animation entry of a kind: its index, playback rate, frame count,
// instant frames and trail flag.
#include <cstdint>

#include "game/anim/cltAniInstantList.h"

class cltCharAnimationManager;

struct cltCharAnimation {
  cltCharAnimationManager* owner = nullptr;
  std::int32_t animationIndex = 0;
  std::int32_t rate = 0;        // percent; 1.0 of the 3D data is 100
  std::int32_t frameCount = 0;  // at least 1 for entries from the 3D data
  std::int32_t third = 0;
  cltAniInstantList instants;
  bool trail = false;
};
