#pragma once
// The grid path finder: a straight line first, then an A* search over the
// 8 (or 4) neighbours of each cell with step cost 1 and the straight-line
// distance as the estimate. All nodes come from a pool made at
// construction; a search allocates nothing. A route is written far end
// first as (x, y) pairs of 32-bit values; the start cell is never written.
#include <cstdint>
#include <memory>

class IAStarCells;

class cltAStar {
 public:
  static constexpr int kMaxRoute = 15;
  static constexpr int kClientNodes = 300;

  explicit cltAStar(int nodeCount = kClientNodes);
  ~cltAStar();
  cltAStar(const cltAStar&) = delete;
  cltAStar& operator=(const cltAStar&) = delete;

  // The blocked-cell tests of the field map and of the house (not owned).
  void SetFieldCells(IAStarCells* cells) { fieldCells_ = cells; }
  void SetHouseCells(IAStarCells* cells) { houseCells_ = cells; }

  // `count` holds the most cells wanted (1..15) and receives the number of
  // pairs written; `route` holds at least that many pairs. True after a
  // free straight line or a reached goal, false with the route to the
  // examined cell nearest to the goal.
  bool FindPath(int mapIndex, int unused, int startX, int startY, int goalX, int goalY, std::int32_t* route,
                int* count);
  bool FindPathInHouse(int mapIndex, int unused, int startX, int startY, int goalX, int goalY,
                       std::int32_t* route, int* count);

  std::uint8_t GetDiagonal() const { return diagonal_; }
  void SetDiagonal(std::uint8_t value) { diagonal_ = value; }

  // No blocked cell on the line between the two cells, both ends included.
  bool LineOfSight(int x1, int y1, int x2, int y2);
  // The first cell of a route seen straight from its last cell (the one
  // next to the mover): near = r[n-1], far = r[i]; false when none.
  bool FindShortcut(const std::int32_t* route, int count, std::int32_t* outNear, std::int32_t* outFar);

  int GetNodeCount() const { return nodeCount_; }
  int GetFreeNodeCount() const { return freeCount_; }
  int GetMapIndex() const { return mapIndex_; }

 private:
  static constexpr int kNone = -1;
  struct Node {
    int parent;
    int next;
    float f;
    std::int32_t g;
    float h;
    std::int32_t x;
    std::int32_t y;
    int children[8];
    std::uint16_t childCount;
    std::uint8_t inClosed;  // 0 in the open list, 1 in the closed list
  };

  bool Search(IAStarCells* cells, int mapIndex, int startX, int startY, int goalX, int goalY,
              std::int32_t* route, int* count);
  bool Blocked(int x, int y) const;
  void Reset();
  int TakeNode();
  void ReturnNode(int node);
  void ClearNode(int node);
  float Distance(int x, int y) const;
  void InsertOpen(int node);
  // The node of a cell in the open or the closed list (a cell has at most
  // one), kNone when none; the same answer as scanning both lists.
  int FindCell(int x, int y) const;
  void IndexCell(int node);
  std::size_t CellSlot(int x, int y) const;
  int Step();
  // False when the pool or the propagation stack ran out.
  bool Expand(int node);
  bool Propagate(int node);
  void WriteRoute(int end, int steps, std::int32_t* route, int* count) const;
  void WriteNearestRoute(std::int32_t* route, int* count);
  int CountSteps(int end, bool* loop) const;

  int nodeCount_ = 0;
  std::unique_ptr<Node[]> nodes_;
  std::unique_ptr<int[]> freeStack_;
  int freeCount_ = 0;
  std::unique_ptr<int[]> propagation_;
  // The nodes of the current search by cell: open addressing, twice the
  // pool's size rounded up to a power of two; emptied by Reset.
  std::unique_ptr<int[]> cellIndex_;
  std::size_t cellMask_ = 0;
  int propagationCount_ = 0;
  int openHead_ = kNone;
  int openTail_ = kNone;
  int closedHead_ = kNone;
  int best_ = kNone;
  int mapIndex_ = 0;
  std::int32_t startX_ = 0, startY_ = 0, goalX_ = 0, goalY_ = 0;
  int maxLength_ = 10;
  std::uint8_t diagonal_ = 1;
  IAStarCells* fieldCells_ = nullptr;
  IAStarCells* houseCells_ = nullptr;
  IAStarCells* cells_ = nullptr;
};
