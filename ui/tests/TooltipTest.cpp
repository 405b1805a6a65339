// The renderer's tooltip: placement, simple and rich texts, wrapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUIColorStatic.h"
#include "ui/controls/CDUITooltip.h"
#include "ui/tests/ControlTestSupport.h"
#include "ui/toolkit/CDUIDialogLook.h"

class TooltipTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    DUIServices::s_pLook = &realLook;
    ASSERT_TRUE(rm.CreateTooltip());
    tooltip = static_cast<CDUITooltip*>(rm.GetTooltip());
  }

  // A button at client (910, 60)-(970, 80) of a dialog near the right edge
  // of the 1024-pixel screen.
  CDUIButton* Owner() {
    CDUIDialog& dialog = NewDialog(5, 900, 50, 120, 100);
    CDUIButton* button = nullptr;
    dialog.AddButton(7, 10, 10, 60, 20, u"", 0, {}, 13, 400, 0, false, &button);
    return button;
  }
  void MoveMouse(int x, int y) {
    rm.MsgProc(rm.GetWindow(), platform::wm::MouseMove, 0, DUIMakeLParam(x, y));
  }
  std::vector<std::u16string> DrawnTexts() const {
    std::vector<std::u16string> texts;
    for (const DUIDrawCall& call : device.calls)
      if (call.kind == DUIDrawCall::kText) texts.push_back(call.name);
    return texts;
  }

  CDUIDialogLook realLook;
  CDUITooltip* tooltip = nullptr;
};

TEST_F(TooltipTest, NearTheRightEdgeTheBoxMovesLeftByItsWidthAndThirtyTwo) {
  CDUIButton* owner = Owner();
  MoveMouse(950, 70);
  ASSERT_TRUE(rm.ShowTooltip(u"hello world!", owner, 0));
  EXPECT_EQ(tooltip->GetOwner(), owner);
  // Font 0 of height 13: 7 pixels a character.
  EXPECT_EQ(tooltip->GetBox(), (DUIRect{982, 102, 982 + 84, 102 + 13}));
  device.calls.clear();
  tooltip->Render(1.0f);
  EXPECT_EQ(tooltip->GetBox().left, 982 - (84 + 32));
  EXPECT_EQ(tooltip->GetBox().right, 950);
  // The text is drawn twice: the black shadow one pixel down and right, then the text.
  std::vector<DUIDrawCall> texts;
  for (const DUIDrawCall& call : device.calls)
    if (call.kind == DUIDrawCall::kText) texts.push_back(call);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].color, 0xFF000000u);
  EXPECT_EQ(texts[0].destination.left, texts[1].destination.left + 1);
  EXPECT_EQ(texts[1].color, 0xFFFFFFFFu);
}

TEST_F(TooltipTest, OffTheOwnerTheBoxHidesWithoutForgetting) {
  CDUIButton* owner = Owner();
  MoveMouse(920, 70);
  ASSERT_TRUE(rm.ShowTooltip(u"tip", owner, 0));
  const DUIRect box = tooltip->GetBox();
  MoveMouse(10, 10);
  device.calls.clear();
  tooltip->Render(1.0f);
  EXPECT_TRUE(DrawnTexts().empty());
  EXPECT_EQ(tooltip->GetOwner(), owner);
  MoveMouse(925, 75);
  device.calls.clear();
  tooltip->Render(1.0f);
  EXPECT_EQ(DrawnTexts(), (std::vector<std::u16string>{u"tip", u"tip"}));
  EXPECT_EQ(tooltip->GetBox(), box);
  rm.HideTooltip();
  EXPECT_EQ(tooltip->GetOwner(), nullptr);
}

TEST_F(TooltipTest, LinesCountLineFeedsFollowedByTwoCharacters) {
  CDUIButton* owner = Owner();
  struct Row {
    const char16_t* text;
    int lines;
    std::size_t runs;
  } rows[] = {{u"ab\nc", 1, 2}, {u"ab\ncd", 2, 2}, {u"one", 1, 1}, {u"a\nb\ncc", 3, 3}, {u"x{E012}y", 1, 3}};
  for (const Row& row : rows) {
    ASSERT_TRUE(tooltip->SetText(row.text, owner, 0));
    EXPECT_EQ(tooltip->GetLineCount(), row.lines) << std::string(row.text, row.text + 2);
    EXPECT_EQ(tooltip->GetRuns().size(), row.runs);
  }
  EXPECT_TRUE(tooltip->GetRuns()[1].m_bEmoticon);
  EXPECT_FALSE(tooltip->SetText(nullptr, owner, 0));
  EXPECT_FALSE(tooltip->SetText(u"x", nullptr, 0));
}

TEST_F(TooltipTest, TheSameRichTextsTwiceAreLaidOutOnce) {
  CDUIButton* owner = Owner();
  const char16_t* texts[6] = {u"first", u"second", u"third", u"four", u"five", u"six"};
  EXPECT_TRUE(rm.SetRichTooltip(u"Sword", texts));
  EXPECT_TRUE(rm.ShowTooltipEx(owner, u"", 0, 0xFF808080u, 1));
  EXPECT_EQ(tooltip->GetRichLayouts(), 1);
  EXPECT_EQ(tooltip->GetBox().Width(), CDUITooltip::kRichWidth);
  // Title 1 line (15 + 12), sections of one line (16 + 12, 16 + 12, 16 + 28).
  EXPECT_EQ(tooltip->GetBox().Height(), 27 + 28 + 28 + 44);
  // Text selector 0 shows sections 4 to 6.
  EXPECT_EQ(std::u16string(tooltip->GetRichStatic(1)->GetText()), u"four");
  EXPECT_FALSE(rm.SetRichTooltip(u"Sword", texts));
  EXPECT_TRUE(rm.ShowTooltipEx(owner, u"", 0, 0xFF808080u, 1));
  EXPECT_EQ(tooltip->GetRichLayouts(), 1);
  const char16_t* others[6] = {u"first", u"second", u"changed", nullptr, nullptr, nullptr};
  EXPECT_TRUE(rm.SetRichTooltip(u"Sword", others));
  EXPECT_TRUE(rm.ShowTooltipEx(owner, u"", 1, 0xFF808080u, 2));
  EXPECT_EQ(tooltip->GetRichLayouts(), 2);
  EXPECT_EQ(std::u16string(tooltip->GetRichStatic(3)->GetText()), u"changed");
  const char16_t* missing[6] = {u"a", nullptr, u"c", u"", u"", u""};
  EXPECT_FALSE(rm.SetRichTooltip(u"t", missing));
  // Rich mode draws the separators and the statics of the private dialog.
  MoveMouse(920, 70);
  device.calls.clear();
  tooltip->Render(1.0f);
  EXPECT_EQ(DrawnTexts(), (std::vector<std::u16string>{u"Sword", u"first", u"second", u"changed"}));
}

TEST_F(TooltipTest, WrappingLeavesLinesOfFewerThanThirteenCharacters) {
  CDUIElement element;
  element.SetFont(0);
  char16_t twelve[64] = u"abcdefghijkl";
  EXPECT_EQ(tooltip->WrapText(5, &element, twelve, 64), 1);
  EXPECT_EQ(std::u16string(twelve), u"abcdefghijkl");
  char16_t longer[64] = u"abcdefghijklmnopqrstuvwxyz";
  EXPECT_EQ(tooltip->WrapText(5, &element, longer, 64), 3);
  EXPECT_EQ(std::u16string(longer), u"abcdefghijkl\nmnopqrstuvwx\nyz");
  char16_t full[16] = u"abcdefghijklmno";  // the buffer's last character drops out
  EXPECT_EQ(tooltip->WrapText(5, &element, full, 16), 2);
  EXPECT_EQ(std::u16string(full), u"abcdefghijkl\nmn");
  EXPECT_EQ(tooltip->WrapText(5, &element, nullptr, 16), 0);
}

TEST_F(TooltipTest, AButtonShowsItsTooltipAndADestroyedDialogIsForgotten) {
  CDUIButton* owner = Owner();
  owner->SetTooltipText(u"press me");
  MoveMouse(920, 70);
  EXPECT_EQ(tooltip->GetOwner(), owner);
  EXPECT_EQ(std::u16string(tooltip->GetText()), u"press me");
  dialogs.clear();
  EXPECT_EQ(tooltip->GetOwner(), nullptr);
  tooltip->Render(1.0f);
}
