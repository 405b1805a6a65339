// The grid path finder: 15-cell routes around a wall, the worst case (a
// walled-in goal with the 300-node pool running dry), next to a plain
// breadth-first fill of the same grid. The "allocs" counter gives the heap
// allocations per search (operator new is counted in this program).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <new>
#include <string>
#include <vector>

#include "game/map/cltAStar.h"
#include "game/map/cltCellGrid.h"

namespace {
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// 40 x 40 cells; a wall across x = 20 from y = 5 to 15: the route around it
// takes 12 steps.
cltCellGrid& WallGrid() {
  static cltCellGrid grid = [] {
    cltCellGrid g(40, 40);
    for (int y = 5; y <= 15; ++y) g.SetBlocked(20, y, true);
    return g;
  }();
  return grid;
}

// The goal (30, 10) walled in on all eight sides.
cltCellGrid& ClosedGoalGrid() {
  static cltCellGrid grid = [] {
    cltCellGrid g(60, 60);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx != 0 || dy != 0) g.SetBlocked(30 + dx, 10 + dy, true);
      }
    }
    return g;
  }();
  return grid;
}

void RunSearch(benchmark::State& state, cltCellGrid& grid, int sx, int sy, int gx, int gy, bool expect) {
  cltAStar astar;
  astar.SetFieldCells(&grid);
  std::int32_t route[2 * cltAStar::kMaxRoute];
  const std::uint64_t before = g_allocations.load();
  std::int64_t searches = 0;
  for (auto _ : state) {
    int count = cltAStar::kMaxRoute;
    const bool found = astar.FindPath(0, 0, sx, sy, gx, gy, route, &count);
    if (found != expect) state.SkipWithError("unexpected result");
    benchmark::DoNotOptimize(route);
    ++searches;
  }
  state.counters["allocs"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(searches);
}

void BM_AStar_Route15(benchmark::State& state) { RunSearch(state, WallGrid(), 14, 10, 24, 10, true); }
BENCHMARK(BM_AStar_Route15);

void BM_AStar_StraightLine15(benchmark::State& state) { RunSearch(state, WallGrid(), 1, 35, 30, 35, true); }
BENCHMARK(BM_AStar_StraightLine15);

void BM_AStar_WorstCase(benchmark::State& state) {
  RunSearch(state, ClosedGoalGrid(), 22, 20, 30, 10, false);
}
BENCHMARK(BM_AStar_WorstCase);

// The baseline: a breadth-first fill of the same grid from the same start,
// eight neighbours, until 300 cells were reached.
void Fill(benchmark::State& state, cltCellGrid& grid, int sx, int sy) {
  const int w = grid.GetWidth();
  const int h = grid.GetHeight();
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(w * h));
  std::vector<int> queue(static_cast<std::size_t>(w * h));
  for (auto _ : state) {
    std::fill(seen.begin(), seen.end(), 0);
    int head = 0, tail = 0, reached = 0;
    queue[tail++] = sy * w + sx;
    seen[static_cast<std::size_t>(sy * w + sx)] = 1;
    while (head < tail && reached < 300) {
      const int cell = queue[head++];
      ++reached;
      const int x = cell % w, y = cell / w;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const int nx = x + dx, ny = y + dy;
          if ((dx == 0 && dy == 0) ||
              grid.IsBlocked(static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny)))
            continue;
          const int n = ny * w + nx;
          if (seen[static_cast<std::size_t>(n)] != 0) continue;
          seen[static_cast<std::size_t>(n)] = 1;
          queue[tail++] = n;
        }
      }
    }
    benchmark::DoNotOptimize(reached);
  }
}

void BM_BreadthFirstFill_WallGrid(benchmark::State& state) { Fill(state, WallGrid(), 14, 10); }
BENCHMARK(BM_BreadthFirstFill_WallGrid);

void BM_BreadthFirstFill_ClosedGoalGrid(benchmark::State& state) { Fill(state, ClosedGoalGrid(), 22, 20); }
BENCHMARK(BM_BreadthFirstFill_ClosedGoalGrid);

}  // namespace

BENCHMARK_MAIN();
