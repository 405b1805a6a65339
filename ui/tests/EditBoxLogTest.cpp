// The read-only log of the edit box: appended lines, the line limit, the
// view that follows unless the reader scrolled up, clickable spans, chat
// records and emoticon segments.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/LittleEndian.h"
#include "ui/tests/EditBoxTestSupport.h"

namespace {

class EditBoxLogTest : public EditBoxFixture {
 protected:
  void TearDown() override {
    CDUIEditBox::s_EmoticonLookup = nullptr;
    CDUIEditBox::s_ChatKindColor = nullptr;
    EditBoxFixture::TearDown();
  }
  // A log 300 x 100: 94 pixels of text, seven lines of 13.
  CDUIEditBox* AddLog(std::uint32_t extra = 0) {
    return AddBox(1, 300, 100, kDUIEditStyleMultiLine | kDUIEditStyleReadOnly | extra);
  }
  static std::u16string LineText(const CDUIEditBox* box, int line) {
    int start = 0;
    for (int i = 0; i < line; ++i) start += box->GetLine(i)->count;
    std::u16string text(box->GetText() + start, static_cast<std::size_t>(box->GetLine(line)->count));
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    return text;
  }
};

TEST_F(EditBoxLogTest, AnEmptyLogColoursItsFirstLineAndLaterLinesFollowABreak) {
  CDUIEditBox* box = AddLog();
  box->AppendText(u"", 0xFF000001u, nullptr);
  EXPECT_EQ(box->GetTextLength(), 0);
  box->AppendText(u"first", 0xFF000001u, nullptr);
  box->AppendText(u"second", 0xFF000002u, nullptr);
  EXPECT_EQ(std::u16string(box->GetText()), u"first\r\nsecond");
  ASSERT_EQ(box->GetLineCount(), 2);
  EXPECT_EQ(box->GetLine(0)->color, 0xFF000001u);
  EXPECT_EQ(box->GetLine(0)->count, 7);
  EXPECT_TRUE(box->GetLine(0)->endsWithBreak);
  EXPECT_EQ(box->GetLine(1)->color, 0xFF000002u);
}

TEST_F(EditBoxLogTest, WordsThatDoNotFitStartTheNextLineAndLongWordsAreCut) {
  CDUIEditBox* box = AddLog();
  // 294 pixels of text width less spacing and border: 41 characters of 7.
  const std::u16string words = u"aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeee";
  box->AppendText(words.c_str(), 0xFFFFFFFFu, nullptr);
  ASSERT_EQ(box->GetLineCount(), 2);
  EXPECT_EQ(LineText(box, 0), u"aaaaaaaaaa bbbbbbbbbb cccccccccc ");
  EXPECT_EQ(LineText(box, 1), u"dddddddddd eeee");
  box->AppendText(std::u16string(50, u'x').c_str(), 0xFFFFFFFFu, nullptr);
  ASSERT_EQ(box->GetLineCount(), 4);
  EXPECT_EQ(LineText(box, 2).size() + LineText(box, 3).size(), 50u);
  EXPECT_GT(box->GetLine(2)->carry, 0);
}

TEST_F(EditBoxLogTest, AtMaximumLinesTheOldestLineGoes) {
  CDUIEditBox* box = AddLog();
  box->SetMaxLines(3);
  for (const char16_t* line : {u"one", u"two", u"three", u"four"})
    box->AppendText(line, 0xFFFFFFFFu, nullptr);
  ASSERT_EQ(box->GetLineCount(), 3);
  EXPECT_EQ(std::u16string(box->GetText()), u"two\r\nthree\r\nfour");
  EXPECT_EQ(LineText(box, 0), u"two");
}

TEST_F(EditBoxLogTest, TheViewFollowsTheEndUnlessTheReaderScrolledUpMoreThanThreeLines) {
  CDUIEditBox* box = AddLog();
  for (int i = 0; i < 20; ++i) box->AppendText(u"line", 0xFFFFFFFFu, nullptr);
  ASSERT_TRUE(box->IsScrollBarShown());
  const int page = box->GetPageSize();
  EXPECT_EQ(page, 7);
  EXPECT_EQ(box->GetFirstVisibleLine(), 20 - page);
  // Two lines up (three behind the new end): still followed.
  box->ScrollLines(-2);
  box->AppendText(u"next", 0xFFFFFFFFu, nullptr);
  EXPECT_EQ(box->GetFirstVisibleLine(), 21 - page);
  // Further up: the view stays.
  box->ScrollLines(-10);
  const int kept = box->GetFirstVisibleLine();
  box->AppendText(u"more", 0xFFFFFFFFu, nullptr);
  box->AppendText(u"again", 0xFFFFFFFFu, nullptr);
  EXPECT_EQ(box->GetFirstVisibleLine(), kept);
  // Also while the oldest lines go.
  box->SetMaxLines(23);
  box->AppendText(u"over", 0xFFFFFFFFu, nullptr);
  EXPECT_EQ(box->GetLineCount(), 23);
  EXPECT_EQ(box->GetFirstVisibleLine(), kept);
}

TEST_F(EditBoxLogTest, AClickOnANameSpanReports0608AndBesideItNothing) {
  CDUIEditBox* box = AddLog(kDUIEditStyleClickable);
  DUIEditClickSpan span;
  span.clickable = 1;
  span.start = 1;
  span.end = 6;  // "[Mira] : hello": the name between the brackets
  span.value = 77;
  box->AppendText(u"plain line", 0xFFFFFFFFu, nullptr);
  box->AppendText(u"[Mira] : hello", 0xFFFFFFFFu, &span);
  const DUIRect& text = box->GetTextRect();
  const int y = text.top + 13 + 4;
  EventLog::Entries().clear();
  box->HandleMouse(platform::wm::LButtonDown, text.left + 20, y, 0, 0);
  box->HandleMouse(platform::wm::LButtonUp, text.left + 20, y, 0, 0);
  EXPECT_EQ(Events(), std::vector<std::uint32_t>{kDUIEventEditLineClick});
  char16_t name[16];
  std::int32_t value = 0;
  ASSERT_TRUE(box->GetClickedSpan(name, 16, &value));
  EXPECT_EQ(std::u16string(name), u"Mira]");
  EXPECT_EQ(value, 77);
  char16_t small[3];
  ASSERT_TRUE(box->GetClickedSpan(small, 3, nullptr));
  EXPECT_EQ(std::u16string(small), u"Mi");

  EventLog::Entries().clear();
  box->HandleMouse(platform::wm::LButtonUp, text.left + 70, y, 0, 0);  // beside the span
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(box->GetClickedSpan(name, 16, &value));
  box->HandleMouse(platform::wm::LButtonUp, text.left + 20, text.top + 4, 0, 0);  // a line without a span
  EXPECT_TRUE(Events().empty());
  box->HandleMouse(platform::wm::RButtonUp, text.left + 20, y, 0, 0);
  box->HandleMouse(platform::wm::LButtonDblClk, text.left + 20, y, 0, 0);
  EXPECT_EQ(Events(), (std::vector<std::uint32_t>{kDUIEventEditLineRClick, kDUIEventEditLineDblClick}));
}

std::vector<std::uint8_t> ChatRecord(std::u16string_view name, std::u16string_view message,
                                     std::int32_t kind) {
  std::vector<std::uint8_t> record(CDUIEditBox::kChatRecordSize, 0);
  for (std::size_t i = 0; i < name.size(); ++i)
    platform::le::WriteU16(record.data() + CDUIEditBox::kChatNameOffset + 2 * i, name[i]);
  for (std::size_t i = 0; i < message.size(); ++i)
    platform::le::WriteU16(record.data() + CDUIEditBox::kChatMessageOffset + 2 * i, message[i]);
  platform::le::WriteI32(record.data() + CDUIEditBox::kChatKindOffset, kind);
  return record;
}

TEST_F(EditBoxLogTest, ChatLinesShowTheSenderOnlyWhenThereIsOne) {
  CDUIEditBox::s_ChatKindColor = [](std::int32_t kind) {
    return 0xFF000000u | static_cast<std::uint32_t>(kind);
  };
  CDUIEditBox* box = AddLog();
  std::vector<std::uint8_t> record = ChatRecord(u"Ava", u"hi all", 5);
  box->AppendChatLine(record.data(), record.size(), nullptr);
  record = ChatRecord(u"", u"system says", 9);
  box->AppendChatLine(record.data(), record.size(), nullptr);
  box->AppendChatLine(record.data(), record.size() - 1, nullptr);  // short: nothing
  EXPECT_EQ(std::u16string(box->GetText()), u"[Ava] : hi all\r\nsystem says");
  EXPECT_EQ(box->GetLine(0)->color, 0xFF000005u);
  EXPECT_EQ(box->GetLine(1)->color, 0xFF000009u);
  // A message without a terminator stops at its field.
  std::vector<std::uint8_t> full(CDUIEditBox::kChatRecordSize, 0x41);
  box->AppendChatLine(full.data(), full.size(), nullptr);
  EXPECT_EQ(box->GetTextLength(), 14 + 2 + 11 + 2 + 255);
}

TEST_F(EditBoxLogTest, KnownEmoticonTagsBecomeSegmentsAndUnknownOnesVanish) {
  CDUIEditBox::s_EmoticonLookup = [](const char16_t* tag, std::uint32_t durations[5]) {
    if (std::u16string_view(tag) != u"{E105}") return false;
    for (int i = 0; i < 5; ++i) durations[i] = 100u * (i + 1);
    return true;
  };
  CDUIEditBox* box = AddLog(kDUIEditStyleRich | kDUIEditStyleEmoticons);
  box->AppendRichText(u"a{E999}b{E105}c{x", 0xFFFFFFFFu, nullptr);
  EXPECT_EQ(std::u16string(box->GetText()), u"abc{x");
  ASSERT_EQ(box->GetLineCount(), 1);
  const DUIEditLine* line = box->GetLine(0);
  EXPECT_TRUE(line->imageLine);
  ASSERT_EQ(line->segments.size(), 3u);
  EXPECT_EQ(line->segments[0].count, 2);  // "ab"
  const DUIEditSegment& face = line->segments[1];
  EXPECT_EQ(face.kind, 1);
  EXPECT_EQ(face.animated, 1);
  EXPECT_EQ(face.frame, 25);
  EXPECT_EQ(face.width, 30);
  EXPECT_EQ(face.frameDuration[4], 500u);
  EXPECT_EQ(line->segments[2].count, 3);  // "c{x"

  // Drawn: the text runs and the sheet's sprite between them.
  drawing.device.calls.clear();
  box->Render(nullptr, 0.0f, 0);
  std::vector<std::u16string> texts = DrawnTexts();
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"ab", u"c{x"}));

  // Without emoticon handling a tag is ordinary text.
  CDUIEditBox* plain =
      AddBox(2, 300, 100, kDUIEditStyleMultiLine | kDUIEditStyleReadOnly | kDUIEditStyleRich);
  plain->AppendRichText(u"a{E105}", 0xFFFFFFFFu, nullptr);
  EXPECT_EQ(std::u16string(plain->GetText()), u"a{E105}");
}

}  // namespace
