#pragma once
// Points and 3D-character handles as the magic effects pass them on.
#include <cstdint>

struct MagicPoint {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// A 3D character of the scene: character kind and character name; name -1
// means none.
struct MagicCharHandle {
  std::int32_t kind = 0;
  std::int32_t name = -1;
};

// The target of a projectile: a battle slot (or battle-field index) and a
// map cell.
struct cltOrderTarget {
  std::int32_t index = 0;
  std::int16_t mapIndex = 0;
  std::int16_t cellX = 0;
  std::int16_t cellY = 0;
  std::int32_t rate = 100;
  std::int32_t count = 1;
};
