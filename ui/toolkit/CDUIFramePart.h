#pragma once
// One piece of a tiled frame (three rows, three columns or three by three):
// the element that draws it and where it goes, in dialog coordinates.
#include "ui/toolkit/CDUIElement.h"
#include "ui/toolkit/DUIRect.h"

struct CDUIFramePart {
  CDUIElement m_Element;
  DUIRect m_rcDest;
};

// Frame modes of controls and dialog backgrounds.
inline constexpr int kDUIFramePlain = 0;
inline constexpr int kDUIFrameRows = 2;
inline constexpr int kDUIFrameColumns = 3;
inline constexpr int kDUIFrameGrid = 5;
inline constexpr bool IsDUIFrameMode(int mode) {
  return mode == kDUIFrameRows || mode == kDUIFrameColumns || mode == kDUIFrameGrid;
}
