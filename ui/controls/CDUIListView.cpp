#include "ui/controls/CDUIListView.h"

CDUIListView::CDUIListView(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIListView;
  m_pDialog = dialog;
}

void CDUIListView::SetCells(int offsetX, int offsetY, int gapX, int gapY, int cellWidth, int cellHeight) {
  m_nOffsetX = offsetX;
  m_nOffsetY = offsetY;
  m_nGapX = gapX;
  m_nGapY = gapY;
  m_nCellWidth = cellWidth;
  m_nCellHeight = cellHeight;
  // Columns = width / (cell + gap), one more when the remainder over the
  // cell width is exactly 1. Sizes from a description file may be zero.
  const long long pitch = static_cast<long long>(cellWidth) + gapX;
  m_nColumns = 0;
  if (pitch > 0) {
    m_nColumns = static_cast<int>(m_width / pitch);
    if (cellWidth != 0 && (m_width % pitch) / cellWidth == 1) ++m_nColumns;
  }
}
