#include "game/map/cltCellGrid.h"

cltCellGrid::cltCellGrid(int width, int height) { Resize(width, height); }

void cltCellGrid::Resize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void cltCellGrid::SetBlocked(int x, int y, bool blocked) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      blocked ? 1 : 0;
}

void cltCellGrid::Parse(std::string_view description) {
  std::vector<std::string_view> rows;
  std::size_t width = 0;
  while (!description.empty()) {
    std::size_t end = description.find('\n');
    std::string_view line = description.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rows.push_back(line);
    if (line.size() > width) width = line.size();
    if (end == std::string_view::npos) break;
    description.remove_prefix(end + 1);
  }
  // Keeps the grid within the 16-bit cell coordinates.
  if (width > 32767) width = 32767;
  if (rows.size() > 32767) rows.resize(32767);
  Resize(static_cast<int>(width), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size() && x < width; ++x) {
      const char c = rows[y][x];
      SetBlocked(static_cast<int>(x), static_cast<int>(y), c == '#' || c == 'X');
    }
  }
}

bool cltCellGrid::IsBlocked(std::int16_t x, std::int16_t y) {
  ++tests_;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return true;
  return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] != 0;
}
