// The growable text of the edit boxes: growth, limits, edits, and the word
// stops and caret positions of the text analysis (with and without the
// analysis library).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tests/EditBoxTestSupport.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUITextBuffer.h"
#include "ui/toolkit/DUIScriptLibrary.h"

namespace {

TEST(TextBuffer, GrowsByDoublingUpTo65535) {
  CDUITextBuffer box(1);
  EXPECT_EQ(box.GetCapacity(), 2);
  ASSERT_TRUE(box.SetText(u"0123456789"));
  EXPECT_EQ(box.GetCapacity(), 16);
  EXPECT_EQ(std::u16string(box.GetText()), u"0123456789");

  CDUITextBuffer empty;
  EXPECT_EQ(empty.GetCapacity(), 0);
  EXPECT_FALSE(empty.Grow(0));  // nothing to grow by: no allocation of no room
  EXPECT_EQ(empty.GetCapacity(), 0);
  EXPECT_EQ(empty.GetLength(), 0);
  EXPECT_TRUE(empty.Grow());
  EXPECT_EQ(empty.GetCapacity(), 256);

  CDUITextBuffer large;
  ASSERT_TRUE(large.Grow(20000));
  EXPECT_EQ(large.GetCapacity(), 40000);
  EXPECT_TRUE(large.Grow());
  EXPECT_EQ(large.GetCapacity(), 65535);
  EXPECT_FALSE(large.Grow());
  EXPECT_FALSE(large.Grow(100));
  EXPECT_EQ(large.GetCapacity(), 65535);
}

TEST(TextBuffer, SetTextRefusesTextsOf65534CharactersAndMore) {
  CDUITextBuffer box(1);
  ASSERT_TRUE(box.SetText(u"keep"));
  for (int length : {65534, 65535, 70000}) {
    const std::u16string text(static_cast<std::size_t>(length), u'x');
    EXPECT_FALSE(box.SetText(text.c_str())) << length;
    EXPECT_EQ(std::u16string(box.GetText()), u"keep") << length;
  }
  const std::u16string longest(65533, u'y');
  EXPECT_TRUE(box.SetText(longest.c_str()));
  EXPECT_EQ(box.GetLength(), 65533);
  EXPECT_TRUE(box.InsertChar(0, u'z'));  // 65534 characters and the terminator fill it
  EXPECT_FALSE(box.InsertChar(0, u'z'));
  EXPECT_FALSE(box.InsertText(0, u"z", 1));
  EXPECT_EQ(box.GetLength(), 65534);
}

TEST(TextBuffer, InsertAndRemoveStayInsideTheText) {
  CDUITextBuffer box(1);
  ASSERT_TRUE(box.SetText(u"abc"));
  EXPECT_TRUE(box.InsertChar(3, u'd'));  // at the length: appends
  EXPECT_EQ(std::u16string(box.GetText()), u"abcd");
  EXPECT_FALSE(box.InsertChar(5, u'e'));  // length + 1
  EXPECT_FALSE(box.InsertChar(-1, u'e'));
  EXPECT_TRUE(box.InsertChar(0, u'_'));
  EXPECT_EQ(std::u16string(box.GetText()), u"_abcd");

  EXPECT_TRUE(box.InsertText(2, u"XYZ", 2));
  EXPECT_EQ(std::u16string(box.GetText()), u"_aXYbcd");
  EXPECT_TRUE(box.InsertText(7, u"!!", -1));
  EXPECT_TRUE(box.InsertText(9, u"", 40));  // a count past the text's end stops there
  EXPECT_FALSE(box.InsertText(10, u"?", -1));
  EXPECT_EQ(std::u16string(box.GetText()), u"_aXYbcd!!");

  EXPECT_TRUE(box.RemoveChar(0));
  EXPECT_FALSE(box.RemoveChar(8));
  EXPECT_FALSE(box.RemoveChar(-1));
  EXPECT_EQ(std::u16string(box.GetText()), u"aXYbcd!!");

  const std::u16string many(65530, u'm');
  EXPECT_FALSE(box.InsertText(0, many.c_str(), -1));  // 65530 + 8 is too long
  EXPECT_EQ(box.GetLength(), 8);

  CDUITextBuffer empty(1);
  EXPECT_FALSE(empty.RemoveChar(0));
  box.Clear();
  EXPECT_EQ(box.GetLength(), 0);
  EXPECT_FALSE(box.RemoveChar(0));
}

// Puts the fallbacks in place for a test and the system's library back after it.
// (A buffer's constructor loads the library: the test unloads it afterwards.)
class WithoutScriptLibrary : public ::testing::Test {
 protected:
  void TearDown() override { DUILoadScriptLibrary(); }
};

TEST_F(WithoutScriptLibrary, ThereAreNoWordStopsAndNoShaping) {
  CDUIFontNode font;
  CDUITextBuffer box(1);
  CDUITextBuffer noFont(1);
  DUIUnloadScriptLibrary();
  ASSERT_FALSE(DUIScriptLibraryLoaded());
  box.SetFont(&font);
  int x = 99;
  EXPECT_EQ(box.CharToX(0, false, &x), kDUI_OK);  // an empty text
  EXPECT_EQ(x, 0);
  ASSERT_TRUE(box.SetText(u"two words"));
  x = 99;
  EXPECT_EQ(box.CharToX(4, false, &x), kDUI_E_NOTIMPL);
  EXPECT_EQ(x, 0);
  int stop = -1;
  box.PrevWordStop(6, &stop);
  EXPECT_EQ(stop, 6);
  box.NextWordStop(2, &stop);
  EXPECT_EQ(stop, 2);

  noFont.SetText(u"abc");
  EXPECT_EQ(noFont.CharToX(1, false, &x), kDUI_E_FAIL);
}

// An analysis that marks blanks as white space, and a caret 7 pixels a character.
struct FakeAnalysis {
  std::vector<std::uint8_t> attributes;
  int count = 0;
};

class FakeScript : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = DUIScript();
    DUIScriptFunctions& f = DUIScript();
    f.ApplyDigitSubstitution = [](DUIScriptControl*) { return kDUI_OK; };
    f.StringAnalyse = [](void*, const char16_t* text, int length, int, const DUIScriptControl*, void** out) {
      auto* analysis = new FakeAnalysis;
      for (int i = 0; i < length; ++i)
        analysis->attributes.push_back(text[i] == u' ' ? std::uint8_t{kDUILogAttrWhiteSpace}
                                                       : std::uint8_t{0});
      analysis->count = length;
      ++analyses;
      *out = analysis;
      return kDUI_OK;
    };
    f.StringCPtoX = [](void*, int position, bool trailing, int* x) {
      *x = (position + (trailing ? 1 : 0)) * 7;
      return kDUI_OK;
    };
    f.StringFree = [](void** analysis) {
      delete static_cast<FakeAnalysis*>(*analysis);
      *analysis = nullptr;
      return kDUI_OK;
    };
    f.StringLogAttr = [](void* a) -> const std::uint8_t* {
      return static_cast<FakeAnalysis*>(a)->attributes.data();
    };
    f.StringOutChars = [](void* a) -> const int* { return &static_cast<FakeAnalysis*>(a)->count; };
    analyses = 0;
  }
  void TearDown() override { DUIScript() = saved; }

  DUIScriptFunctions saved{};
  static inline int analyses = 0;
};

TEST_F(FakeScript, WordStopsFollowTheWhiteSpaceMarksAndStayInsideTheText) {
  CDUIFontNode font;
  CDUITextBuffer box(1);
  box.SetFont(&font);
  ASSERT_TRUE(box.SetText(u"abc def ghi"));
  struct Case {
    bool next;
    int from, expected;
  };
  const Case cases[] = {
      {false, 9, 8}, {false, 8, 4}, {false, 5, 4}, {false, 2, 0},  {false, 0, 0},
      {true, 1, 4},  {true, 4, 8},  {true, 9, 11}, {true, 11, 11}, {true, 50, 11},
  };
  for (const Case& c : cases) {
    int stop = -1;
    if (c.next)
      box.NextWordStop(c.from, &stop);
    else
      box.PrevWordStop(c.from, &stop);
    EXPECT_EQ(stop, c.expected) << (c.next ? "next " : "prev ") << c.from;
    EXPECT_GE(stop, 0);
    EXPECT_LE(stop, box.GetLength());
  }
  // One analysis serves every search until the text changes.
  EXPECT_EQ(analyses, 1);
  box.CharAt(0) = u'A';
  int x = 0;
  EXPECT_EQ(box.CharToX(20, true, &x), kDUI_OK);
  EXPECT_EQ(x, 12 * 7);  // clamped to the length, trailing edge
  EXPECT_EQ(analyses, 2);
}

class TextBufferInEditBox : public EditBoxFixture {
 protected:
  void TearDown() override {
    DUILoadScriptLibrary();
    EditBoxFixture::TearDown();
  }
};

TEST_F(TextBufferInEditBox, CtrlLeftDoesNotMoveWithoutTheAnalysisLibrary) {
  CDUIEditBox* box = AddBox(1, 200, 20);
  DUIUnloadScriptLibrary();
  Type(box, u"one two three");
  ASSERT_EQ(box->GetCaret(), 13);
  platform::SetHeadlessKeyDown(platform::vk::Control, true);
  Key(box, platform::vk::Left);
  EXPECT_EQ(box->GetCaret(), 13);
  platform::SetHeadlessKeyDown(platform::vk::Control, false);
  Key(box, platform::vk::Left);
  EXPECT_EQ(box->GetCaret(), 12);
}

}  // namespace
