// The list box and its rows: hits, keys, selection, cells and emoticons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/CDUIListBox.h"
#include "ui/controls/CDUIListView.h"
#include "ui/tests/ControlTestSupport.h"
#include "ui/toolkit/CDUIDialogLook.h"

namespace {
using platform::wm::KeyDown;
using platform::wm::LButtonDblClk;
using platform::wm::LButtonDown;
using platform::wm::LButtonUp;
using platform::wm::MouseMove;
}  // namespace

class ListBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    DUIServices::s_pLook = &realLook;
  }
  // A list at (0, 0) of the dialog, 200 x 100, rows of `rowHeight` pixels,
  // with `count` rows "row 0", "row 1", ... in column 0 (width 150).
  CDUIListBox& Make(int count, std::int16_t rowHeight = 20, std::uint32_t style = 0) {
    CDUIDialog& dialog = NewDialog();
    CDUIListBox* list = nullptr;
    dialog.AddListBox(6, 0, 0, 200, 100, u"", 0, {}, 13, 400, rowHeight, style, false, &list);
    list->SetColumn(0, 150, u"Name", 5);
    list->ShowHeader(false);
    for (int i = 0; i < count; ++i) {
      CDUIListBoxItem row;
      row.SetCellTextAndData(0, (u"row " + std::u16string(1, static_cast<char16_t>(u'0' + i))).c_str(),
                             static_cast<std::uint64_t>(100 + i));
      list->AddItem(&row);
    }
    EventLog::Entries().clear();
    return *list;
  }

  CDUIDialogLook realLook;
};

TEST_F(ListBoxTest, RowsUnderThePointAndTheirPage) {
  CDUIListBox& list = Make(10);
  EXPECT_EQ(list.GetScrollBar().GetPageSize(), 5);
  EXPECT_TRUE(list.IsScrollBarShown());
  EXPECT_EQ(list.RowAt(5), 0);
  EXPECT_EQ(list.RowAt(45), 2);
  EXPECT_EQ(list.RowAt(500), 9);  // past the end: the last row
  EXPECT_FALSE(list.IsRowVisible(5));
  EXPECT_EQ(list.GetCellData(3, 0), 103u);
  EXPECT_EQ(list.GetCellData(3, 9), 0u);
  EXPECT_EQ(list.GetItemText(10, 0), nullptr);
  EXPECT_EQ(std::u16string(list.GetItemText(1, 0)), u"row 1");

  CDUIListBox& flat = Make(3, 0);
  EXPECT_EQ(flat.RowAt(5), -1);
  EXPECT_TRUE(flat.HandleMouse(LButtonDown, 10, 5, 0, 0));  // taken, but nothing is hit
  EXPECT_EQ(flat.GetSelected(), -1);
  EXPECT_FALSE(flat.IsDragging());
}

TEST_F(ListBoxTest, APressSelectsAndTheReleaseReports) {
  CDUIListBox& list = Make(4);
  EXPECT_TRUE(list.HandleMouse(LButtonDown, 10, 25, 0, 0));
  EXPECT_EQ(list.GetSelectedIndex(), 1);
  EXPECT_TRUE(list.IsDragging());
  EXPECT_TRUE(list.HandleMouse(MouseMove, 10, 45, 0, 0));  // dragging moves the selection
  EXPECT_EQ(list.GetSelected(), 2);
  EXPECT_TRUE(list.HandleMouse(LButtonUp, 10, 45, 0, 0));
  EXPECT_TRUE(list.HandleMouse(LButtonDblClk, 10, 45, 0, 0));
  EXPECT_EQ(Events(), (std::vector<std::uint32_t>{kDUIEventListBoxSelection, kDUIEventListBoxItemDblClk}));
}

TEST_F(ListBoxTest, ADisabledRowPassesThePressOn) {
  CDUIListBox& list = Make(3);
  list.GetRow(1)->m_bDisabled = true;
  EXPECT_FALSE(list.HandleMouse(LButtonDown, 10, 25, 0, 0));
  EXPECT_EQ(list.GetSelected(), -1);
  EXPECT_TRUE(list.HandleMouse(LButtonDown, 10, 45, 0, 0));
  EXPECT_EQ(list.GetSelected(), 2);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndAnEmptyListConsumesThem) {
  CDUIListBox& list = Make(10);
  struct Row {
    int key;
    int expected;
  } rows[] = {{kDUIKeyDown, 0},  {kDUIKeyDown, 1}, {kDUIKeyNext, 5}, {kDUIKeyEnd, 9},
              {kDUIKeyPrior, 5}, {kDUIKeyUp, 4},   {kDUIKeyHome, 0}, {kDUIKeyUp, 0}};
  for (const Row& row : rows) {
    EXPECT_TRUE(list.HandleKeyboard(KeyDown, static_cast<std::uintptr_t>(row.key), 0));
    EXPECT_EQ(list.GetSelected(), row.expected) << row.key;
  }
  EXPECT_EQ(Events().size(), 7u);  // the last Up changed nothing
  EXPECT_FALSE(list.HandleKeyboard(KeyDown, 'A', 0));

  CDUIListBox& empty = Make(0);
  EXPECT_TRUE(empty.HandleKeyboard(KeyDown, kDUIKeyDown, 0));
  EXPECT_EQ(empty.GetSelected(), -1);

  // A page of one row: Page Up keeps the selection.
  CDUIListBox& tall = Make(5, 90);
  tall.SelectRow(3);
  EXPECT_TRUE(tall.HandleKeyboard(KeyDown, kDUIKeyPrior, 0));
  EXPECT_EQ(tall.GetSelected(), 3);
}

TEST_F(ListBoxTest, MultipleSelectionMarksRangesWithShift) {
  CDUIListBox& list = Make(6, 20, CDUIListBox::kMultiSelection);
  list.HandleMouse(LButtonDown, 10, 5, 0, 0);
  list.HandleMouse(LButtonUp, 10, 5, 0, 0);
  input.keyDown = kDUIKeyShift;
  list.HandleKeyboard(KeyDown, kDUIKeyDown, 0);
  list.HandleKeyboard(KeyDown, kDUIKeyDown, 0);
  input.keyDown = -1;
  std::vector<int> marked;
  for (int i = list.GetSelectedIndex(-1); i != -1; i = list.GetSelectedIndex(i)) marked.push_back(i);
  EXPECT_EQ(marked, (std::vector<int>{0, 1, 2}));
  list.HandleMouse(LButtonDown, 10, 85, 0x0008, 0);  // Ctrl toggles row 4
  list.HandleMouse(LButtonUp, 10, 85, 0x0008, 0);
  EXPECT_TRUE(list.GetRow(4)->m_bSelected);
  EXPECT_EQ(list.GetSelectedIndex(-2), -1);
  list.ClearSelection();
  EXPECT_EQ(list.GetSelectedIndex(-1), -1);
}

TEST_F(ListBoxTest, RowCellsSettersKeepTheirLimits) {
  CDUIListBoxItem row;
  row.SetCellTooltip(2, u"tip");
  EXPECT_TRUE(row.HasTooltip(2));
  row.SetCellBold(2, 1);
  EXPECT_FALSE(row.HasTooltip(2));
  EXPECT_TRUE(row.IsBold(2));
  row.SetCellBold(2, 2);  // an even flag other than 0 is ignored
  EXPECT_TRUE(row.IsBold(2));
  row.SetCellBold(2, 0);
  EXPECT_EQ(row.m_CellFlags[2], CDUIListBoxItem::kRegular);
  row.SetCellText(9, u"out");
  row.SetCellText(-1, u"out");
  row.SetCellText(0, std::u16string(300, u'x').c_str());
  EXPECT_EQ(std::u16string(row.m_strCellTexts[0]).size(), 255u);
  row.SetCellTooltip(1, std::u16string(900, u't').c_str());
  EXPECT_EQ(std::u16string(row.m_strCellTooltips[1]).size(), 767u);
  row.SetCellTooltip(3, nullptr);
  EXPECT_FALSE(row.HasTooltip(3));
  CDUIListBoxItem copy;
  copy.CopyFrom(&row);
  EXPECT_EQ(std::u16string(copy.m_strCellTexts[0]), std::u16string(row.m_strCellTexts[0]));
  copy.Reset();
  EXPECT_EQ(copy.m_CellIcons[0], -1);
  EXPECT_EQ(copy.m_CellColors[8], 0xFFFFFFFFu);
}

TEST_F(ListBoxTest, EmoticonCellsAreCutIntoSegmentsAndABadBraceHidesTheRest) {
  CDUIListBox& list = Make(0);
  struct Row {
    const char16_t* text;
    std::vector<std::u16string> pieces;  // text segments; "*" an emoticon
    int added;
  } rows[] = {
      {u"hi{E103}there", {u"hi", u"*", u"there"}, 1},
      {u"ab{Exyz and more", {u"ab"}, 2},
      {u"{E012}", {u"*"}, 3},
      {u"", {}, 0},
  };
  for (const Row& row : rows) {
    CDUIListBoxItem item;
    item.SetCellText(0, row.text);
    item.SetCellEmoticons(0, true);
    EXPECT_EQ(list.AddItem(&item), row.added);
    if (row.added == 0) continue;
    std::vector<std::u16string> pieces;
    const CDUIListBoxItem* added = list.GetRow(row.added - 1);
    for (const TextSegment& segment : added->m_Segments[0])
      pieces.push_back(segment.m_nStart >= 0 && (segment.m_bEmoticon || segment.m_nLength == 0)
                           ? u"*"
                           : std::u16string(added->m_strCellTexts[0] + segment.m_nStart,
                                            static_cast<std::size_t>(segment.m_nLength)));
    EXPECT_EQ(pieces, row.pieces);
  }
  EXPECT_EQ(list.AddItem(nullptr), 0);
  EXPECT_EQ(list.GetRowCount(), 3);
}

TEST_F(ListBoxTest, TheScrollBarStaysShownAndSelectionRulesOfRemoval) {
  CDUIListBox& list = Make(10);
  list.SelectRow(7);
  EXPECT_EQ(list.GetScrollBar().GetPosition(), 3);
  list.RemoveAllItemsKeepSelection();
  EXPECT_EQ(list.GetSelected(), 7);
  EXPECT_TRUE(list.IsScrollBarShown());
  CDUIListBoxItem row;
  row.SetCellText(0, u"again");
  list.AddItem(&row);
  EXPECT_EQ(list.GetSelectedIndex(), 7);  // kept, out of range until used
  list.RemoveAllItems();
  EXPECT_EQ(list.GetSelected(), -1);
  EXPECT_EQ(list.GetSelectedIndex(), -1);
  EXPECT_TRUE(list.IsScrollBarShown());
  EXPECT_TRUE(list.SelectRow(3));  // no effect on an empty list
  EXPECT_EQ(list.GetSelected(), -1);
}

TEST_F(ListBoxTest, CellsDrawWithTheirColourIconAndBoldFont) {
  CDUIListBox& list = Make(0);
  list.SetColumn(1, 40, u"Lv", 5);
  CDUIListBoxItem row;
  row.SetCellText(0, u"plain");
  row.m_CellColors[0] = 0xFF00FF00u;
  row.SetCellText(1, u"12");
  row.SetCellBold(1, 1);
  list.AddItem(&row);
  list.SelectRow(0);
  device.calls.clear();
  list.Render(nullptr, 1.0f, 0);
  std::vector<DUIDrawCall> texts = Calls(DUIDrawCall::kText);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].name, u"plain");
  EXPECT_EQ(texts[0].color, 0xFF00FF00u);
  // Column 0 spans 150 pixels from the text rectangle's left plus the inset.
  EXPECT_EQ(texts[0].destination.left, 100 + 2);
  EXPECT_EQ(texts[1].name, u"12");
  EXPECT_EQ(texts[1].destination.left, 100 + 150 + 4 + 2);
  // The first drawing asked for the selection texture: from now on the
  // highlight is drawn.
  EXPECT_NE(list.GetElement(1)->m_nTextureIndex, -1);
}

TEST_F(ListBoxTest, TheHeaderComesWithTheFirstColumnAndPartnersShareOneHighlight) {
  CDUIDialog& dialog = NewDialog();
  CDUIListBox* left = nullptr;
  CDUIListBox* right = nullptr;
  dialog.AddListBox(1, 0, 0, 100, 100, u"", 0, {}, 13, 400, 20, 0, false, &left);
  dialog.AddListBox(2, 120, 0, 100, 100, u"", 0, {}, 13, 400, 20, 0, false, &right);
  EXPECT_EQ(left->GetHeader(), nullptr);
  left->SetColumn(0, 80, u"Name", 4);
  ASSERT_NE(left->GetHeader(), nullptr);
  EXPECT_TRUE(left->GetHeader()->m_bVisible);
  EXPECT_EQ(left->GetTextRect().top, 20);  // the rows start below the header
  EXPECT_FALSE(left->SetColumn(9, 10, nullptr, 4));
  left->ShowHeader(false);
  EXPECT_EQ(left->GetTextRect().top, 0);
  right->SetColumn(0, 80, nullptr, 4);
  right->ShowHeader(false);
  right->SetPartnerList(left);
  for (CDUIListBox* list : {left, right}) {
    CDUIListBoxItem row;
    row.SetCellText(0, u"x");
    list->AddItem(&row);
    list->SelectRow(0);
  }
  for (int frame = 0; frame < 2; ++frame) {
    left->Render(nullptr, 1.0f, 0);
    right->Render(nullptr, 1.0f, 0);
  }
  EXPECT_EQ(left->GetHighlightLeft(), 0);
  EXPECT_EQ(left->GetHighlightRight(), 100);
  EXPECT_EQ(right->GetHighlightLeft(), 0);
  EXPECT_EQ(right->GetHighlightRight(), 220);
}
