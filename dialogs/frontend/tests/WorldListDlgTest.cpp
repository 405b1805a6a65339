// The world list window over a recorded host's world list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "dialogs/frontend/CFNewSelectWorldListDlg.h"
#include "dialogs/frontend/CFWaitPersonDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/tests/FrontEndTestSupport.h"
#include "platform/LittleEndian.h"

namespace frontendtest {
namespace {

class WorldListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFrontEndTexts();
    frontend::SetHost(&host);
    CFNewSelectWorldListDlg::SetLastChosenWorldId(0);
    std::srand(7);
  }
  void TearDown() override { frontend::SetHost(nullptr); }

  std::vector<std::string> Names(const CFNewSelectWorldListDlg& dlg) const {
    std::vector<std::string> out;
    for (const auto& row : dlg.GetRows()) out.push_back(U8(row.name));
    return out;
  }
  int RowOf(const CFNewSelectWorldListDlg& dlg, const std::string& name) const {
    const auto names = Names(dlg);
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
  }

  RecordingHost host;
};

TEST_F(WorldListTest, KeepsFiftyCopiesOfALongerList) {
  for (int i = 0; i < 60; ++i)
    host.worlds.push_back(MakeWorld({i + 1, u"W" + std::u16string(1, u'a' + i % 26)}));
  CFNewSelectWorldListDlg dlg;
  dlg.Create();
  dlg.Open();
  EXPECT_EQ(dlg.GetCopyCount(), 50u);
  EXPECT_EQ(dlg.GetRows().size(), 50u);
  for (std::size_t s = 0; s < 50; ++s) {
    EXPECT_EQ(platform::le::ReadI32(dlg.GetCopy(s).data() + 140), static_cast<std::int32_t>(s + 1));
  }
}

TEST_F(WorldListTest, TheTopGroupListsFirstWhereverItsWorldsStand) {
  // Order values of 100 and more come first, among themselves by value;
  // the last slot holds one of them.
  host.worlds = {MakeWorld({1, u"low1", 0, 5}), MakeWorld({2, u"top150", 2, 150}),
                 MakeWorld({3, u"low2", 1, 7}), MakeWorld({4, u"low3", 0, 1}),
                 MakeWorld({5, u"top120", 3, 120})};
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    std::srand(seed);
    CFNewSelectWorldListDlg dlg;
    dlg.Open();
    const auto names = Names(dlg);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "top120") << seed;
    EXPECT_EQ(names[1], "top150") << seed;
    // Below the top group: by kind, then by order value within a kind.
    EXPECT_EQ(names[2], "low3") << seed;
    EXPECT_EQ(names[3], "low1") << seed;
    EXPECT_EQ(names[4], "low2") << seed;
  }
}

TEST_F(WorldListTest, LowLevelsDoNotSeeKindSevenOrUnlistedWorlds) {
  host.worlds = {MakeWorld({1, u"open", 0, 0, 1}), MakeWorld({2, u"kind7", 7, 0, 1}),
                 MakeWorld({3, u"unlisted", 1, 0, 0}), MakeWorld({4, u"kind6", 6, 0, 1})};
  const struct {
    std::int32_t level;
    std::size_t rows;
  } cases[] = {{99, 2}, {100, 4}, {0, 2}};
  for (const auto& c : cases) {
    host.level = c.level;
    CFNewSelectWorldListDlg dlg;
    dlg.Open();
    EXPECT_EQ(dlg.GetRows().size(), c.rows) << c.level;
    EXPECT_EQ(RowOf(dlg, "kind7") >= 0, c.level >= 100);
    EXPECT_EQ(RowOf(dlg, "unlisted") >= 0, c.level >= 100);
  }
}

TEST_F(WorldListTest, TheLastChosenWorldLeadsItsGroupInYellowAndIsSelected) {
  host.worlds = {MakeWorld({1, u"a", 0}), MakeWorld({2, u"b", 1}), MakeWorld({3, u"c", 2})};
  CFNewSelectWorldListDlg::SetLastChosenWorldId(3);
  CFNewSelectWorldListDlg dlg;
  dlg.Open();
  ASSERT_EQ(dlg.GetRows().size(), 3u);
  EXPECT_EQ(U8(dlg.GetRows()[0].name), "c");
  EXPECT_EQ(dlg.GetRows()[0].colour, 0xFFFFF400u);
  EXPECT_EQ(dlg.GetRows()[1].colour, 0xFFFFFFFFu);
  EXPECT_EQ(dlg.GetSelectedRow(), 0);
}

TEST_F(WorldListTest, StatusTextsCountsAndTooltips) {
  host.worlds = {MakeWorld({1, u"a", 0, 0, 1, 0, u"KeyA"}), MakeWorld({2, u"b", 3, 0, 1, 5, u"KeyB"}),
                 MakeWorld({3, u"c", 8, 0, 1, 0, u"KeyC"})};
  CFNewSelectWorldListDlg dlg;
  dlg.Open();
  const int a = RowOf(dlg, "a");
  const int b = RowOf(dlg, "b");
  const int c = RowOf(dlg, "c");
  EXPECT_EQ(U8(dlg.GetRows()[a].status), "I517");
  EXPECT_EQ(dlg.GetRows()[a].statusStyle, 3);
  EXPECT_EQ(U8(dlg.GetRows()[b].status), "I1880");
  EXPECT_EQ(U8(dlg.GetRows()[c].status), "");
  EXPECT_TRUE(dlg.GetRows()[a].count.empty());
  // Counts: the matching key (any case) gets its value, the others 0.
  dlg.SetCharacterCount(u"keyb", 3);
  dlg.OnAction();
  const int b2 = RowOf(dlg, "b");
  EXPECT_EQ(U8(dlg.GetRows()[b2].count), "3");
  EXPECT_EQ(U8(dlg.GetRows()[b2].tooltip), "b: 3 +5");
  EXPECT_EQ(U8(dlg.GetRows()[RowOf(dlg, "a")].count), "0");
  // One status text for kinds 0 to 3 under the server option.
  host.options = 0x20;
  CFNewSelectWorldListDlg other;
  other.Open();
  EXPECT_EQ(U8(other.GetRows()[RowOf(other, "b")].status), "I2967");
}

TEST_F(WorldListTest, PickingEntersAnAllowedWorld) {
  CFWaitPersonDlg queue;
  host.dialogs[484] = &queue;
  host.worlds = {MakeWorld({1, u"a", 0}), MakeWorld({2, u"vip", 4}), MakeWorld({3, u"new", 3})};
  CFNewSelectWorldListDlg dlg;
  dlg.Open();
  // Kind 4 is not for level 5: nothing happens, but it is remembered.
  dlg.SelectRow(RowOf(dlg, "vip"));
  dlg.OnEvent(CFNewSelectWorldListDlg::kEnterButton, 0x0101);
  EXPECT_TRUE(host.selected.empty());
  EXPECT_EQ(CFNewSelectWorldListDlg::GetLastChosenWorldId(), 2);
  // Kind 3 without characters there: the message box.
  dlg.SelectRow(RowOf(dlg, "new"));
  dlg.OnEvent(CFNewSelectWorldListDlg::kList, 0x0701);
  EXPECT_TRUE(host.Has("box:N326|N676"));
  EXPECT_TRUE(host.selected.empty());
  dlg.SelectRow(RowOf(dlg, "a"));
  dlg.OnEvent(CFNewSelectWorldListDlg::kList, 0x0704);
  ASSERT_EQ(host.selected.size(), 1u);
  EXPECT_EQ(platform::le::ReadI32(host.selected[0].data() + 140), 1);
  EXPECT_EQ(host.entered.size(), 1u);
  EXPECT_TRUE(dlg.IsWorldChosen());
  EXPECT_EQ(dlg.GetChosenWorldId(), 1);
  EXPECT_FALSE(dlg.IsInputEnabled());
  EXPECT_TRUE(queue.IsQuestionSent());
  EXPECT_TRUE(host.Has("close:484"));
  // A double-click after the entry does nothing.
  dlg.OnEvent(CFNewSelectWorldListDlg::kList, 0x0701);
  EXPECT_EQ(host.selected.size(), 1u);
  // During a return to a world the last choice is not changed.
  host.returnStep = 2;
  CFNewSelectWorldListDlg again;
  again.Open();
  again.SelectRow(RowOf(again, "vip"));
  again.OnEvent(CFNewSelectWorldListDlg::kEnterButton, 0x0101);
  EXPECT_EQ(CFNewSelectWorldListDlg::GetLastChosenWorldId(), 1);
}

TEST_F(WorldListTest, AChangedKindOrBonusRefillsTheList) {
  host.worlds = {MakeWorld({1, u"a", 0})};
  CFNewSelectWorldListDlg dlg;
  dlg.Open();
  dlg.OnAction();  // clears the counts-changed flag
  EXPECT_EQ(U8(dlg.GetRows()[0].status), "I517");
  host.worlds[0] = MakeWorld({1, u"a", 2});
  dlg.OnAction();
  EXPECT_EQ(U8(dlg.GetRows()[0].status), "I515");
  EXPECT_EQ(dlg.GetRows().size(), 1u);
}

}  // namespace
}  // namespace frontendtest
