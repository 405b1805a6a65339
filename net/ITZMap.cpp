#include "net/ITZMap.h"

void ITZMap::CreateCells(std::int32_t count) {
  cells_.clear();
  if (count <= 0) return;
  cells_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) cells_.push_back(std::make_unique<ITZObjectContainer>());
}

ITZObjectContainer* ITZMap::Cell(std::int32_t index) const {
  if (index < 0 || index >= CellCount()) return nullptr;
  return cells_[static_cast<std::size_t>(index)].get();
}
