#pragma once
// What the map manager asks of the world layer: the three worlds (0 field,
// 1 battle, 2 battle-field), loading a map file into the current world, the
// camera's field of view, the terrain size in cells and the loaded map's
// blocked-cell test.
#include <cstdint>

class IAStarCells;

class IMapWorld {
 public:
  virtual ~IMapWorld() = default;
  virtual int GetCurrentWorld() const = 0;
  virtual void SelectWorld(int world) = 0;
  // Releases the map of a world (and the 3D text cache with it).
  virtual void ReleaseWorldMap(int world) = 0;
  // Loads a map file ("./nmap\\folder\\folder.Map") into the current world.
  virtual bool LoadWorld(const char* path) = 0;
  // The map kind of the loaded map file's header.
  virtual int GetMapKind() const = 0;
  virtual void SetFieldOfView(float degrees) = 0;
  virtual float GetFieldOfView() const = 0;
  // Terrain block columns x cells per block, block rows x cells per block.
  virtual int GetCellWidth() const = 0;
  virtual int GetCellHeight() const = 0;
  // The current world's blocked-cell test; null without a loaded map.
  virtual IAStarCells* GetCells() = 0;
};
