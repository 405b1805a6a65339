#include "game/anim/cltAniPlayState.h"

int cltAniPlayState::ClampNextFrame(int next, int frameCount, bool* finished) const {
  const int count = instants.count < 0                               ? 0
                    : instants.count > cltAniInstantList::kMaxFrames ? cltAniInstantList::kMaxFrames
                                                                     : instants.count;
  for (int i = 0; i < count; ++i) {
    if (instants.frames[i] > currentFrame) {
      return instants.frames[i] < next ? instants.frames[i] : next;
    }
  }
  if (next >= frameCount) {
    if (finished != nullptr) *finished = true;
    return 0;
  }
  return next;
}

void cltAniPlayState::GetKindColour(float* rgb) const {
  static constexpr float kColours[7][3] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1},
                                           {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (rgb == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    rgb[i] = colourKind >= 0 && colourKind < 7 ? kColours[colourKind][i] : 0.0f;
  }
}
