#pragma once
// A camera view: look-at point, the two angles, the distance, the height of
// the view and its flag. Passed by value to the camera control's moves.
#include <cstdint>

#include "game/magic/MagicGeometry.h"

class CameraMoveTarget {
 public:
  void Clear();
  void Set(const MagicPoint& point, float secondAngle, float firstAngle, std::uint8_t flag, float height,
           float distance);

  float distance = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float secondAngle = 0.0f;
  float firstAngle = 0.0f;
  std::uint8_t flag = 0;
  float height = 0.0f;
};
