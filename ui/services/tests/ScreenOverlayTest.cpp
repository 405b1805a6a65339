// The village notice and the login banners over a recording host: slots,
// text layout with emoticons, sliding in and out, clicks and drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/services/CResidentLoginDraw.h"
#include "ui/services/CVillageNotice.h"
#include "ui/services/IScreenOverlayHost.h"

namespace {

// Fixed metrics: 7 pixels a character, lines 13 high.
class RecordingOverlayHost : public IScreenOverlayHost {
 public:
  int GetScreenWidth() const override { return 800; }
  int GetScreenHeight() const override { return 600; }
  std::uint32_t GetFrameTime() const override { return frameTime; }
  DUIPoint GetCursor() const override { return cursor; }
  bool GetHeroBattleIndex(int* index) const override {
    *index = battle;
    return heroPresent;
  }
  int MeasureTextWidth(int, const char16_t* text, int count) override {
    int width = 0;
    for (int i = 0; i < count && text[i] != 0; ++i) width += text[i] == u'~' ? 0 : 7;
    return width;
  }
  int MeasureTextHeight(int, const char16_t*, int) override { return 13; }
  void DrawText(int, const char16_t* text, int count, const DUIRect& rectangle, std::uint32_t format,
                std::uint32_t, std::uint32_t) override {
    texts.emplace_back(text, count < 0 ? std::u16string(text).size() : static_cast<std::size_t>(count));
    textRects.push_back(rectangle);
    formats.push_back(format);
  }
  void ShowScreenTexture(int slot, int x, int y, float, int width, int height) override {
    shown.push_back({slot, x, y, width, height});
  }
  void HideScreenTexture(int slot) override { hidden.push_back(slot); }
  int LoadTexture(const char16_t* fileName) override {
    loaded = fileName;
    return 4;
  }
  void DrawScreenQuad(int texture, int x, int y, int width, int height) override {
    quads.push_back({texture, x, y, width, height});
  }
  void ReplaceEmoticonShortcuts(char16_t* text, int capacity) override {
    // ":)" becomes "{E105}" when it fits.
    std::u16string s(text);
    const auto at = s.find(u":)");
    if (at == std::u16string::npos) return;
    s.replace(at, 2, u"{E105}");
    s.resize(std::min<std::size_t>(s.size(), static_cast<std::size_t>(capacity - 1)));
    std::copy(s.begin(), s.end(), text);
    text[s.size()] = 0;
  }
  bool FindEmoticon(int sheet, int number, bool* animated, std::uint32_t durations[kFrames]) override {
    if (sheet != 1 || number != 5) return false;
    *animated = true;
    for (int i = 0; i < kFrames; ++i) durations[i] = 100;
    return true;
  }
  void DrawEmoticon(int sheet, int frame, const DUIRect& rectangle) override {
    emoticons.push_back({sheet, frame, rectangle.left, rectangle.top, rectangle.Width()});
  }
  void RequestWhisperById(std::int32_t personId, const char16_t*) override { whispers.push_back(personId); }
  void RequestWhisperByCharId(std::int32_t characterId, const char16_t*) override {
    whispers.push_back(-characterId);
  }

  struct Five {
    int a, b, c, d, e;
    bool operator==(const Five&) const = default;
  };
  std::uint32_t frameTime = 1000;
  DUIPoint cursor{100, 50};
  bool heroPresent = true;
  int battle = -1;
  std::u16string loaded;
  std::vector<std::u16string> texts;
  std::vector<DUIRect> textRects;
  std::vector<std::uint32_t> formats;
  std::vector<Five> shown;
  std::vector<int> hidden;
  std::vector<Five> quads;
  std::vector<Five> emoticons;
  std::vector<int> whispers;
};

TEST(LoginBanner, FiveWaitingBannersFillTheSlotsAndASixthWithoutKeyIsRefused) {
  RecordingOverlayHost host;
  CResidentLoginDraw banners(host);
  EXPECT_EQ(host.loaded, u"NGImg/ResidentLogin.tga");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(banners.AddMessage(u"on line", 10 + i, 1, nullptr), i);
  EXPECT_EQ(banners.AddMessage(u"sixth", 99, 1, nullptr), -1);
  // A key of a waiting banner replaces it.
  const std::int32_t key = 0;
  EXPECT_EQ(banners.AddMessage(u"again", 98, 1, &key), 0);
  EXPECT_EQ(std::u16string(banners.GetBanner(0)->GetText()), u"again");
  EXPECT_EQ(banners.GetBanner(0)->m_nPersonId, 98);
  const std::int32_t other = 5;
  EXPECT_EQ(banners.AddMessage(u"other key", 97, 1, &other), -1);
  // Nothing for a null text or a person id below 1.
  RecordingOverlayHost second;
  CResidentLoginDraw empty(second);
  EXPECT_EQ(empty.AddMessage(nullptr, 5, 1, nullptr), -1);
  EXPECT_EQ(empty.AddMessage(u"x", 0, 1, nullptr), -1);
  EXPECT_FALSE(empty.IsShowing());
  // A text that cannot be laid out leaves its slot free.
  EXPECT_EQ(empty.AddMessage(u"", 5, 1, nullptr), 0);
  EXPECT_EQ(empty.GetBanner(0), nullptr);
}

TEST(LoginBanner, TextIsLaidOutInA140PixelBoxWithEmoticons) {
  RecordingOverlayHost host;
  CResidentLoginLine line(host);
  EXPECT_FALSE(line.SetText(nullptr));
  EXPECT_FALSE(line.SetText(u""));
  ASSERT_TRUE(line.SetText(u"hi :) there"));
  EXPECT_EQ(std::u16string(line.GetText()), u"hi {E105} there");
  const TextLineSegmentArray& s = line.GetSegments();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].length, 3);
  EXPECT_EQ(s[0].right, 21);
  EXPECT_EQ(s[1].emoticon, 1);
  EXPECT_EQ(s[1].left, 21);
  EXPECT_EQ(s[1].right, 36);
  EXPECT_EQ(s[1].frame, 25);
  EXPECT_EQ(s[1].sheet, 1);
  EXPECT_EQ(s[2].start, 9);
  EXPECT_EQ(s[2].length, 6);
  EXPECT_EQ(s[2].endsLine, 1);

  // Twenty characters fill a line; line feeds and CR LF end lines; a "{"
  // that starts no code ends the layout.
  ASSERT_TRUE(line.SetText(u"aaaaaaaaaaaaaaaaaaaaaaa\nb\r\nc{x}dd"));
  const TextLineSegmentArray& t = line.GetSegments();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].length, 20);
  EXPECT_EQ(t[1].length, 3);
  EXPECT_EQ(t[1].top, 13);
  EXPECT_EQ(t[2].length, 1);
  EXPECT_EQ(t[3].length, 1);
  EXPECT_EQ(t[3].top, 39);
  // A character measured as 0 wide counts line height / 4 + 1.
  EXPECT_EQ(line.CharWidth(u'~'), 13 / 4 + 1);
  // At most 255 characters are kept.
  ASSERT_TRUE(line.SetText(std::u16string(400, u'z').c_str()));
  EXPECT_EQ(std::u16string(line.GetText()).size(), 255u);
}

TEST(LoginBanner, ABannerSlidesInThenOutAndIsDrawnOnlyWhileOnScreen) {
  RecordingOverlayHost host;
  CResidentLoginDraw banners(host);
  ASSERT_EQ(banners.AddMessage(u"Mira came on line", 42, 1, nullptr), 0);
  EXPECT_EQ(banners.AddMessage(u"Ola came on line", 43, 0, nullptr), 1);
  banners.Action();  // the slot after the last added one, wrapping: slot 0
  const int first = banners.GetCurrent();
  EXPECT_EQ(first, 0);
  ASSERT_TRUE(banners.IsShowing());
  EXPECT_EQ(banners.GetBanner(first)->m_bStarted, 1);
  // The start moves it by the least step (1 pixel); 1 second more: 32 pixels in.
  EXPECT_EQ(banners.GetBanner(first)->m_rc.left, 800 - 1);
  host.frameTime += 1000;
  banners.Action();
  EXPECT_EQ(banners.GetBanner(first)->m_rc.left, 800 - 1 - 32);
  EXPECT_EQ(banners.GetBanner(first)->m_rc.right, 800 - 1 - 32 + 160);
  host.frameTime += 4000;
  banners.Action();
  EXPECT_EQ(banners.GetBanner(first)->m_bLeaving, 1);
  host.texts.clear();
  banners.Draw();
  ASSERT_EQ(host.quads.size(), 1u);
  EXPECT_EQ(host.quads[0], (RecordingOverlayHost::Five{4, 800 - 1 - 32 - 128, 400, 160, 82}));
  ASSERT_FALSE(host.texts.empty());
  EXPECT_EQ(host.textRects[0].left, 800 - 1 - 32 - 128 + 10);
  EXPECT_EQ(host.textRects[0].top, 410);
  EXPECT_EQ(host.formats[0], 16u);
  EXPECT_TRUE(banners.HitTest(700, 450));
  EXPECT_FALSE(banners.HitTest(600, 450));
  banners.OnClick();
  EXPECT_EQ(host.whispers, std::vector<int>{banners.GetBanner(first)->m_nPersonId});
  // Out at 80 pixels a second: gone after it passes the right edge.
  host.frameTime += 3000;
  banners.Action();
  EXPECT_EQ(banners.GetBanner(first), nullptr);
  EXPECT_FALSE(banners.IsShowing());
  // The other one starts next, and whispers by character id.
  banners.Action();
  ASSERT_TRUE(banners.IsShowing());
  EXPECT_NE(banners.GetCurrent(), first);
  banners.OnClick();
  EXPECT_EQ(host.whispers.back(), -banners.GetBanner(banners.GetCurrent())->m_nPersonId);
}

TEST(LoginBanner, OnlyTheLinesWithinTheBannerAreDrawn) {
  RecordingOverlayHost host;
  CResidentLoginDraw banners(host);
  ASSERT_EQ(banners.AddMessage(std::u16string(140, u'w').c_str(), 7, 1, nullptr), 0);  // 7 lines of 20
  banners.Action();
  host.frameTime += 6000;
  banners.Action();
  banners.Draw();
  EXPECT_EQ(host.texts.size(), 5u);  // tops 0..52 lie within 62
}

TEST(VillageNotice, FollowsThePointerAndHidesInBattle) {
  RecordingOverlayHost host;
  CVillageNotice notice(host);
  notice.SetText(u"ignored while inactive", true);
  EXPECT_FALSE(notice.HasText());
  EXPECT_TRUE(notice.SetState(1, 5, 6));
  EXPECT_FALSE(notice.SetState(1, 7, 8));
  notice.SetText(std::u16string(300, u'n').c_str(), true);
  EXPECT_EQ(std::u16string(notice.GetText()).size(), 255u);
  notice.Draw();
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0], (RecordingOverlayHost::Five{21, 130, 50, 332, 134}));
  ASSERT_EQ(host.textRects.size(), 1u);
  EXPECT_EQ(host.textRects[0], (DUIRect{140, 60, 462, 184}));
  EXPECT_EQ(host.formats[0], 0x15u);
  // The hero enters a battle: the panel goes and stays away.
  host.battle = 0;
  notice.Draw();
  EXPECT_FALSE(notice.IsActive());
  EXPECT_EQ(host.hidden.back(), 21);
  host.battle = -1;
  notice.Draw();
  EXPECT_EQ(host.shown.size(), 1u);
  // Activated again, a text without flag clears it; deactivation clears too.
  notice.SetState(1, 0, 0);
  notice.SetText(u"x", true);
  notice.SetText(u"y", false);
  EXPECT_FALSE(notice.HasText());
  notice.SetText(u"z", true);
  EXPECT_TRUE(notice.SetState(0, 0, 0));
  EXPECT_EQ(std::u16string(notice.GetText()), u"");
  // A missing hero also ends it.
  notice.SetState(1, 0, 0);
  notice.SetText(u"z", true);
  host.heroPresent = false;
  notice.Draw();
  EXPECT_FALSE(notice.IsActive());
}

}  // namespace
