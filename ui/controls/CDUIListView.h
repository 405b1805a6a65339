#pragma once
// A list view: a grid of icon cells.
#include "ui/toolkit/CDUIControl.h"

class CDUIListView : public CDUIControl {
 public:
  explicit CDUIListView(CDUIDialog* dialog);
  // First cell offset, gaps and cell size; the column count follows.
  void SetCells(int offsetX, int offsetY, int gapX, int gapY, int cellWidth, int cellHeight);

  int m_nOffsetX = 0;
  int m_nOffsetY = 0;
  int m_nGapX = 0;
  int m_nGapY = 0;
  int m_nCellWidth = 0;
  int m_nCellHeight = 0;
  int m_nColumns = 0;
  bool m_bDirectSelect = false;
  bool m_bDragSource = false;
};
