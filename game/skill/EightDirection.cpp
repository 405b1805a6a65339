#include "game/skill/EightDirection.h"

int GetEightDirection(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::int64_t dx = x1 > x2 ? static_cast<std::int64_t>(x1) - x2 : static_cast<std::int64_t>(x2) - x1;
  const std::int64_t dy = y1 > y2 ? static_cast<std::int64_t>(y1) - y2 : static_cast<std::int64_t>(y2) - y1;
  if (dx == 0 && dy == 0) return 0x01;
  const int h = x1 < x2 ? 0x40 : x1 > x2 ? 0x04 : 0;
  const int v = y1 < y2 ? 0x01 : y1 > y2 ? 0x10 : 0;
  if (dx > dy) return dx >= 3 * dy ? h : (h | v);
  if (dx == dy) return h | v;
  return dy >= 3 * dx ? v : (v | h);
}
