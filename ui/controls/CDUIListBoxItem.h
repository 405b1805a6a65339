#pragma once
// One row of a list box, built by a window and copied into the list: up to
// nine cells, each with a text of at most 255 characters, a colour, a
// 64-bit value for the window, an optional icon, a tooltip of at most 767
// characters, bold or regular style, and emoticon pictures in its text.
#include <cstdint>
#include <vector>

#include "ui/controls/DUITextSegment.h"

class CDUIListBoxItem {
 public:
  static constexpr int kCells = 9;
  static constexpr int kTextCapacity = 256;
  static constexpr int kTooltipCapacity = 768;
  // Cell flags.
  static constexpr std::uint8_t kTextSet = 1;
  static constexpr std::uint8_t kHasTooltip = 2;
  static constexpr std::uint8_t kBold = 8;
  static constexpr std::uint8_t kRegular = 16;

  CDUIListBoxItem() { Reset(); }

  // Empty cells: white text, no icon, no segments.
  void Reset();
  void CopyFrom(const CDUIListBoxItem* other) {
    if (other != nullptr && other != this) *this = *other;
  }
  // Cells outside 0..8 are ignored.
  void SetCellText(std::int16_t cell, const char16_t* text);
  void SetCellTextAndData(std::int16_t cell, const char16_t* text, std::uint64_t data);
  void SetCellEmoticons(std::int16_t cell, bool on);
  // A null text is ignored.
  void SetCellTooltip(std::int16_t cell, const char16_t* text);
  // An odd flag makes the cell bold, 0 regular (the tooltip and text-set
  // marks go); even flags other than 0 are ignored.
  void SetCellBold(std::int16_t cell, int flag);
  void ClearSegments();
  bool HasTooltip(int cell) const {
    return cell >= 0 && cell < kCells && (m_CellFlags[cell] & kHasTooltip) != 0;
  }
  bool IsBold(int cell) const { return cell >= 0 && cell < kCells && (m_CellFlags[cell] & kBold) != 0; }

  std::uint64_t m_CellData[kCells];
  std::uint32_t m_CellColors[kCells];
  bool m_bSelected;
  bool m_bDisabled;
  char16_t m_strCellTexts[kCells][kTextCapacity];
  bool m_bEmoticonCells[kCells];
  std::vector<TextSegment> m_Segments[kCells];
  std::int16_t m_CellIcons[kCells];
  std::int16_t m_IconFrames[kCells];
  std::int32_t m_IconWidths[kCells];
  std::int32_t m_IconHeights[kCells];
  char16_t m_strCellTooltips[kCells][kTooltipCapacity];
  std::uint8_t m_CellFlags[kCells];
};
