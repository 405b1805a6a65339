#pragma once
// The playback state of a character's current animation: the frame shown,
// the animation's instant frames and the colour kind of the character.
#include <cstdint>

#include "game/anim/cltAniInstantList.h"

class cltAniPlayState {
 public:
  int currentFrame = 0;
  cltAniInstantList instants;
  int colourKind = 0;

  // The frame to show after the current one: never skips an instant frame;
  // 0 with `finished` set once the frame count is reached.
  int ClampNextFrame(int next, int frameCount, bool* finished) const;
  // The colour of the colour kind: red, green, blue.
  void GetKindColour(float* rgb) const;
};
