// The combo box: its list, selection, keys, mouse and hotkey.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/CDUIComboBox.h"
#include "ui/tests/ControlTestSupport.h"
#include "ui/toolkit/CDUIDialogLook.h"

namespace {
using platform::wm::KeyDown;
using platform::wm::LButtonDown;
using platform::wm::LButtonUp;
using platform::wm::MouseMove;
}  // namespace

class ComboBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    DUIServices::s_pLook = &realLook;
  }

  // A combo box at (10, 10) of the dialog, 150 x 20, lists of drop height
  // 100, with `count` items "item 0", "item 1", ...
  CDUIComboBox& Make(int count, CDUIDialog** owner = nullptr) {
    CDUIDialog& dialog = NewDialog();
    if (owner != nullptr) *owner = &dialog;
    CDUIComboBox* combo = nullptr;
    dialog.AddComboBox(3, 10, 10, 150, 20, u"", 100, 13, 400, 0, false, &combo);
    for (int i = 0; i < count; ++i) {
      CDUIComboBoxItem item;
      item.Clear();
      item.Set(i * 10, (u"item " + std::u16string(1, static_cast<char16_t>(u'0' + i))).c_str());
      combo->AddItem(&item);
    }
    EventLog::Entries().clear();
    return *combo;
  }

  CDUIDialogLook realLook;
};

TEST_F(ComboBoxTest, TenItemsOfFourteenInADropOfHundredShowSevenRows) {
  CDUIDialog* dialog = nullptr;
  CDUIComboBox& combo = Make(10, &dialog);
  EXPECT_TRUE(combo.IsScrollBarShown());
  EXPECT_EQ(combo.GetListRect().Height(), 102);
  EXPECT_EQ(combo.GetListTextRect().Height(), 98);
  EXPECT_EQ(combo.GetScrollBar().GetPageSize(), 7);
  EXPECT_EQ(combo.GetScrollBar().GetTrackEnd(), 10);

  dialog->EnableKeyboardInput(true);
  dialog->RequestFocus(&combo);
  ASSERT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyF4, 0));
  ASSERT_TRUE(combo.IsOpened());
  device.calls.clear();
  dialog->OnRender(1.0f, dialog->GetID());
  int shown = 0;
  for (int i = 0; i < combo.GetNumItems(); ++i) shown += combo.GetItem(i)->m_bVisible ? 1 : 0;
  EXPECT_EQ(shown, 7);
  std::vector<std::u16string> rows;
  for (const DUIDrawCall& call : Calls(DUIDrawCall::kText))
    if (call.name.rfind(u"item ", 0) == 0) rows.push_back(call.name);
  // Seven rows, then the box's own text.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[6], u"item 6");
  EXPECT_EQ(combo.GetItem(6)->m_rcActive.bottom - combo.GetItem(0)->m_rcActive.top, 98);
}

TEST_F(ComboBoxTest, TheFirstItemIsSelectedAndReportedAsNotFromTheUser) {
  CDUIDialog& dialog = NewDialog();
  dialog.EnableNonUserEvents(true);
  CDUIComboBox* combo = nullptr;
  dialog.AddComboBox(3, 10, 10, 150, 20, u"", 100, 13, 400, 0, false, &combo);
  EventLog::Entries().clear();
  EXPECT_EQ(combo->AddItem(nullptr), -1);
  CDUIComboBoxItem item;
  item.Clear();
  item.Set(1, u"first");
  EXPECT_EQ(combo->AddItem(&item), 1);
  item.Set(2, u"second");
  EXPECT_EQ(combo->AddItem(&item), 2);
  EXPECT_EQ(Events(), std::vector<std::uint32_t>{kDUIEventComboBoxSelectionChanged});
  EXPECT_EQ(combo->GetSelectedIndex(), 0);
  EXPECT_EQ(std::u16string(combo->GetText()), u"first");
  EXPECT_EQ(combo->FindItem(u"second"), 1);
  EXPECT_EQ(combo->FindItem(u"third"), -1);
  EXPECT_EQ(combo->GetItemText(5), nullptr);
  EXPECT_FALSE(combo->SetSelectedIndex(-1));
  EXPECT_FALSE(combo->SetSelectedIndex(2));
  EXPECT_TRUE(combo->SetSelectedIndex(1));
  // The box keeps its text until an item is added again.
  combo->RemoveAllItems();
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
  EXPECT_EQ(std::u16string(combo->GetText()), u"second");
  EXPECT_FALSE(combo->IsScrollBarShown());
}

TEST_F(ComboBoxTest, KeysInTheOpenListSelectAtOnceAndReturnClosesQuietly) {
  CDUIDialog* dialog = nullptr;
  CDUIComboBox& combo = Make(4, &dialog);
  dialog->EnableKeyboardInput(true);
  dialog->RequestFocus(&combo);
  EXPECT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyF4, 0));
  EXPECT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyDown, 0));
  EXPECT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyDown, 0));
  EXPECT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyUp, 0));
  EXPECT_EQ(combo.GetSelectedIndex(), 1);
  EXPECT_EQ(std::u16string(combo.GetText()), u"item 1");
  EXPECT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyReturn, 0));
  EXPECT_FALSE(combo.IsOpened());
  EXPECT_TRUE(Events().empty());
  // With the list closed a key selects and reports; Return is not taken.
  EXPECT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyDown, 0));
  EXPECT_FALSE(combo.HandleKeyboard(KeyDown, kDUIKeyReturn, 0));
  EXPECT_EQ(Events(), std::vector<std::uint32_t>{kDUIEventComboBoxSelectionChanged});
  // An auto-repeated F4 does nothing.
  EXPECT_TRUE(combo.HandleKeyboard(KeyDown, kDUIKeyF4, 0x40000000));
  EXPECT_FALSE(combo.IsOpened());
}

TEST_F(ComboBoxTest, AClickOutsideTheOpenListRestoresTheRowAndStillReports) {
  CDUIDialog* dialog = nullptr;
  CDUIComboBox& combo = Make(4, &dialog);
  dialog->EnableKeyboardInput(true);
  // A click on the box opens the list.
  EXPECT_TRUE(combo.HandleMouse(LButtonDown, 20, 15, 0, 0));
  EXPECT_TRUE(combo.HandleMouse(LButtonUp, 20, 15, 0, 0));
  ASSERT_TRUE(combo.IsOpened());
  dialog->OnRender(1.0f, dialog->GetID());  // lays the rows out
  const DUIRect row2 = combo.GetItem(2)->m_rcActive;
  EXPECT_TRUE(combo.HandleMouse(MouseMove, row2.left + 3, row2.top + 3, 0, 0));
  EXPECT_EQ(combo.GetFocusedIndex(), 2);
  EXPECT_EQ(combo.GetSelectedIndex(), 0);
  EXPECT_FALSE(combo.HandleMouse(LButtonDown, 390, 290, 0, 0));
  EXPECT_FALSE(combo.IsOpened());
  EXPECT_EQ(combo.GetFocusedIndex(), 0);
  EXPECT_EQ(Events(), std::vector<std::uint32_t>{kDUIEventComboBoxSelectionChanged});

  // A click on a row selects it and closes the list.
  combo.HandleMouse(LButtonDown, 20, 15, 0, 0);
  combo.HandleMouse(LButtonUp, 20, 15, 0, 0);
  dialog->OnRender(1.0f, dialog->GetID());
  const DUIRect row3 = combo.GetItem(3)->m_rcActive;
  EXPECT_TRUE(combo.HandleMouse(LButtonDown, row3.left + 3, row3.top + 3, 0, 0));
  EXPECT_EQ(combo.GetSelectedIndex(), 3);
  EXPECT_FALSE(combo.IsOpened());
}

TEST_F(ComboBoxTest, TheHotkeyWrapsFromTheLastItemAndWaitsWhileOpen) {
  CDUIComboBox& combo = Make(3);
  combo.SetSelectedIndex(2);
  EventLog::Entries().clear();
  combo.OnHotkey();
  EXPECT_EQ(combo.GetSelectedIndex(), 0);
  combo.OnHotkey();
  EXPECT_EQ(combo.GetSelectedIndex(), 1);
  combo.m_bOpened = true;
  combo.OnHotkey();
  EXPECT_EQ(combo.GetSelectedIndex(), 1);
  EXPECT_EQ(Events().size(), 2u);
}

TEST_F(ComboBoxTest, TheWheelStepsAClosedBoxAndScrollsAnOpenList) {
  CDUIComboBox& combo = Make(10);
  EXPECT_TRUE(combo.HandleMouse(platform::wm::MouseWheel, 20, 15, WheelNotches(-1), 0));
  EXPECT_EQ(combo.GetSelectedIndex(), 1);
  EXPECT_TRUE(combo.HandleMouse(platform::wm::MouseWheel, 20, 15, WheelNotches(1), 0));
  EXPECT_EQ(combo.GetSelectedIndex(), 0);
  combo.m_bOpened = true;
  input.wheelLines = 2;
  EXPECT_TRUE(combo.HandleMouse(platform::wm::MouseWheel, 20, 15, WheelNotches(-1), 0));
  EXPECT_EQ(combo.GetScrollBar().GetPosition(), 2);
  EXPECT_EQ(combo.GetSelectedIndex(), 0);
}
