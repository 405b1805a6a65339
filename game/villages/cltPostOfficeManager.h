#pragma once
// The player's mail boxes: two boxes of 25 letters of 744 bytes, each box
// with a changed flag that the post windows read. A letter's id is the i32
// at its byte 0; id 0 marks a free slot.
#include <array>
#include <cstddef>
#include <cstdint>

class cltPostOfficeManager {
 public:
  static constexpr int kBoxes = 2;
  static constexpr int kLettersPerBox = 25;
  static constexpr std::size_t kLetterSize = 744;
  using Letter = std::array<std::uint8_t, kLetterSize>;

  cltPostOfficeManager();
  ~cltPostOfficeManager();
  cltPostOfficeManager(const cltPostOfficeManager&) = delete;
  cltPostOfficeManager& operator=(const cltPostOfficeManager&) = delete;

  // Empties a box and sets its changed flag; false for a box other than 0 and 1.
  bool ClearBox(int box);
  // Frees the slot of the letter with that id and sets the box's changed
  // flag; false for another box or when no letter has the id.
  bool DeleteLetter(int box, std::int32_t letterId);
  // Puts a letter into a slot 0..24 of a box; false outside.
  bool SetLetter(int box, int slot, const Letter& letter);
  // The id of a slot's letter (0 free or outside the boxes).
  std::int32_t GetLetterId(int box, int slot) const;
  bool IsChanged(int box) const;
  void SetChanged(int box, bool changed);

 private:
  static bool ValidBox(int box) { return box == 0 || box == 1; }
  std::array<std::array<Letter, kLettersPerBox>, kBoxes> m_Boxes{};
  std::array<bool, kBoxes> m_Changed{};
};
