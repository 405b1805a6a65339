#pragma once
// The object of one loaded map: its index and type, its size in cells, its
// village and the world's blocked-cell test of the map.
#include <string>

class IAStarCells;

class cltMapCommon {
 public:
  cltMapCommon(int mapIndex, int mapType, int width, int height, IAStarCells* cells)
      : mapIndex_(mapIndex), mapType_(mapType), width_(width), height_(height), cells_(cells) {}

  int GetMapIndex() const { return mapIndex_; }
  int GetMapType() const { return mapType_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  IAStarCells* GetCells() const { return cells_; }
  int GetVillage() const { return village_; }
  void SetVillage(int village) { village_ = village; }
  // The map's base name ("nmap\\folder\\folder") and its world.
  void OnLoaded(const std::string& baseName, int world) {
    baseName_ = baseName;
    world_ = world;
  }
  const std::string& GetBaseName() const { return baseName_; }
  int GetWorld() const { return world_; }

 private:
  int mapIndex_;
  int mapType_;
  int width_;
  int height_;
  IAStarCells* cells_;
  int village_ = 0;
  std::string baseName_;
  int world_ = 0;
};
