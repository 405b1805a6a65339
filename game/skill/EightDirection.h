#pragma once
// The eight-direction code from one point towards another: 0x01 towards
// larger y, 0x10 smaller y, 0x40 larger x, 0x04 smaller x, combined for the
// diagonals. The same point gives 0x01.
#include <cstdint>

int GetEightDirection(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
