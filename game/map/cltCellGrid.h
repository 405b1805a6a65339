#pragma once
// A headless map grid: the blocked cells of a map read from a small text
// description, one line per row of cells ('#' or 'X' blocked, any other
// character free). Cells outside the grid are blocked. It answers the path
// finder's blocked-cell test where no 3D world is loaded.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/map/IAStarCells.h"

class cltCellGrid : public IAStarCells {
 public:
  cltCellGrid() = default;
  cltCellGrid(int width, int height);

  // Replaces the grid with the description; rows may differ in length (the
  // widest sets the width). Lines end with LF or CR LF.
  void Parse(std::string_view description);
  void Resize(int width, int height);
  void SetBlocked(int x, int y, bool blocked);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  bool IsBlocked(std::int16_t x, std::int16_t y) override;
  // The number of tests asked since the last reset.
  std::uint64_t GetTestCount() const { return tests_; }
  void ResetTestCount() { tests_ = 0; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> cells_;
  std::uint64_t tests_ = 0;
};
