#pragma once
// The multi-column list of the toolkit: rows of up to nine cells (text,
// icon, colour, bold style, tooltip, emoticons), an optional header line,
// an embedded scroll bar, single or multiple selection by mouse and keys, a
// hover highlight, grid lines and striping. User actions reach the dialog
// as 0x0701 (double-click on a row), 0x0702 (selection by a key, or a left
// release over the rows), 0x0705 (hover, with state bit 0x20) and 0x0707
// (right release over the rows, when the right button is handled).
#include <cstdint>
#include <memory>

#include "ui/controls/CDUIListBoxHeader.h"
#include "ui/controls/CDUIListBoxItem.h"
#include "ui/controls/CDUIScrollBar.h"
#include "ui/toolkit/CDUIControl.h"
#include "ui/toolkit/PointerArray.h"

class CDUIListBox : public CDUIControl {
 public:
  static constexpr int kColumns = CDUIListBoxItem::kCells;
  // Style bits.
  static constexpr std::uint32_t kMultiSelection = 1;

  explicit CDUIListBox(CDUIDialog* dialog);
  ~CDUIListBox() override;

  DUIResult OnInit() override;
  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool MsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return m_bVisible && m_bEnabled; }
  void UpdateRects() override;
  // All nine column formats; the getter gives column 0's.
  void SetTextFormat(std::uint32_t format) override;
  std::uint32_t GetTextFormat() override { return m_ColumnFormats[0]; }
  void SetTextColor(int red, int green, int blue, int alpha) override;
  // The control's text colour and the header's.
  void SetTextColor(std::uint32_t argb) override;

  // A copy of the row is appended; the new row count, 0 for a null row, an
  // emoticon cell without text or no memory (the list is then unchanged).
  int AddItem(const CDUIListBoxItem* item);
  void ClearItems();
  void RemoveAllItems();
  void RemoveAllItemsKeepSelection();
  int GetRowCount() const { return m_Rows.GetSize(); }
  CDUIListBoxItem* GetRow(int index) const;
  const char16_t* GetItemText(int row, int column) const;
  std::uint64_t GetCellData(int row, int column) const;
  // Multiple selection: the first marked row after `previous`; single: the
  // selected row; -1 for none or for `previous` below -1.
  int GetSelectedIndex(int previous = -1) const;
  bool SelectRow(int index);
  void ClearSelection();
  bool SetColumn(int column, int width, const char16_t* title, int format);
  void ShowHeader(bool show);
  void RemoveHeader() { m_pHeader.reset(); }
  CDUIListBoxHeader* GetHeader() const { return m_pHeader.get(); }
  void SetHeaderColor(float red, float green, float blue, float alpha);
  void SetHeaderTextFormat(std::uint32_t format);
  void SetHeaderHeight(int height);
  void SetSelectionTexture(const char16_t* fileName);
  void SetHoverTexture(const char16_t* fileName);
  void SetupBoldFont();
  void SetPartnerList(CDUIListBox* partner) {
    if (partner != nullptr) m_pPartner = partner;
  }
  int GetHighlightLeft() const { return m_nHighlightLeft; }
  int GetHighlightRight() const { return m_nHighlightRight; }
  bool IsStriped() const { return m_bStriped; }
  void SetStriped(bool on) { m_bStriped = on; }
  void SetGridLines(bool on) { m_bGridLines = on; }
  void ShowScrollBar(bool on) {
    m_bScrollBarShown = on;
    UpdateRects();
  }
  bool IsScrollBarShown() const { return m_bScrollBarShown; }
  void SetDrawSelection(bool on) { m_bDrawSelection = on; }
  void SetDrawHover(bool on) { m_bDrawHover = on; }
  void EnableCellTooltips(bool on) { m_bCellTooltips = on; }
  void EnableRightClick(bool on) { m_bRightButton = on; }
  void SetRowHeight(std::int16_t height);
  void SetListSetting(std::int16_t height) { SetRowHeight(height); }
  void SetStyle(std::uint32_t style) { m_dwStyle = style; }
  void SetCellInset(int inset) { m_nCellInset = inset; }
  void SetBorder(int border, int margin);
  int GetScrollPosition() const { return m_ScrollBar.GetPosition(); }
  bool SetScrollPosition(int position) {
    m_ScrollBar.SetPosition(position);
    return true;
  }
  CDUIScrollBar& GetScrollBar() { return m_ScrollBar; }
  // The row under a dialog point, -1 for none; whether it is on the page.
  int RowAt(int y) const;
  bool IsRowVisible(int row) const;
  const DUIRect& GetSelectionRect() const { return m_rcSelection; }
  const DUIRect& GetTextRect() const { return m_rcText; }
  int GetSelected() const { return m_nSelected; }
  int GetHover() const { return m_nHover; }
  int GetAnchor() const { return m_nSelStart; }
  bool IsDragging() const { return m_bDrag; }

  CDUIScrollBar m_ScrollBar;
  std::int32_t m_nScrollBarWidth = 14;
  bool m_bScrollBarShown = false;
  std::int32_t m_nBorder = 0;
  std::int32_t m_nMargin = 0;
  std::int32_t m_nCellInset = 2;
  std::int32_t m_nRowSpacing = 0;
  std::int32_t m_nListSetting = 0;  // the row height
  std::uint32_t m_dwStyle = 0;
  std::int32_t m_nSelected = -1;
  std::int32_t m_nHover = -1;
  std::int32_t m_nSelStart = 0;
  bool m_bDrag = false;
  bool m_bGridLines = false;
  std::uint32_t m_dwGridColor = 0xFFFFFFFFu;
  std::int32_t m_ColumnWidths[kColumns] = {};
  std::uint32_t m_ColumnFormats[kColumns];
  PointerArray<CDUIListBoxItem*> m_Rows;
  std::unique_ptr<CDUIListBoxHeader> m_pHeader;
  bool m_bDrawSelection = true;
  bool m_bDrawHover = true;
  std::int32_t m_nHighlightLeft = 0;
  std::int32_t m_nHighlightRight = 0;
  CDUIListBox* m_pPartner = nullptr;
  bool m_bStriped = false;
  bool m_bCellTooltips = false;
  bool m_bRightButton = false;
  std::int32_t m_nLastColumn = 0;
  DUIRect m_rcSelection;
  DUIRect m_rcText;
  PointerArray<CDUIFramePart*> m_SelectionParts;

 private:
  bool MultiSelection() const { return (m_dwStyle & kMultiSelection) != 0; }
  void CreateHeader(int height, std::uint32_t format);
  void MarkRange(int from, int to, bool mark);
  void ClearMarks();
  int First() const { return m_ScrollBar.GetPosition() < 0 ? 0 : m_ScrollBar.GetPosition(); }
  bool InSelection(int x, int y) const {
    return x >= m_rcSelection.left && x < m_rcSelection.right && y >= m_rcSelection.top &&
           y < m_rcSelection.bottom;
  }
  void DrawCells(CDUIListBoxItem& row, const DUIRect& rowRect, const DUIPoint& mouse, std::int16_t drawIndex,
                 float elapsedSeconds);
};
