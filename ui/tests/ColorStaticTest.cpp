// The colour static: tags, wrapping, alignment, emoticons and scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/CDUIColorStatic.h"
#include "ui/services/CDUIIconSheets.h"
#include "ui/tests/ControlTestSupport.h"
#include "ui/toolkit/CDUIDialogLook.h"

class ColorStaticTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    DUIServices::s_pLook = &realLook;
  }

  // A colour static at (10, 10) of the dialog. Fonts of height 14 measure
  // 7 pixels a character; the line is 16 pixels high and a blank 5 wide.
  CDUIColorStatic& Make(int width = 200, int height = 100, int fontHeight = 14) {
    CDUIDialog& dialog = NewDialog();
    CDUIColorStatic* text = nullptr;
    EXPECT_EQ(dialog.AddColorStatic(4, 10, 10, width, height, u"", 0, {}, fontHeight, 400, false, 0xFFFFFFFFu,
                                    0, &text),
              kDUI_OK);
    return *text;
  }
  static std::u16string Piece(const CDUIColorStatic& text, const CDUIColorStaticSegment& segment) {
    return std::u16string(text.GetText() + segment.m_nStart, static_cast<std::size_t>(segment.m_nLength));
  }

  CDUIDialogLook realLook;
};

TEST_F(ColorStaticTest, ColourTagsCutTheTextIntoSegments) {
  CDUIColorStatic& text = Make();
  EXPECT_EQ(text.SetText(u"<C05>gold</C> rest"), 0);
  const auto& segments = text.GetSegments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(Piece(text, segments[0]), u"gold");
  EXPECT_EQ(Piece(text, segments[1]), u" rest");
  float five[4];
  ArgbToColorValue(0xFF3030FEu, five);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(segments[0].m_Color[i], five[i]);
    EXPECT_FLOAT_EQ(segments[1].m_Color[i], 1.0f);
  }
  EXPECT_EQ(segments[1].m_rc.left, segments[0].m_rc.right);
  EXPECT_TRUE(segments[1].m_bLineEnd);
}

TEST_F(ColorStaticTest, IncompleteTagsShowAsWrittenOrEndTheText) {
  struct Row {
    const char16_t* text;
    std::vector<std::u16string> pieces;
  } rows[] = {
      {u"<C5>", {u"<C5>"}},
      {u"ab{xyz", {u"ab"}},
      {u"ab{E01}", {u"ab"}},
      {u"x</C", {u"x</C"}},
  };
  for (const Row& row : rows) {
    CDUIColorStatic& text = Make();
    EXPECT_EQ(text.SetText(row.text), 0);
    std::vector<std::u16string> pieces;
    for (const auto& segment : text.GetSegments()) pieces.push_back(Piece(text, segment));
    EXPECT_EQ(pieces, row.pieces);
  }
}

TEST_F(ColorStaticTest, LinesWrapAtTheLastBlankOrInsideALongWord) {
  CDUIColorStatic& text = Make(200);
  // Four words of 35 pixels and their blanks take 160 of the 186 pixels
  // beside the scroll bar; the fifth word goes to the next line.
  EXPECT_EQ(text.SetText(u"aaaaa bbbbb ccccc ddddd eeeee"), 0);
  auto segments = text.GetSegments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(Piece(text, segments[0]), u"aaaaa bbbbb ccccc ddddd ");
  EXPECT_TRUE(segments[0].m_bLineEnd);
  EXPECT_EQ(segments[0].m_rc.right, 160);
  EXPECT_EQ(Piece(text, segments[1]), u"eeeee");
  EXPECT_EQ(segments[1].m_rc, (DUIRect{0, 16, 35, 32}));
  EXPECT_EQ(text.GetLineCount(), 2);

  // A word of 30 characters (210 pixels) breaks after 26 of them.
  EXPECT_EQ(text.SetText(std::u16string(30, u'w').c_str()), 0);
  segments = text.GetSegments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].m_nLength, 26);
  EXPECT_EQ(segments[1].m_nStart, 26);
  EXPECT_EQ(segments[1].m_nLength, 4);
}

TEST_F(ColorStaticTest, AWrappedWordIsMeasuredOnceOnItsNewLine) {
  // 26 letters take 182 of the 186 pixels: the word fits on the second line.
  CDUIColorStatic& text = Make(200);
  EXPECT_EQ(text.SetText((u"aaaaa " + std::u16string(26, u'b')).c_str()), 0);
  const auto& segments = text.GetSegments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(text.GetLineCount(), 2);
  EXPECT_EQ(segments[1].m_nLength, 26);
  EXPECT_EQ(segments[1].m_rc, (DUIRect{0, 16, 182, 32}));
}

TEST_F(ColorStaticTest, ACharacterWiderThanTheLineTakesALineOfItsOwn) {
  // 20 pixels less the scroll bar leave 6, narrower than any character.
  CDUIColorStatic& text = Make(20);
  EXPECT_EQ(text.SetText(u"abcdef"), 0);
  EXPECT_EQ(text.GetLineCount(), 6);
  EXPECT_EQ(text.GetSegments().size(), 6u);
}

TEST_F(ColorStaticTest, CentredAndRightAlignedLinesMoveByTheRestOfTheLine) {
  CDUIColorStatic& text = Make(200);
  EXPECT_EQ(text.SetText(u"abc\ndefgh", CDUIColorStatic::kCentre), 0);
  const auto& segments = text.GetSegments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].m_rc.left, (186 - 21) / 2);
  EXPECT_EQ(segments[1].m_rc.left, (186 - 35) / 2);
  EXPECT_EQ(segments[1].m_rc.top, 16);
  CDUIColorStatic& right = Make(200);
  EXPECT_EQ(right.SetText(u"abc", CDUIColorStatic::kRight), 0);
  EXPECT_EQ(right.GetSegments()[0].m_rc.right, 186);
}

TEST_F(ColorStaticTest, EmoticonTagsPlacePicturesAndAnimatedOnesCycle) {
  CDUIIconSheets sheets(&rm, nullptr);
  rm.SetIconSheets(&sheets);
  sheets.OnDeviceCreated();
  CDUIColorStatic& text = Make(200);
  EXPECT_EQ(text.SetText(u"a{E012}b{E103}"), 0);
  const auto& segments = text.GetSegments();
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_TRUE(text.HasEmoticons());
  EXPECT_FALSE(segments[1].m_bAnimated);
  EXPECT_EQ(segments[1].m_nFrame, 12);
  EXPECT_EQ(segments[1].m_rc, (DUIRect{7, 0, 22, 16}));
  EXPECT_TRUE(segments[3].m_bAnimated);
  EXPECT_EQ(segments[3].m_nFrame, 15);

  // Without durations each frame shows until the clock moves on.
  std::vector<int> frames;
  std::vector<DUIRect> sources;
  for (int frame = 0; frame < 12; ++frame) {
    input.tick = 5000 + static_cast<std::uint32_t>(frame);
    device.calls.clear();
    frames.push_back(segments[3].m_nFrame);
    text.Render(nullptr, 1.0f, 0);
    const auto sprites = Calls(DUIDrawCall::kSprite);
    ASSERT_FALSE(sprites.empty());
    sources.push_back(sprites.back().source);
  }
  EXPECT_EQ(frames, (std::vector<int>{15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 15, 15}));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    DUIRect cell;
    CDUIIconSheets::EmoticonCell(frames[i], &cell);
    EXPECT_EQ(sources[i], cell) << i;
  }
}

TEST_F(ColorStaticTest, TagRemainsAfterAnEmoticonAreSkipped) {
  CDUIColorStatic& text = Make(200);
  EXPECT_EQ(text.SetText(u"{E001}ab}c E12}d"), 0);
  std::vector<std::u16string> pieces;
  for (const auto& segment : text.GetSegments())
    if (!segment.m_bEmoticon) pieces.push_back(Piece(text, segment));
  EXPECT_EQ(pieces, (std::vector<std::u16string>{u"c ", u"d"}));
}

TEST_F(ColorStaticTest, TallTextShowsTheScrollBarAndTheWheelScrollsByLines) {
  // Font height 12 and spacing 2: lines of 14 pixels in a 100-pixel control.
  CDUIColorStatic& text = Make(200, 100, 12);
  EXPECT_EQ(text.SetText(u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10"), 0);
  EXPECT_EQ(text.GetLineCount(), 10);
  EXPECT_EQ(text.GetLineHeight(), 14);
  EXPECT_TRUE(text.IsScrollBarShown());
  EXPECT_EQ(text.GetScrollBar().GetPageSize(), 7);
  input.wheelLines = 2;
  EXPECT_TRUE(text.HandleMouse(platform::wm::MouseWheel, 50, 50, WheelNotches(-1), 0));
  EXPECT_EQ(text.GetScrollBar().GetPosition(), 2);
  device.calls.clear();
  text.Render(nullptr, 1.0f, 0);
  std::vector<std::u16string> drawn;
  for (const DUIDrawCall& call : Calls(DUIDrawCall::kText)) drawn.push_back(call.name);
  EXPECT_EQ(drawn.front(), u"3");
  EXPECT_EQ(drawn.size(), 7u);
  // A new text starts at its first line again.
  EXPECT_EQ(text.SetText(u"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk"), 0);
  EXPECT_EQ(text.GetScrollBar().GetPosition(), 0);
  // Without the scroll bar the lines take the whole width and it never shows.
  CDUIColorStatic& wide = Make(200, 100, 12);
  wide.SetNoScrollBar(true);
  EXPECT_EQ(wide.SetText(u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10"), 0);
  EXPECT_FALSE(wide.IsScrollBarShown());
}

TEST_F(ColorStaticTest, SetTextRefusesNullAndIgnoresTheSameText) {
  CDUIColorStatic& text = Make();
  EXPECT_EQ(text.SetText(nullptr), 1);
  EXPECT_EQ(text.SetText(u"same"), 0);
  text.SetTextColor(0xFF102030u);
  EXPECT_EQ(text.SetText(u"same"), 0);
  float expected[4];
  ArgbToColorValue(0xFF102030u, expected);
  EXPECT_FLOAT_EQ(text.GetSegments()[0].m_Color[1], expected[1]);  // not laid out again
  EXPECT_EQ(text.SetText(u""), 0);
  EXPECT_TRUE(text.GetSegments().empty());
  EXPECT_EQ(text.GetLineCount(), 0);
  const std::u16string longText(5000, u'x');
  EXPECT_EQ(text.SetText(longText.c_str()), 0);
  EXPECT_EQ(std::u16string(text.GetText()).size(), 4095u);
}

TEST_F(ColorStaticTest, TheMouseIsReported) {
  CDUIColorStatic& text = Make();
  EXPECT_FALSE(text.HandleMouse(platform::wm::MouseMove, 20, 20, 0, 0));
  EXPECT_TRUE(text.HandleMouse(platform::wm::LButtonDown, 20, 20, 0, 0));
  EXPECT_TRUE(text.HandleMouse(platform::wm::LButtonUp, 500, 500, 0, 0));
  EXPECT_FALSE(text.HandleMouse(platform::wm::LButtonDown, 500, 500, 0, 0));
  EXPECT_EQ(Events(),
            (std::vector<std::uint32_t>{kDUIEventColorStaticMouseMove, kDUIEventColorStaticLButtonDown}));
}

TEST(EmoticonSegmentTest, TagsAndFrameSteps) {
  struct Row {
    const char16_t* text;
    int at;
    bool whole;
    int sheet;
    int number;
  } rows[] = {{u"{E012}", 0, true, 0, 12}, {u"x{E199}", 1, true, 1, 99}, {u"{E1x}", 0, false, 0, 0},
              {u"{E01", 0, false, 0, 0},   {u"{F012}", 0, false, 0, 0},  {u"{E0a1}", 0, true, 0, 0}};
  for (const Row& row : rows) {
    int sheet = -1;
    int number = -1;
    const int length = static_cast<int>(std::u16string_view(row.text).size());
    EXPECT_EQ(DUIReadEmoticonTag(row.text, length, row.at, &sheet, &number), row.whole) << row.at;
    if (!row.whole) continue;
    EXPECT_EQ(sheet, row.sheet);
    EXPECT_EQ(number, row.number);
  }
  const std::int32_t durations[5] = {100, 200, 0, 0, 50};
  TextSegment segment;
  DUIMakeEmoticonSegment(segment, 0, 1, 2, durations);
  EXPECT_EQ(segment.m_nFrame, 10);
  DUIAdvanceEmoticon(segment, 1000);  // the first slot starts its clock
  DUIAdvanceEmoticon(segment, 1100);
  EXPECT_EQ(segment.m_nFrame, 10);
  DUIAdvanceEmoticon(segment, 1101);
  EXPECT_EQ(segment.m_nFrame, 11);
  TextSegment still;
  DUIMakeEmoticonSegment(still, 0, 0, 7, nullptr);
  DUIAdvanceEmoticon(still, 1);
  DUIAdvanceEmoticon(still, 99999);
  EXPECT_EQ(still.m_nFrame, 7);
}
