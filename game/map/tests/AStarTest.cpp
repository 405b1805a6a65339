#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "game/map/cltAStar.h"
#include "game/map/cltCellGrid.h"

namespace {

using Route = std::vector<std::pair<int, int>>;

struct Search {
  bool result = false;
  int count = 0;
  Route route;
};

Search Find(cltAStar& astar, int sx, int sy, int gx, int gy, int count) {
  std::int32_t buffer[2 * 16 + 2];
  for (std::int32_t& v : buffer) v = -7777;
  Search s;
  s.count = count;
  s.result = astar.FindPath(5, 0, sx, sy, gx, gy, buffer, &s.count);
  for (int i = 0; i < s.count; ++i) s.route.emplace_back(buffer[2 * i], buffer[2 * i + 1]);
  // Nothing is written beyond the pairs counted, nor beyond the count asked.
  for (int i = 2 * (count > 0 ? count : 0); i < 2 * 16 + 2; ++i) EXPECT_EQ(buffer[i], -7777) << i;
  return s;
}

// Each step of a route moves to a neighbour; the last pair is next to the
// start.
void ExpectConnected(const Route& route, int sx, int sy, bool allowDiagonal) {
  std::pair<int, int> previous{sx, sy};
  for (auto it = route.rbegin(); it != route.rend(); ++it) {
    const int dx = std::abs(it->first - previous.first);
    const int dy = std::abs(it->second - previous.second);
    EXPECT_LE(dx, 1);
    EXPECT_LE(dy, 1);
    EXPECT_GT(dx + dy, 0);
    if (!allowDiagonal) EXPECT_LE(dx + dy, 1);
    previous = *it;
  }
}

TEST(AStarTest, StraightLines) {
  cltCellGrid grid(20, 20);
  cltAStar astar;
  astar.SetFieldCells(&grid);
  // Start = goal: true with nothing written.
  Search same = Find(astar, 3, 3, 3, 3, 15);
  EXPECT_TRUE(same.result);
  EXPECT_EQ(same.count, 0);
  Search one = Find(astar, 3, 3, 9, 3, 1);
  EXPECT_TRUE(one.result);
  EXPECT_EQ(one.count, 0);
  // The whole line, far end first.
  Search line = Find(astar, 0, 0, 3, 3, 15);
  EXPECT_TRUE(line.result);
  EXPECT_EQ(line.route, (Route{{3, 3}, {2, 2}, {1, 1}}));
  // A line longer than the count holds count - 1 cells.
  Search cut = Find(astar, 0, 0, 12, 0, 5);
  EXPECT_TRUE(cut.result);
  EXPECT_EQ(cut.route, (Route{{4, 0}, {3, 0}, {2, 0}, {1, 0}}));
  EXPECT_EQ(astar.GetFreeNodeCount(), 300);
  EXPECT_EQ(astar.GetMapIndex(), 5);
}

TEST(AStarTest, CountsOutsideOneToFifteenAreRefused) {
  cltCellGrid grid(10, 10);
  cltAStar astar;
  astar.SetFieldCells(&grid);
  std::int32_t buffer[40] = {};
  for (int count : {0, 16, -1}) {
    int n = count;
    EXPECT_FALSE(astar.FindPath(0, 0, 0, 0, 5, 5, buffer, &n));
    EXPECT_EQ(n, count);
  }
  EXPECT_FALSE(astar.FindPath(0, 0, 0, 0, 5, 5, buffer, nullptr));
}

TEST(AStarTest, AroundAWallAndWithoutDiagonals) {
  cltCellGrid grid;
  grid.Parse(
      "..........\n"
      "....#.....\n"
      "....#.....\n"
      "....#.....\n"
      "..........\n");
  cltAStar astar;
  astar.SetFieldCells(&grid);
  Search s = Find(astar, 2, 2, 7, 2, 15);
  ASSERT_TRUE(s.result);
  ASSERT_FALSE(s.route.empty());
  EXPECT_EQ(s.route.front(), (std::pair<int, int>{7, 2}));
  ExpectConnected(s.route, 2, 2, true);
  for (auto& cell : s.route) EXPECT_FALSE(grid.IsBlocked(cell.first, cell.second));

  astar.SetDiagonal(0);
  Search four = Find(astar, 2, 2, 7, 2, 15);
  ASSERT_TRUE(four.result);
  EXPECT_EQ(four.route.front(), (std::pair<int, int>{7, 2}));
  ExpectConnected(four.route, 2, 2, false);
  EXPECT_GT(four.route.size(), s.route.size());
}

TEST(AStarTest, ARouteLongerThanTheCountKeepsTheCellsNearTheStart) {
  cltCellGrid grid;
  grid.Parse(
      "...........\n"
      "#########..\n"
      "...........\n");
  cltAStar astar;
  astar.SetFieldCells(&grid);
  Search s = Find(astar, 0, 2, 0, 0, 4);
  EXPECT_TRUE(s.result);
  ASSERT_EQ(s.count, 4);
  ExpectConnected(s.route, 0, 2, true);
  EXPECT_EQ(s.route.back(), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(s.route.front(), (std::pair<int, int>{4, 2}));
}

TEST(AStarTest, ABlockedGoalGivesTheNearestRoute) {
  cltCellGrid grid;
  grid.Parse(
      ".......\n"
      ".......\n"
      "....###\n"
      "....#X#\n"
      "....###\n");
  cltAStar astar;
  astar.SetFieldCells(&grid);
  Search s = Find(astar, 0, 0, 5, 3, 15);
  EXPECT_FALSE(s.result);
  ASSERT_FALSE(s.route.empty());
  ExpectConnected(s.route, 0, 0, true);
  // The examined cells nearest to (5, 3) lie at distance 2: (3, 3) and (5, 1).
  // Both lie at distance 2; the tie goes to the fewer steps.
  EXPECT_EQ(s.route.front(), (std::pair<int, int>{3, 3}));
  EXPECT_EQ(s.count, 3);
}

TEST(AStarTest, ADryPoolStopsWithTheNearestRoute) {
  cltCellGrid grid(40, 40);
  for (int y = 0; y < 39; ++y) grid.SetBlocked(20, y, true);
  cltAStar astar(12);
  astar.SetFieldCells(&grid);
  Search s = Find(astar, 18, 5, 25, 5, 15);
  EXPECT_FALSE(s.result);
  ASSERT_GE(s.count, 1);
  ExpectConnected(s.route, 18, 5, true);
  EXPECT_EQ(astar.GetFreeNodeCount(), 0);
}

TEST(AStarTest, ABlockedStartStillSearches) {
  cltCellGrid grid(8, 8);
  grid.SetBlocked(1, 1, true);
  cltAStar astar;
  astar.SetFieldCells(&grid);
  Search s = Find(astar, 1, 1, 5, 1, 15);
  EXPECT_TRUE(s.result);
  EXPECT_EQ(s.route.front(), (std::pair<int, int>{5, 1}));
  ExpectConnected(s.route, 1, 1, true);
}

// Four-way routes; where two open nodes have the same f, the one inserted
// later is examined first and leads the route.
TEST(AStarTest, EqualCostsTakeTheLaterNode) {
  cltCellGrid grid;
  grid.Parse(
      ".#.\n"
      "...\n"
      ".#.\n");
  cltAStar astar;
  astar.SetFieldCells(&grid);
  astar.SetDiagonal(0);
  Search s = Find(astar, 0, 0, 2, 0, 15);
  ASSERT_TRUE(s.result);
  EXPECT_EQ(s.route, (Route{{2, 0}, {2, 1}, {1, 1}, {0, 1}}));

  // Symmetric grid: from (1, 0) to (1, 2) around a wall at (1, 1); the
  // neighbours (0, 0) and (2, 0) have equal f, (2, 0) is inserted later and
  // the route goes round the east side.
  cltCellGrid symmetric;
  symmetric.Parse(
      "...\n"
      ".#.\n"
      "...\n");
  astar.SetFieldCells(&symmetric);
  Search east = Find(astar, 1, 0, 1, 2, 15);
  ASSERT_TRUE(east.result);
  EXPECT_EQ(east.route, (Route{{1, 2}, {2, 2}, {2, 1}, {2, 0}}));
  astar.SetDiagonal(1);
}

TEST(AStarTest, LineOfSightAndShortcut) {
  cltCellGrid grid(10, 10);
  grid.SetBlocked(5, 5, true);
  cltAStar astar;
  astar.SetFieldCells(&grid);
  EXPECT_TRUE(astar.LineOfSight(0, 0, 9, 0));
  EXPECT_FALSE(astar.LineOfSight(0, 0, 9, 9));
  EXPECT_FALSE(astar.LineOfSight(5, 5, 5, 5));
  const std::int32_t route[] = {9, 9, 4, 4, 3, 3, 2, 2};
  std::int32_t nearCell[2] = {};
  std::int32_t farCell[2] = {};
  EXPECT_TRUE(astar.FindShortcut(route, 4, nearCell, farCell));
  EXPECT_EQ(nearCell[0], 2);
  EXPECT_EQ(farCell[0], 4);
  EXPECT_FALSE(astar.FindShortcut(route, 0, nearCell, farCell));
}

}  // namespace
