#pragma once
// The world layer without 3D: each of the three worlds holds the cell grid
// of a small map description. The map file named by LoadWorld is read as
// text below a root folder ('\\' taken as '/'): an optional first line
// "kind N" gives the header's map kind, every further line is a row of
// cells ('#' or 'X' blocked).
#include <string>

#include "game/map/IMapWorld.h"
#include "game/map/cltCellGrid.h"

class cltHeadlessWorld : public IMapWorld {
 public:
  static constexpr int kWorlds = 3;

  explicit cltHeadlessWorld(std::string root = {}) : root_(std::move(root)) {}

  int GetCurrentWorld() const override { return current_; }
  void SelectWorld(int world) override;
  void ReleaseWorldMap(int world) override;
  bool LoadWorld(const char* path) override;
  int GetMapKind() const override { return worlds_[current_].kind; }
  void SetFieldOfView(float degrees) override { worlds_[current_].fov = degrees; }
  float GetFieldOfView() const override { return worlds_[current_].fov; }
  int GetCellWidth() const override { return worlds_[current_].grid.GetWidth(); }
  int GetCellHeight() const override { return worlds_[current_].grid.GetHeight(); }
  IAStarCells* GetCells() override { return worlds_[current_].loaded ? &worlds_[current_].grid : nullptr; }

  // Loads a description held in memory into the current world.
  void LoadDescription(std::string_view description);
  const std::string& GetLoadedPath(int world) const { return worlds_[world].path; }
  int GetReleaseCount() const { return releases_; }

 private:
  struct World {
    cltCellGrid grid;
    int kind = 0;
    float fov = 0.0f;
    bool loaded = false;
    std::string path;
  };
  std::string root_;
  World worlds_[kWorlds];
  int current_ = 0;
  int releases_ = 0;
};
