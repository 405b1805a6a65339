// The icon grid: cells, counts, selection, hits and drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/CDUIListView.h"
#include "ui/tests/ControlTestSupport.h"

namespace {
using platform::wm::LButtonDown;
using platform::wm::LButtonUp;
using platform::wm::RButtonDown;
}  // namespace

class ListViewTest : public ControlTest {
 protected:
  // A grid at (10, 10) of the dialog, 4 columns of 40 x 40 cells without
  // spacing, 170 x `height`.
  CDUIListView& Make(bool direct, int height = 90) {
    CDUIDialog& dialog = NewDialog();
    CDUIListView* view = nullptr;
    dialog.AddListView(8, 10, 10, 170, height, u"", 0, 0, 0, 0, 0, 40, 40, direct, {}, &view);
    return *view;
  }
  static CDUIItemSlot Slot(int index, int unique = 100, int count = 3) {
    CDUIItemSlot slot;
    cltItemRequest item;
    ClearItemRequest(item);
    item.m_nUnique = unique;
    item.m_nLevelPlus5 = 5;
    slot.Set(0, 1, index, count, u"name", u"tip", &item, nullptr, 0);
    return slot;
  }
};

TEST_F(ListViewTest, CellsAreAddedOncePerSlotAndCountsAreChecked) {
  CDUIListView& view = Make(false);
  EXPECT_EQ(view.m_nColumns, 4);
  EXPECT_TRUE(view.AddCell(Slot(0)));
  EXPECT_FALSE(view.AddCell(Slot(0)));
  EXPECT_FALSE(view.AddCell(Slot(64)));
  EXPECT_FALSE(view.AddCell(Slot(-1)));
  struct Row {
    int slot, count;
    bool accepted;
  } rows[] = {{0, 1, true},  {0, 29999, true}, {0, 30000, false},
              {0, 0, false}, {1, 5, false},    {64, 5, false}};
  for (const Row& row : rows) EXPECT_EQ(view.SetCellCount(row.slot, row.count), row.accepted) << row.count;
  EXPECT_EQ(view.GetCell(0)->m_nCount, 29999);
  // Items that do not stack show no count.
  EXPECT_TRUE(view.AddCell(Slot(2, 9000)));
  EXPECT_EQ(view.GetCell(2)->m_nCount, -1);
  view.SetCellState(2, 6);
  EXPECT_EQ(view.GetCell(2)->m_nState, 0);
  view.SetCellState(2, 4);
  EXPECT_EQ(view.GetCell(2)->m_nState, 4);
  EXPECT_TRUE(view.RemoveCell(2));
  EXPECT_EQ(view.GetCell(2), nullptr);
  EXPECT_FALSE(view.RemoveCell(99));
}

TEST_F(ListViewTest, SelectedIndicesCountTheTopIndexTwice) {
  CDUIListView& view = Make(false);
  view.SetTopIndex(8);
  view.SetSelectedIndex(3);
  EXPECT_EQ(view.GetSelectedIndex(), 3 + 2 * 8);
  view.ClearSelection();
  EXPECT_EQ(view.GetSelectedIndex(), -1);
  EXPECT_EQ(view.GetPressedIndex(), -1);
}

TEST_F(ListViewTest, GridPositionsFindCells) {
  // Dialog point (x, y) of the grid position (column, row).
  const auto at = [](int column, int row) { return DUIPoint{10 + column * 40 + 20, 10 + row * 40 + 20}; };
  CDUIListView& packed = Make(false);
  packed.AddCell(Slot(0));
  packed.AddCell(Slot(5));
  EXPECT_EQ(packed.CellAt(at(0, 0).x, at(0, 0).y), 0);
  EXPECT_EQ(packed.CellAt(at(1, 0).x, at(1, 0).y), 5);  // the second occupied slot
  EXPECT_EQ(packed.CellAt(at(2, 0).x, at(2, 0).y), -1);
  EXPECT_EQ(packed.CellAt(at(1, 0).x, 10), -1);  // on the edge: not inside

  // A direct grid taller than its 64 cells: row 16 is past slot 63.
  CDUIListView& direct = Make(true, 700);
  direct.AddCell(Slot(5));
  direct.AddCell(Slot(63));
  EXPECT_EQ(direct.CellAt(at(1, 1).x, at(1, 1).y), 5);
  EXPECT_EQ(direct.CellAt(at(3, 15).x, at(3, 15).y), 63);
  EXPECT_EQ(direct.CellAt(at(0, 16).x, at(0, 16).y), -1);
  EXPECT_EQ(direct.m_nPressed, -1);
  Send(*dialogs.back(), {LButtonDown, 100 + at(1, 1).x, 50 + at(1, 1).y});
  EXPECT_EQ(direct.m_nSelected, 5);
  Send(*dialogs.back(), {LButtonDown, 100 + at(0, 16).x, 50 + at(0, 16).y});
  EXPECT_EQ(direct.m_nSelected, -1);
  EXPECT_EQ(direct.GetSelectedIndex(), -1);
}

TEST_F(ListViewTest, PressesDuringADragFromElsewhereAreLeftToTheDialog) {
  // The drag is kept by a dialog manager on the shared renderer.
  cltDUIManager dragging(&rm);
  DUIServices::s_pManager = &dragging;
  CDUIListView& view = Make(false);
  view.AddCell(Slot(0));
  dragging.BeginDrag(0, 1, 77, 1);
  EXPECT_FALSE(view.HandleMouse(LButtonDown, 30, 30, 0, 0));
  dragging.BeginDrag(0, 1, view.m_pDialog->GetID(), view.GetID());
  EXPECT_TRUE(view.HandleMouse(LButtonDown, 30, 30, 0, 0));
  EXPECT_EQ(view.m_nSelected, 0);
  // Outside the view during a drag: cleared, still reported.
  EXPECT_TRUE(view.HandleMouse(LButtonDown, 390, 290, 0, 0));
  EXPECT_EQ(view.m_nSelected, -1);
  dragging.EndDrag();
  EXPECT_FALSE(view.HandleMouse(LButtonDown, 390, 290, 0, 0));
  EXPECT_TRUE(view.HandleMouse(RButtonDown, 30, 30, 0, 0));
  EXPECT_TRUE(view.HandleMouse(LButtonUp, 30, 30, 0, 0));
  EXPECT_EQ(Events(), (std::vector<std::uint32_t>{kDUIEventListViewLButtonDown, kDUIEventListViewLButtonDown,
                                                  kDUIEventListViewRButtonDown, kDUIEventListViewLButtonUp}));
  dialogs.clear();
  DUIServices::s_pManager = &manager;
}

TEST_F(ListViewTest, SlotsKeepTheirExtraTextsAndCaptionsFollowTheCount) {
  CDUIItemSlot slot;
  const char16_t* texts[6] = {u"a", u"b", nullptr, u"d", u"e", u"f"};
  slot.SetExtraTexts(texts);
  slot.Clear();
  EXPECT_EQ(std::u16string(slot.m_strExtraTexts[0]), u"a");
  EXPECT_EQ(slot.m_Item.m_nTooltipKind, 0);
  EXPECT_EQ(slot.m_Item.m_nUnique, -1);
  EXPECT_EQ(slot.m_nCaptionFormat, 1);
  cltItemRequest item;
  ClearItemRequest(item);
  EXPECT_EQ(item.m_byFlag, 0);
  item.m_nTooltipKind = -4;
  slot.Set(0, 0, 1, 1, nullptr, nullptr, &item, nullptr, 0);
  EXPECT_EQ(slot.m_Item.m_nTooltipKind, 0);
  CDUIIconCell cell(slot);
  cell.AppendExtraTexts(2, u"xyz");
  EXPECT_EQ(std::u16string(cell.m_strExtraTexts[1]), u"bxy");
  CDUIElement element;
  element.m_dwTextFormat = 77;
  struct Row {
    int code;
    std::uint32_t format;
  } rows[] = {{0, 0}, {1, 10}, {2, 2}, {7, 2}};
  for (const Row& row : rows) {
    cell.m_nCaptionFormat = row.code;
    cell.ApplyCaptionFormat(&element);
    EXPECT_EQ(element.m_dwTextFormat, row.format);
  }
}
