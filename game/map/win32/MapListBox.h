#pragma once
// The map list of the developer tool windows in a Win32 list box: each line
// carries its map index as the item's data.
#include <windows.h>

#include <cstdint>

#include "game/map/MapListTarget.h"

class cltMapManager;

class MapListBox : public MapListTarget {
 public:
  // The list box is the control `controlId` of `dialog`.
  MapListBox(HWND dialog, int controlId) : dialog_(dialog), controlId_(controlId) {}

  static bool Fill(const cltMapManager& maps, HWND dialog, int controlId, bool listAll,
                   int (*countOnMap)(int table, int mapIndex));

  bool GetSelectedData(std::intptr_t* data) override;
  void Reset() override;
  void Add(const char16_t* text, std::intptr_t data) override;
  bool SelectData(std::intptr_t data) override;

 private:
  HWND dialog_;
  int controlId_;
};
