#pragma once
// The icon grid of the toolkit: up to 64 square cells, each an item icon
// with an optional count, a "+N" level mark, a caption and an item tooltip.
// Presses and releases reach the dialog as 0x0900 (left release), 0x0901
// (left press), 0x0902 (left double-click), 0x0903 (right press), 0x0904
// (right release) and 0x0905 (right double-click). While an item is dragged
// the view dims the dragged cell, and a press is taken only when the drag
// began in this same view.
#include <cstdint>

#include "ui/controls/CDUIItemSlot.h"
#include "ui/toolkit/CDUIControl.h"

class CDUIListView : public CDUIControl {
 public:
  static constexpr int kSlots = 64;
  static constexpr int kLabelCapacity = 16;
  static constexpr int kMaxCount = 30000;

  explicit CDUIListView(CDUIDialog* dialog);
  ~CDUIListView() override;

  void Relayout() override {}
  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool HandleKeyboard(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return m_bVisible && m_bEnabled; }
  // Losing the focus also clears the selection.
  void SetFocus(bool focus) override;

  // False for a slot outside 0..63 or an occupied slot. Items that do not
  // stack get the count -1.
  bool AddCell(const CDUIItemSlot& slot);
  bool RemoveCell(int slot);
  void RemoveAllCells();
  CDUIIconCell* GetCell(int slot) const;
  // False unless the slot is occupied and 1 <= count < 30000.
  bool SetCellCount(int slot, int count);
  void SetCellState(int slot, int state);
  void SetTopIndex(int index) { m_nTopIndex = index; }
  int GetSelectedIndex() const { return m_nSelected == -1 ? -1 : m_nSelected + m_nTopIndex; }
  int GetPressedIndex() const { return m_nPressed == -1 ? -1 : m_nPressed + m_nTopIndex; }
  void SetSelectedIndex(int index) { m_nSelected = index + m_nTopIndex; }
  void ClearSelection();
  void SetCellSize(int width, int height) {
    m_nCellWidth = width;
    m_nCellHeight = height;
  }
  void SetCellSpacing(int x, int y) {
    m_nGapX = x;
    m_nGapY = y;
  }
  void ComputeColumns();
  void SetDimSelected(bool on) { m_bDimSelected = on; }
  void SetShowCountsAlways(bool on) { m_bShowCountsAlways = on; }
  void SetShowLevels(bool on) { m_bShowLevels = on; }
  void EnableTooltips(bool on) { m_bTooltips = on; }
  // First cell offset, spacing and cell size; the columns follow.
  void SetCells(int offsetX, int offsetY, int gapX, int gapY, int cellWidth, int cellHeight);
  // The slot under a dialog point, or -1; sets the pressed slot.
  int CellAt(int x, int y);
  // The cell under the point shows its tooltip; its index, or -1.
  int UpdateHover(const DUIPoint& point);
  // Where slot `index` is drawn.
  DUIRect CellRect(int index) const;

  CDUIIconCell* m_Cells[kSlots] = {};
  char16_t m_strCounts[kSlots][kLabelCapacity] = {};
  char16_t m_strLevels[kSlots][kLabelCapacity] = {};
  std::int32_t m_nCellWidth = 0;
  std::int32_t m_nCellHeight = 0;
  std::int32_t m_nSelected = -1;
  std::int32_t m_nPressed = -1;
  std::int32_t m_nHover = -1;
  std::int32_t m_nGapX = 0;
  std::int32_t m_nGapY = 0;
  std::int32_t m_nOffsetX = 0;
  std::int32_t m_nOffsetY = 0;
  std::int32_t m_nColumns = 0;
  bool m_bTooltips = true;
  bool m_bDimSelected = false;
  std::int32_t m_nTopIndex = 0;
  bool m_bDirectSelect = false;
  bool m_bShowLevels = true;
  bool m_bShowCountsAlways = false;

 private:
  bool DragFromElsewhere() const;
};
