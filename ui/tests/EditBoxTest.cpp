// The edit box: typing limits, Return, lines, Backspace over line breaks,
// selections, the clipboard (never for passwords), pasting and drawing.
#include <gtest/gtest.h>

#include <string>

#include "platform/Clipboard.h"
#include "ui/tests/EditBoxTestSupport.h"

namespace {

using EditBoxTest = EditBoxFixture;
using platform::vk::Back;
using platform::vk::Control;
using platform::vk::Insert;
using platform::vk::Shift;

constexpr char16_t kBackspace = 8;
constexpr char16_t kReturn = 13;
constexpr char16_t kCtrlA = 1;
constexpr char16_t kCtrlC = 3;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;

TEST_F(EditBoxTest, ADigitsBoxTakesDigitsOnlyAndAtMostEleven) {
  CDUIEditBox* box = AddBox(1, 300, 20, kDUIEditStyleDigits);
  box->SetMaxLength(50);
  Type(box, u"12a3-4 5678901234");
  EXPECT_EQ(Text(box), u"12345678901");
  EXPECT_EQ(box->GetMaxLength(), 11);
  // Overwrite mode takes digits only as well.
  Key(box, platform::vk::Home);
  Key(box, Insert);
  ASSERT_FALSE(box->IsInsertMode());
  Type(box, u"x9");
  EXPECT_EQ(Text(box), u"92345678901");
  box->InsertText(u"77", true);  // the program's insert is refused in a digits box
  EXPECT_EQ(Text(box), u"92345678901");
}

TEST_F(EditBoxTest, ReturnReportsAlwaysAndBreaksLinesOnlyInMultiLineBoxes) {
  struct Case {
    std::uint32_t style;
    std::u16string expected;
    int line;
  };
  const Case cases[] = {
      {0, u"ab", 0},
      {kDUIEditStyleMultiLine, u"ab\r\n", 1},
      {kDUIEditStyleMultiLine | kDUIEditStyleNoReturnLine, u"ab", 0},
      {kDUIEditStyleMultiLine | kDUIEditStylePassword, u"ab", 0},
  };
  int id = 1;
  for (const Case& c : cases) {
    EventLog::Entries().clear();
    CDUIEditBox* box = AddBox(id++, 200, 100, c.style);
    Type(box, u"ab");
    Type(box, std::u16string(1, kReturn));
    EXPECT_EQ(Text(box), c.expected) << c.style;
    EXPECT_EQ(box->GetCurrentLine(), c.line) << c.style;
    EXPECT_EQ(box->GetCaret(), 0 + (c.line == 0 ? 2 : 0)) << c.style;
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back(), kDUIEventEditBoxString) << c.style;
  }
}

TEST_F(EditBoxTest, WithThreeLinesNoFourthStartsAndTypingStopsNearTheEdge) {
  CDUIEditBox* box = AddBox(1, 120, 100, kDUIEditStyleMultiLine);
  box->SetMaxLines(3);
  Type(box, u"a\rb\rc");
  EXPECT_EQ(Text(box), u"a\r\nb\r\nc");
  EXPECT_EQ(box->GetLineCount(), 3);
  EventLog::Entries().clear();
  Type(box, std::u16string(1, kReturn));
  EXPECT_EQ(Text(box), u"a\r\nb\r\nc");
  EXPECT_EQ(box->GetLineCount(), 3);
  EXPECT_EQ(Events(), std::vector<std::uint32_t>{kDUIEventEditBoxString});
  // The third line fills up to a line height from the right edge, then
  // typing is refused.
  Type(box, std::u16string(40, u'x'));
  EXPECT_EQ(box->GetLineCount(), 3);
  const int typed = static_cast<int>(Text(box).size()) - 7;
  EXPECT_GT(typed, 5);
  EXPECT_LT(typed, 40);
  EXPECT_EQ(box->MsgProc(platform::wm::Char, u'y', 0), false);
}

TEST_F(EditBoxTest, BackspaceAtALineStartMovesUpAndASecondJoinsTheLines) {
  CDUIEditBox* box = AddBox(1, 200, 100, kDUIEditStyleMultiLine);
  Type(box, u"ab\rcd");
  Key(box, platform::vk::Home);
  ASSERT_EQ(box->GetCurrentLine(), 1);
  ASSERT_EQ(box->GetCaret(), 0);
  Type(box, std::u16string(1, kBackspace));
  EXPECT_EQ(Text(box), u"ab\r\ncd");
  EXPECT_EQ(box->GetCurrentLine(), 0);
  Type(box, std::u16string(1, kBackspace));
  EXPECT_EQ(Text(box), u"abcd");
  EXPECT_EQ(box->GetLineCount(), 1);
  EXPECT_EQ(box->GetCaret(), 2);
  Type(box, u"-");
  EXPECT_EQ(Text(box), u"ab-cd");
}

TEST_F(EditBoxTest, DeletingASelectionOverThreeLinesLeavesTheCaretAtItsStart) {
  CDUIEditBox* box = AddBox(1, 200, 100, kDUIEditStyleMultiLine);
  Type(box, u"one\rtwo\rthree");
  Key(box, platform::vk::Up);
  Key(box, platform::vk::Up);
  Key(box, platform::vk::Home);
  Key(box, platform::vk::Right);  // line 0, position 1
  platform::SetHeadlessKeyDown(Shift, true);
  Key(box, platform::vk::Down);  // Up and Down always collapse
  ASSERT_EQ(box->GetAnchor(), box->GetCaret());
  platform::SetHeadlessKeyDown(Shift, false);
  Key(box, platform::vk::Up);
  Key(box, platform::vk::Home);
  Key(box, platform::vk::Right);
  // Select from (0, 1) to (2, 1) with the mouse: press, then drag.
  box->HandleMouse(platform::wm::LButtonDown, box->GetTextRect().left + 8, box->GetTextRect().top + 2, 0, 0);
  box->HandleMouse(platform::wm::MouseMove, box->GetTextRect().left + 10, box->GetTextRect().top + 2 * 13 + 2,
                   0, 0);
  box->HandleMouse(platform::wm::LButtonUp, 0, 0, 0, 0);
  ASSERT_EQ(box->GetCurrentLine(), 2);
  Key(box, platform::vk::Delete);
  EXPECT_EQ(Text(box), u"ohree");
  EXPECT_EQ(box->GetCurrentLine(), 0);
  EXPECT_EQ(box->GetCaret(), 1);
  EXPECT_EQ(box->GetAnchor(), 1);
}

TEST_F(EditBoxTest, CtrlASelectsEverythingOnlyWhenNothingIsSelected) {
  platform::SetClipboardText(u"");
  CDUIEditBox* box = AddBox(1, 300, 20);
  Type(box, u"hello");
  Key(box, platform::vk::Home);
  Type(box, std::u16string(1, kCtrlA));
  EXPECT_EQ(box->GetAnchor(), 0);
  EXPECT_EQ(box->GetCaret(), 5);
  Key(box, platform::vk::Left);
  platform::SetHeadlessKeyDown(Shift, true);
  Key(box, platform::vk::Left);
  platform::SetHeadlessKeyDown(Shift, false);
  ASSERT_EQ(box->GetAnchor(), 4);
  Type(box, std::u16string(1, kCtrlA));
  EXPECT_EQ(box->GetAnchor(), 4);
  EXPECT_EQ(box->GetCaret(), 3);
  Type(box, std::u16string(1, kCtrlC));
  std::u16string clip;
  ASSERT_TRUE(platform::GetClipboardText(clip));
  EXPECT_EQ(clip, u"l");
  Type(box, std::u16string(1, kCtrlX));
  EXPECT_EQ(Text(box), u"helo");
}

TEST_F(EditBoxTest, APasswordBoxDrawsAtMost64StarsAndNeverReachesTheClipboard) {
  CDUIEditBox* box = AddBox(1, 390, 20, kDUIEditStylePassword);
  Type(box, std::u16string(70, u's'));
  ASSERT_EQ(box->GetTextLength(), 70);
  drawing.device.calls.clear();
  box->Render(nullptr, 0.0f, 0);
  EXPECT_EQ(DrawnTexts(), std::vector<std::u16string>{std::u16string(64, u'*')});

  platform::SetClipboardText(u"before");
  Type(box, std::u16string(1, kCtrlA));
  ASSERT_NE(box->GetAnchor(), box->GetCaret());
  Type(box, std::u16string(1, kCtrlC));
  Type(box, std::u16string(1, kCtrlX));
  platform::SetHeadlessKeyDown(Control, true);
  Key(box, Insert);
  platform::SetHeadlessKeyDown(Control, false);
  std::u16string clip;
  ASSERT_TRUE(platform::GetClipboardText(clip));
  EXPECT_EQ(clip, u"before");
  EXPECT_EQ(box->GetTextLength(), 70);
  // Pasting into a password box works as in any box.
  Type(box, std::u16string(1, kCtrlV));
  EXPECT_EQ(Text(box), u"before");
}

TEST_F(EditBoxTest, APasteInsertsAtMost1023CharactersAndKeepsTheMaximumLength) {
  CDUIEditBox* box = AddBox(1, 300, 20);
  platform::SetClipboardText(std::u16string(2000, u'p'));
  Type(box, std::u16string(1, kCtrlV));
  EXPECT_EQ(box->GetTextLength(), 1023);
  EXPECT_EQ(box->GetCaret(), 1023);
  EXPECT_EQ(Events().back(), kDUIEventEditBoxChange);

  CDUIEditBox* small = AddBox(2, 300, 20);
  small->SetMaxLength(10);
  Type(small, u"abc");
  Key(small, platform::vk::Home);
  platform::SetHeadlessKeyDown(Shift, true);
  Key(small, Insert);  // Shift+Insert pastes
  platform::SetHeadlessKeyDown(Shift, false);
  EXPECT_EQ(Text(small), u"ppppppabc");  // the room less one for the terminator
  EXPECT_EQ(small->GetCaret(), 6);
}

TEST_F(EditBoxTest, ALongLineScrollsToKeepTheCaretAndHomeBringsTheStartBack) {
  CDUIEditBox* box = AddBox(1, 76, 20);  // 70 pixels of text: ten characters
  Type(box, u"abcdefghijklmnop");
  drawing.device.calls.clear();
  box->Render(nullptr, 0.0f, 0);
  ASSERT_EQ(DrawnTexts().size(), 1u);
  EXPECT_EQ(DrawnTexts()[0].front(), u'g');
  Key(box, platform::vk::Home);
  drawing.device.calls.clear();
  box->Render(nullptr, 0.0f, 0);
  EXPECT_EQ(DrawnTexts()[0].front(), u'a');
}

TEST_F(EditBoxTest, ADoubleClickSwallowsTheButtonUpThatFollows) {
  CDUIEditBox* box = AddBox(1, 200, 20);
  Type(box, u"abc");
  EXPECT_TRUE(box->HandleMouse(platform::wm::LButtonDblClk, 10, 10, 0, 0));
  EXPECT_TRUE(box->HandleMouse(platform::wm::LButtonUp, 10, 10, 0, 0));
  EXPECT_EQ(input.releases, 0);
  EXPECT_TRUE(box->HandleMouse(platform::wm::LButtonUp, 10, 10, 0, 0));
  EXPECT_EQ(input.releases, 1);
}

TEST_F(EditBoxTest, ReadOnlyBoxesTakeNoTypingAndSetTextAppends) {
  CDUIEditBox* box = AddBox(1, 200, 100, kDUIEditStyleMultiLine | kDUIEditStyleReadOnly);
  box->SetText(u"first", false);
  EXPECT_TRUE(box->MsgProc(platform::wm::Char, u'x', 0));
  EXPECT_EQ(Text(box), u"first");
  box->InsertText(u"more", true);
  EXPECT_EQ(Text(box), u"first");
  EXPECT_FALSE(box->HandleKeyboard(platform::wm::KeyDown, platform::vk::Delete, 0));
  EXPECT_EQ(Text(box), u"first");
}

}  // namespace
