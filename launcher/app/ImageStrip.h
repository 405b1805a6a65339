#pragma once
// The frames of a skin control's picture strip: four frames side by side.
// A button shows frame 0 normally, 1 pressed or selected, 2 under the mouse
// and 3 disabled; a check box's square frames are checked, unchecked,
// checked under the mouse and unchecked under the mouse.
#include <cstdint>

class ImageStrip {
 public:
  static constexpr int kFrames = 4;
  static constexpr int kNormal = 0, kPressed = 1, kHover = 2, kDisabled = 3;

  struct Size {
    std::int32_t width;
    std::int32_t height;
  };

  // One frame of a strip bitmap of the given size.
  static Size FrameSize(std::int32_t bitmapWidth, std::int32_t bitmapHeight) {
    return {bitmapWidth / kFrames, bitmapHeight};
  }
  // The frame a button shows; selected wins over every other state.
  static int ButtonFrame(bool selected, bool pressed, bool hover, bool disabled) {
    if (selected || pressed) return kPressed;
    if (hover) return kHover;
    if (disabled) return kDisabled;
    return kNormal;
  }
  // The left edge in the strip of the check box frame to show.
  static std::int32_t CheckFrameX(std::int32_t side, bool shownChecked, bool hover) {
    return (shownChecked ? 0 : side) + (hover ? 2 * side : 0);
  }
  // The top of a square frame centred in a control of the given height.
  static std::int32_t CheckFrameY(std::int32_t controlHeight, std::int32_t side) {
    return (controlHeight - side) / 2;
  }
};
