#pragma once
// Base of the game's map objects, which a map manager creates as one array.
// It links back to that manager and may hold containers of its own (cells);
// the library itself does nothing with it.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/ITZObjectContainer.h"

class ITZMap {
 public:
  ITZMap() = default;
  virtual ~ITZMap() = default;
  ITZMap(const ITZMap&) = delete;
  ITZMap& operator=(const ITZMap&) = delete;

  void SetOwner(void* owner) { owner_ = owner; }
  void* Owner() const { return owner_; }

  // Makes count empty cells (dropping the old ones).
  void CreateCells(std::int32_t count);
  std::int32_t CellCount() const { return static_cast<std::int32_t>(cells_.size()); }
  ITZObjectContainer* Cell(std::int32_t index) const;

 private:
  void* owner_ = nullptr;
  std::vector<std::unique_ptr<ITZObjectContainer>> cells_;
};
