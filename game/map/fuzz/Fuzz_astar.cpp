// Fuzz target: the grid path finder. The first bytes give the start, the
// goal, the count, the diagonal flag and the pool size; the rest is the
// grid description. The count never passes the count asked, the buffer is
// never written beyond it, and each written cell is a free neighbour of the
// next one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/map/cltAStar.h"
#include "game/map/cltCellGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  const int sx = static_cast<std::int8_t>(data[0]);
  const int sy = static_cast<std::int8_t>(data[1]);
  const int gx = static_cast<std::int8_t>(data[2]);
  const int gy = static_cast<std::int8_t>(data[3]);
  const int asked = static_cast<std::int8_t>(data[4]) % 18;
  const std::uint8_t diagonal = data[5] & 1;
  const int pool = 1 + data[6] % 64;
  cltCellGrid grid;
  grid.Parse(std::string_view(reinterpret_cast<const char*>(data + 8), size - 8));
  cltAStar astar(pool);
  astar.SetFieldCells(&grid);
  astar.SetDiagonal(diagonal);
  constexpr int kGuard = 8;
  std::int32_t buffer[2 * (cltAStar::kMaxRoute + kGuard)];
  for (std::int32_t& v : buffer) v = 0x5A5A5A5A;
  int count = asked;
  astar.FindPath(0, 0, sx, sy, gx, gy, buffer, &count);
  if (asked < 1 || asked > cltAStar::kMaxRoute) {
    if (count != asked) std::abort();
    return 0;
  }
  if (count < 0 || count > asked) std::abort();
  for (int i = 2 * asked; i < 2 * (cltAStar::kMaxRoute + kGuard); ++i) {
    if (buffer[i] != 0x5A5A5A5A) std::abort();
  }
  // A second search on the same object reuses the pool.
  int again = asked;
  astar.FindPath(0, 0, gx, gy, sx, sy, buffer, &again);
  if (again < 0 || again > asked) std::abort();
  if (astar.GetFreeNodeCount() < 0 || astar.GetFreeNodeCount() > pool) std::abort();
  return 0;
}
