#pragma once
// The blocked-cell test that the path finder asks: the path-search
// character's view of the map (collision and other characters). The world
// layer provides it for the field map and the house; a headless cell grid
// provides it natively.
#include <cstdint>

class IAStarCells {
 public:
  virtual ~IAStarCells() = default;
  virtual bool IsBlocked(std::int16_t x, std::int16_t y) = 0;
};
