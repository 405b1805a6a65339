#pragma once
// The A* path finder of the maps. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltAStar {
 public:
  cltAStar();
  ~cltAStar();
  cltAStar(const cltAStar&) = delete;
  cltAStar& operator=(const cltAStar&) = delete;
};
