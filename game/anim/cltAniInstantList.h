#pragma once
// The instant (event) frames of one animation: up to ten frames, in the
// order of the instant keys that the animation has.
#include <cstdint>

struct cltAniInstantList {
  static constexpr int kMaxFrames = 10;

  std::int16_t count = 0;
  std::int16_t frames[kMaxFrames] = {};

  // Appends a frame; false when the list is full.
  bool Append(std::int16_t frame) {
    if (count < 0 || count >= kMaxFrames) return false;
    frames[count++] = frame;
    return true;
  }
};
