#include "game/map/cltAStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/char/CharServices.h"
#include "game/map/IAStarCells.h"
#include "support/cltLogWriter.h"

namespace {

// Walks the cells of the line from (x1, y1) to (x2, y2), the first cell
// first, and calls `visit` for each; `visit` answers false to stop. The
// axis with the larger distance leads (x on a tie).
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int major = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  int error = 2 * minor - major;
  int x = x1;
  int y = y1;
  for (int i = 0; i <= major; ++i) {
    if (!visit(x, y)) return;
    if (error >= 0) {
      if (xMajor) {
        y += sy;
      } else {
        x += sx;
      }
      error -= 2 * major;
    }
    error += 2 * minor;
    if (xMajor) {
      x += sx;
    } else {
      y += sy;
    }
  }
}

}  // namespace

cltAStar::cltAStar(int nodeCount) {
  nodeCount_ = nodeCount > 0 ? nodeCount : 1;
  nodes_ = std::make_unique<Node[]>(static_cast<std::size_t>(nodeCount_));
  freeStack_ = std::make_unique<int[]>(static_cast<std::size_t>(nodeCount_));
  propagation_ = std::make_unique<int[]>(static_cast<std::size_t>(nodeCount_));
  std::size_t slots = 16;
  while (slots < 2 * static_cast<std::size_t>(nodeCount_)) slots *= 2;
  cellIndex_ = std::make_unique<int[]>(slots);
  cellMask_ = slots - 1;
  std::fill(cellIndex_.get(), cellIndex_.get() + slots, kNone);
  for (int i = 0; i < nodeCount_; ++i) {
    ClearNode(i);
    freeStack_[i] = nodeCount_ - 1 - i;
  }
  freeCount_ = nodeCount_;
  Reset();
}

cltAStar::~cltAStar() = default;

void cltAStar::ClearNode(int node) {
  Node& n = nodes_[node];
  std::memset(&n, 0, sizeof(n));
  n.parent = kNone;
  n.next = kNone;
  for (int& c : n.children) c = kNone;
}

int cltAStar::TakeNode() {
  if (freeCount_ == 0) return kNone;
  const int node = freeStack_[--freeCount_];
  ClearNode(node);
  return node;
}

void cltAStar::ReturnNode(int node) {
  ClearNode(node);
  freeStack_[freeCount_++] = node;
}

void cltAStar::Reset() {
  for (int head : {openHead_, closedHead_}) {
    while (head != kNone) {
      const int next = nodes_[head].next;
      ReturnNode(head);
      head = next;
    }
  }
  openHead_ = openTail_ = closedHead_ = kNone;
  std::fill(cellIndex_.get(), cellIndex_.get() + cellMask_ + 1, kNone);
  propagationCount_ = 0;
  startX_ = startY_ = goalX_ = goalY_ = 0;
  best_ = kNone;
}

bool cltAStar::Blocked(int x, int y) const {
  return cells_ != nullptr && cells_->IsBlocked(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

float cltAStar::Distance(int x, int y) const {
  const float dx = static_cast<float>(x - goalX_);
  const float dy = static_cast<float>(y - goalY_);
  return std::sqrt(dx * dx + dy * dy);
}

void cltAStar::InsertOpen(int node) {
  Node& n = nodes_[node];
  int previous = kNone;
  int current = openHead_;
  while (current != kNone && nodes_[current].f < n.f) {
    previous = current;
    current = nodes_[current].next;
  }
  n.next = current;
  if (previous == kNone) {
    openHead_ = node;
  } else {
    nodes_[previous].next = node;
  }
  if (current == kNone) openTail_ = node;
}

std::size_t cltAStar::CellSlot(int x, int y) const {
  const std::uint32_t key =
      static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
  return static_cast<std::size_t>(key ^ (key >> 15)) & cellMask_;
}

int cltAStar::FindCell(int x, int y) const {
  for (std::size_t slot = CellSlot(x, y);; slot = (slot + 1) & cellMask_) {
    const int n = cellIndex_[slot];
    if (n == kNone) return kNone;
    if (nodes_[n].x == x && nodes_[n].y == y) return n;
  }
}

void cltAStar::IndexCell(int node) {
  std::size_t slot = CellSlot(nodes_[node].x, nodes_[node].y);
  while (cellIndex_[slot] != kNone) slot = (slot + 1) & cellMask_;
  cellIndex_[slot] = node;
}

bool cltAStar::FindPath(int mapIndex, int, int startX, int startY, int goalX, int goalY, std::int32_t* route,
                        int* count) {
  return Search(fieldCells_, mapIndex, startX, startY, goalX, goalY, route, count);
}

bool cltAStar::FindPathInHouse(int mapIndex, int, int startX, int startY, int goalX, int goalY,
                               std::int32_t* route, int* count) {
  return Search(houseCells_, mapIndex, startX, startY, goalX, goalY, route, count);
}

bool cltAStar::Search(IAStarCells* cells, int mapIndex, int startX, int startY, int goalX, int goalY,
                      std::int32_t* route, int* count) {
  if (count == nullptr || *count < 1 || *count > kMaxRoute) return false;
  cells_ = cells;
  mapIndex_ = mapIndex;
  maxLength_ = *count;
  *count = 0;

  // The straight line.
  std::int32_t line[kMaxRoute][2];
  int length = 0;
  bool free = true;
  bool reached = false;
  WalkLine(startX, startY, goalX, goalY, [&](int x, int y) {
    if (Blocked(x, y)) {
      free = false;
      return false;
    }
    line[length][0] = x;
    line[length][1] = y;
    ++length;
    reached = (x == goalX && y == goalY) || length >= maxLength_;
    return !reached;
  });
  if (free && reached) {
    for (int i = length - 1, out = 0; i >= 1; --i, ++out) {
      route[2 * out] = line[i][0];
      route[2 * out + 1] = line[i][1];
    }
    *count = length - 1;
    return true;
  }

  // The A* search.
  Reset();
  startX_ = startX;
  startY_ = startY;
  goalX_ = goalX;
  goalY_ = goalY;
  const int start = TakeNode();
  if (start == kNone) return false;
  Node& s = nodes_[start];
  s.x = startX;
  s.y = startY;
  s.g = 0;
  s.h = Distance(startX, startY);
  s.f = s.h;
  InsertOpen(start);
  IndexCell(start);
  int result = 0;
  while ((result = Step()) == 0) {
  }
  if (result == 1 && best_ != kNone) {
    bool loop = false;
    WriteRoute(best_, CountSteps(best_, &loop), route, count);
    return true;
  }
  WriteNearestRoute(route, count);
  return false;
}

int cltAStar::Step() {
  const int node = openHead_;
  if (node == kNone) return -1;
  openHead_ = nodes_[node].next;
  if (openHead_ == kNone) openTail_ = kNone;
  nodes_[node].next = closedHead_;
  nodes_[node].inClosed = 1;
  closedHead_ = node;
  best_ = node;
  if (nodes_[node].x == goalX_ && nodes_[node].y == goalY_) return 1;
  return Expand(node) ? 0 : -1;
}

bool cltAStar::Expand(int node) {
  static constexpr int kOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                         {0, 1},   {1, -1}, {1, 0},  {1, 1}};
  const std::int32_t c = nodes_[node].g + 1;
  for (const auto& offset : kOffsets) {
    if (diagonal_ == 0 && offset[0] != 0 && offset[1] != 0) continue;
    const int x = nodes_[node].x + offset[0];
    const int y = nodes_[node].y + offset[1];
    if (Blocked(x, y)) continue;
    const int known = FindCell(x, y);
    if (known != kNone && nodes_[known].inClosed == 0) {
      const int open = known;
      Node& o = nodes_[open];
      if (c < o.g) {
        o.parent = node;
        o.g = c;
        o.f = o.h + static_cast<float>(c);
      }
      continue;
    }
    if (known != kNone) {
      const int closed = known;
      Node& n = nodes_[node];
      if (n.childCount < 8) n.children[n.childCount++] = closed;
      Node& k = nodes_[closed];
      if (c < k.g) {
        k.parent = node;
        k.g = c;
        k.f = k.h + static_cast<float>(c);
        if (!Propagate(closed)) return false;
      }
      continue;
    }
    const int fresh = TakeNode();
    if (fresh == kNone) return false;
    Node& f = nodes_[fresh];
    f.parent = node;
    f.x = x;
    f.y = y;
    f.g = c;
    f.h = Distance(x, y);
    f.f = f.h + static_cast<float>(c);
    InsertOpen(fresh);
    IndexCell(fresh);
    Node& n = nodes_[node];
    if (n.childCount < 8) n.children[n.childCount++] = fresh;
  }
  return true;
}

bool cltAStar::Propagate(int node) {
  propagationCount_ = 0;
  int current = node;
  for (;;) {
    const Node& n = nodes_[current];
    for (int i = 0; i < n.childCount; ++i) {
      const int child = n.children[i];
      Node& k = nodes_[child];
      if (n.g + 1 < k.g) {
        k.g = n.g + 1;
        k.f = k.h + static_cast<float>(k.g);
        k.parent = current;
        // A propagation that needs more entries than the pool has nodes
        // stops the search.
        if (propagationCount_ >= nodeCount_) return false;
        propagation_[propagationCount_++] = child;
      }
    }
    if (propagationCount_ == 0) return true;
    current = propagation_[--propagationCount_];
  }
}

int cltAStar::CountSteps(int end, bool* loop) const {
  int steps = 0;
  *loop = false;
  for (int n = nodes_[end].parent; n != kNone; n = nodes_[n].parent) {
    if (n == end || steps >= nodeCount_) {
      *loop = true;
      break;
    }
    ++steps;
  }
  return steps;
}

void cltAStar::WriteRoute(int end, int steps, std::int32_t* route, int* count) const {
  if (steps <= 0) {
    route[0] = startX_;
    route[1] = startY_;
    *count = 1;
    return;
  }
  int e = end;
  int pairs = steps;
  if (steps > maxLength_) {
    for (int i = 0; i < steps - maxLength_ && nodes_[e].parent != kNone; ++i) e = nodes_[e].parent;
    pairs = maxLength_;
  }
  int written = 0;
  for (; written < pairs && e != kNone; ++written) {
    route[2 * written] = nodes_[e].x;
    route[2 * written + 1] = nodes_[e].y;
    e = nodes_[e].parent;
  }
  *count = written;
}

void cltAStar::WriteNearestRoute(std::int32_t* route, int* count) {
  int nearest = kNone;
  float bestDistance = 1000.0f;
  for (int n = closedHead_; n != kNone; n = nodes_[n].next) {
    const Node& node = nodes_[n];
    if (node.h < bestDistance) {
      nearest = n;
      bestDistance = node.h;
    } else if (node.h == bestDistance && nearest != kNone && node.g < nodes_[nearest].g) {
      nearest = n;
    }
  }
  if (nearest == kNone) {
    route[0] = startX_;
    route[1] = startY_;
    *count = 1;
    return;
  }
  bool loop = false;
  const int steps = CountSteps(nearest, &loop);
  if (loop) ProgramLogWriter().Print(CurrentCharServices().pathLoopLog, u"AStar Loop");
  WriteRoute(nearest, steps, route, count);
}

bool cltAStar::LineOfSight(int x1, int y1, int x2, int y2) {
  cells_ = fieldCells_;
  bool clear = true;
  WalkLine(x1, y1, x2, y2, [&](int x, int y) {
    if (Blocked(x, y)) clear = false;
    return clear;
  });
  return clear;
}

bool cltAStar::FindShortcut(const std::int32_t* route, int count, std::int32_t* outNear,
                            std::int32_t* outFar) {
  if (route == nullptr || count <= 0) return false;
  const std::int32_t* last = route + 2 * (count - 1);
  for (int i = 0; i + 1 < count; ++i) {
    if (LineOfSight(last[0], last[1], route[2 * i], route[2 * i + 1])) {
      if (outNear != nullptr) outNear[0] = last[0], outNear[1] = last[1];
      if (outFar != nullptr) outFar[0] = route[2 * i], outFar[1] = route[2 * i + 1];
      return true;
    }
  }
  if (outNear != nullptr) outNear[0] = last[0], outNear[1] = last[1];
  if (outFar != nullptr) outFar[0] = last[0], outFar[1] = last[1];
  return false;
}
