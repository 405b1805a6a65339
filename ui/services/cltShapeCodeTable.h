#pragma once
// The appearance choices in four kinds (0 head part, 1 hair part, 2 hair
// map, 3 skin map), ten places each, filled from place 0 in file order.
// Every lookup walks one kind's places from 0 and stops at the first entry
// with the code. The table owns its entries.
#include <cstdint>
#include <memory>

#include "ui/services/cltShapeCode.h"

class cltShapeCodeTable {
 public:
  static constexpr int kKinds = 4;
  static constexpr int kPlaces = 10;
  using Row = std::unique_ptr<cltShapeCode>[kPlaces];

  // Index of the first empty place; -1 when all ten are taken.
  static int FindFreeSlot(const Row& row);
  // Index of the first entry with the code; -1 when none.
  static int FindByCode(const Row& row, std::uint16_t code);

  // Puts the entry into the first empty place of its kind; the index, or -1
  // (the entry is dropped) for a bad kind or a full row.
  int AddEntry(int kind, std::unique_ptr<cltShapeCode> entry);

  int FindIndex(int kind, std::uint16_t code) const;
  const cltShapeCode* GetEntry(int kind, int index) const;
  const char* GetHeadCodeText(std::uint16_t code) const;
  const char* GetHairCodeText(std::uint16_t code) const;
  // Copies the first hair map's code text (at most 31 characters) and
  // returns its value; 0 and the text untouched when there is none.
  std::uint16_t GetHairMap(std::uint16_t code, char outText[cltShapeCode::kNameLength]) const;

 private:
  const char* CodeText(int kind, std::uint16_t code) const;

  Row m_Rows[kKinds];
};
