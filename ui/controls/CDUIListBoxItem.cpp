#include "ui/controls/CDUIListBoxItem.h"

#include <algorithm>

#include "ui/toolkit/CDUIControl.h"

namespace {
bool IsCell(int cell) { return cell >= 0 && cell < CDUIListBoxItem::kCells; }
}  // namespace

void CDUIListBoxItem::Reset() {
  std::fill(std::begin(m_CellData), std::end(m_CellData), 0);
  std::fill(std::begin(m_CellColors), std::end(m_CellColors), 0xFFFFFFFFu);
  m_bSelected = false;
  m_bDisabled = false;
  for (auto& text : m_strCellTexts) text[0] = 0;
  std::fill(std::begin(m_bEmoticonCells), std::end(m_bEmoticonCells), false);
  ClearSegments();
  std::fill(std::begin(m_CellIcons), std::end(m_CellIcons), -1);
  std::fill(std::begin(m_IconFrames), std::end(m_IconFrames), -1);
  std::fill(std::begin(m_IconWidths), std::end(m_IconWidths), 0);
  std::fill(std::begin(m_IconHeights), std::end(m_IconHeights), 0);
  for (auto& text : m_strCellTooltips) text[0] = 0;
  std::fill(std::begin(m_CellFlags), std::end(m_CellFlags), 0);
}

void CDUIListBoxItem::SetCellText(std::int16_t cell, const char16_t* text) {
  if (!IsCell(cell)) return;
  if (text == nullptr)
    m_strCellTexts[cell][0] = 0;
  else
    DUICopyText(m_strCellTexts[cell], kTextCapacity, text);
  m_CellFlags[cell] |= kTextSet;
}

void CDUIListBoxItem::SetCellTextAndData(std::int16_t cell, const char16_t* text, std::uint64_t data) {
  SetCellText(cell, text);
  if (IsCell(cell)) m_CellData[cell] = data;
}

void CDUIListBoxItem::SetCellEmoticons(std::int16_t cell, bool on) {
  if (IsCell(cell)) m_bEmoticonCells[cell] = on;
}

void CDUIListBoxItem::SetCellTooltip(std::int16_t cell, const char16_t* text) {
  if (!IsCell(cell) || text == nullptr) return;
  DUICopyText(m_strCellTooltips[cell], kTooltipCapacity, text);
  m_CellFlags[cell] |= kHasTooltip;
}

void CDUIListBoxItem::SetCellBold(std::int16_t cell, int flag) {
  if (!IsCell(cell)) return;
  if (flag != 0 && flag % 2 == 0) return;
  m_CellFlags[cell] = flag != 0 ? kBold : kRegular;
}

void CDUIListBoxItem::ClearSegments() {
  for (auto& segments : m_Segments) segments.clear();
}
