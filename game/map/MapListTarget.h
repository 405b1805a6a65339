#pragma once
// The receiver of the map list of the developer tools' list boxes.
#include <cstdint>

class MapListTarget {
 public:
  virtual ~MapListTarget() = default;
  // The data of the selected line; false when none is selected.
  virtual bool GetSelectedData(std::intptr_t* data) = 0;
  virtual void Reset() = 0;
  virtual void Add(const char16_t* text, std::intptr_t data) = 0;
  // Selects the line whose data equals `data`; false when there is none.
  virtual bool SelectData(std::intptr_t data) = 0;
};
