#pragma once
// A drop-down selection box: a box showing the selected item's text, a
// drop button at its right and a list opening below it, one row per item,
// with an embedded scroll bar once the rows pass the drop height. Every
// change of the selection is reported as event 0x0201.
#include <cstdint>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUIComboBoxItem.h"
#include "ui/controls/CDUIScrollBar.h"
#include "ui/toolkit/PointerArray.h"

class CDUIComboBox : public CDUIButton {
 public:
  explicit CDUIComboBox(CDUIDialog* dialog);
  ~CDUIComboBox() override;

  DUIResult OnInit() override;
  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return m_bVisible && m_bEnabled; }
  void OnFocusOut() override;
  void OnHotkey() override;
  bool ContainsPoint(int x, int y) override { return CDUIControl::ContainsPoint(x, y); }
  // Normal and current text colour of the box and of the list.
  void SetTextColor(std::uint32_t argb) override;
  using CDUIControl::SetTextColor;
  void UpdateRects() override;
  void SetFocus(bool focus) override;
  // Element 0's text colour in the normal, focus, mouse-over and pressed states.
  virtual void SetTextColorAllStates(std::uint32_t argb);

  // Copies the record; -1 for null. The first item becomes the selection
  // (event 0x0201 not from the user). Returns the item count.
  int AddItem(const CDUIComboBoxItem* item);
  void RemoveAllItems();
  void RemoveAll() { RemoveAllItems(); }
  // -1 clears the selection (the box keeps its text); an index outside the
  // items changes nothing. Sends no event.
  void SetSelectedByIndex(int index);
  // False for an index outside the items; else selects it and sends 0x0201.
  bool SetSelectedIndex(int index);
  int GetSelectedIndex() const { return m_nSelected; }
  int GetFocusedIndex() const { return m_nFocused; }
  int GetNumItems() const { return m_Items.GetSize(); }
  CDUIComboBoxItem* GetItem(int index) const;
  const char16_t* GetItemText(int index) const;
  int FindItem(const char16_t* text) const;
  // The row height (dialogs pass 17).
  void SetDropHeight(int rowHeight);
  void SetDropOffset(int x, int y);
  // The largest height the open list's rows take before it scrolls.
  void SetDropListHeight(int height);
  int GetDropHeight() const { return m_nDropHeight; }
  int GetRowHeight() const { return m_nRowHeight; }
  bool IsOpened() const { return m_bOpened; }
  bool IsScrollBarShown() const { return m_bScrollBarShown; }
  const DUIRect& GetListRect() const { return m_rcDropdown; }
  const DUIRect& GetListTextRect() const { return m_rcDropdownText; }
  CDUIScrollBar& GetScrollBar() { return m_ScrollBar; }
  void SetDrawEnabled(bool on) { m_bDrawEnabled = on; }

  std::int32_t m_nPrevSelected = -1;
  std::int32_t m_nSelected = -1;
  std::int32_t m_nFocused = -1;
  std::int32_t m_nDropHeight = 100;
  CDUIScrollBar m_ScrollBar;
  std::int32_t m_nScrollBarWidth = 14;
  bool m_bOpened = false;
  DUIRect m_rcText;
  DUIRect m_rcButton;
  DUIRect m_rcDropdown;
  DUIRect m_rcDropdownText;
  PointerArray<CDUIComboBoxItem*> m_Items;
  PointerArray<CDUIFramePart*> m_HighlightParts;
  std::int32_t m_nHighlightFrameMode = kDUIFrameGrid;
  std::int32_t m_nDropOffsetX = 0;
  std::int32_t m_nDropOffsetY = 0;
  bool m_bDrawEnabled = true;
  std::int32_t m_nRowHeight = 14;
  bool m_bScrollBarShown = false;
  // Set while the open list is drawn a second time over its dialog.
  bool m_bDropDownPass = false;

 private:
  void CloseAndRelease(bool sendEvent);
  void ReleaseUnlessKeys();
  bool InList(int x, int y) const {
    return x >= m_rcDropdown.left && x < m_rcDropdown.right && y >= m_rcDropdown.top &&
           y < m_rcDropdown.bottom;
  }
};
