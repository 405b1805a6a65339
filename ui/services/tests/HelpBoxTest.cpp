// Help boxes on the 3D view: sizing to the text, reuse by place and by
// text, the ten-box limit and hiding off screen or during a battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/services/IHelpBoxImage.h"
#include "ui/services/IHelpBoxRenderer.h"
#include "ui/services/cltHelpManager.h"

namespace {

struct ImageLog {
  int created = 0;
  int destroyed = 0;
  std::vector<std::u16string> files;
  std::vector<float> opacities;
  int width = 0, height = 0, x = 0, y = 0, draws = 0;
};

class FakeImage : public IHelpBoxImage {
 public:
  explicit FakeImage(ImageLog* log) : m_pLog(log) {}
  ~FakeImage() override { ++m_pLog->destroyed; }
  void SetSize(int width, int height) override {
    m_pLog->width = width;
    m_pLog->height = height;
  }
  void SetPosition(int x, int y) override {
    m_pLog->x = x;
    m_pLog->y = y;
  }
  void Draw() override { ++m_pLog->draws; }

 private:
  ImageLog* m_pLog;
};

struct DrawnText {
  std::u16string text;
  int left, top, right, bottom;
  std::uint32_t format, color;
  bool shadow;
};

// Every character is 7 pixels wide, a line 12 pixels high; the screen is 800x600.
class FakeRenderer : public IHelpBoxRenderer {
 public:
  HelpBoxTextSize MeasureBoxText(int font, const char16_t* text) override {
    fonts.push_back(font);
    return {static_cast<int>(std::u16string(text).size()) * 7, 12};
  }
  void DrawBoxText(int, const char16_t* text, int left, int top, int right, int bottom, std::uint32_t format,
                   std::uint32_t color, bool shadow) override {
    drawn.push_back({text, left, top, right, bottom, format, color, shadow});
  }
  int GetScreenWidth() const override { return 800; }
  int GetScreenHeight() const override { return 600; }
  int GetBattleState() const override { return battleState; }
  std::unique_ptr<IHelpBoxImage> CreateImage(const char16_t* file, float opacity) override {
    ++images.created;
    images.files.push_back(file);
    images.opacities.push_back(opacity);
    return std::make_unique<FakeImage>(&images);
  }

  ImageLog images;
  std::vector<int> fonts;
  std::vector<DrawnText> drawn;
  int battleState = 0;
};

TEST(HelpBox, SizedToTheText) {
  struct Case {
    int length;
    int width;
    int height;
  };
  const Case cases[] = {
      {1, 7 + 16, 12 + 16},     {22, 154 + 16, 12 + 16},  {23, 236, 2 * 12 + 16},
      {43, 236, 2 * 12 + 16},   {44, 236, 3 * 12 + 16},   {100, 236, 5 * 12 + 16},
      {511, 236, 24 * 12 + 16}, {700, 236, 24 * 12 + 16},  // cut to 511 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    FakeRenderer renderer;
    cltHelpBox box;
    const std::u16string text(static_cast<std::size_t>(c.length), u'a');
    box.Open(renderer, text.c_str(), 10, 20);
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(box.m_nWidth, c.width);
    EXPECT_EQ(box.m_nHeight, c.height);
    EXPECT_EQ(std::u16string(box.GetText()).size(), std::min<std::size_t>(text.size(), 511));
    EXPECT_EQ(renderer.fonts, std::vector<int>{0});
    EXPECT_EQ(renderer.images.width, c.width);
    EXPECT_EQ(renderer.images.height, c.height);
  }
}

TEST(HelpBox, BackgroundIsTheToolTipPictureMadeOnce) {
  FakeRenderer renderer;
  cltHelpBox box;
  box.Open(renderer, u"one", 1, 1);
  box.Open(renderer, u"two words", 2, 2);
  ASSERT_EQ(renderer.images.created, 1);
  EXPECT_EQ(renderer.images.files[0], u"/NGimg/NeoUI/Neo_ToolTip.tga");
  EXPECT_FLOAT_EQ(renderer.images.opacities[0], 0.6f);
  box.Reset();
  EXPECT_EQ(renderer.images.destroyed, 1);
  EXPECT_FALSE(box.IsShown());
  EXPECT_EQ(box.m_nWidth, 0);
  EXPECT_EQ(box.m_nX, 0);
  EXPECT_EQ(std::u16string(box.GetText()), u"");
}

TEST(HelpBox, DrawsBackgroundAndWrappedWhiteText) {
  FakeRenderer renderer;
  cltHelpBox box;
  box.Open(renderer, u"abc", 100, 50);  // 37 x 28
  ASSERT_TRUE(box.Draw(renderer));
  EXPECT_EQ(renderer.images.draws, 1);
  EXPECT_EQ(renderer.images.x, 100);
  EXPECT_EQ(renderer.images.y, 50);
  ASSERT_EQ(renderer.drawn.size(), 1u);
  const DrawnText& t = renderer.drawn[0];
  EXPECT_EQ(t.text, u"abc");
  EXPECT_EQ(t.left, 108);
  EXPECT_EQ(t.top, 58);
  EXPECT_EQ(t.right, 100 + 37 - 8);
  EXPECT_EQ(t.bottom, 50 + 28 - 8);
  EXPECT_EQ(t.format, 16u);
  EXPECT_EQ(t.color, 0xFFFFFFFFu);
  EXPECT_FALSE(t.shadow);
}

TEST(HelpBox, OffScreenBoxesAreNotDrawn) {
  struct Case {
    int x, y;
    bool drawn;
  };
  // The box "abc" is 37 x 28.
  const Case cases[] = {{800, 600, true}, {801, 10, false}, {10, 601, false}, {-37, 10, true},
                        {-38, 10, false}, {10, -28, true},  {10, -29, false}, {-2147483647, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    FakeRenderer renderer;
    cltHelpManager manager(renderer);
    ASSERT_TRUE(manager.Show(u"abc", c.x, c.y));
    manager.Draw3D();
    EXPECT_EQ(renderer.drawn.size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(manager.GetBox(0).IsShown(), c.drawn);
  }
}

TEST(HelpManager, ShowReusesByPlaceThenByText) {
  FakeRenderer renderer;
  cltHelpManager manager(renderer);
  EXPECT_TRUE(manager.Show(u"first", 10, 10));
  // Same place: nothing changes, the text stays.
  EXPECT_FALSE(manager.Show(u"other", 10, 10));
  EXPECT_EQ(std::u16string(manager.GetBox(0).GetText()), u"first");
  EXPECT_EQ(manager.FindByText(u"other"), -1);
  // Same text elsewhere: the box moves.
  EXPECT_FALSE(manager.Show(u"first", 30, 40));
  EXPECT_EQ(manager.GetBox(0).m_nX, 30);
  EXPECT_EQ(manager.GetBox(0).m_nY, 40);
  EXPECT_FALSE(manager.GetBox(1).IsShown());
  EXPECT_TRUE(manager.Show(u"second", 10, 10));
  EXPECT_EQ(manager.FindByText(u"second"), 1);
  EXPECT_FALSE(manager.Show(nullptr, 0, 0));
}

TEST(HelpManager, EleventhTextIsNotShownAndFreedBoxesAreReused) {
  FakeRenderer renderer;
  cltHelpManager manager(renderer);
  for (int i = 0; i < 10; ++i) {
    const std::u16string text = u"text" + std::u16string(1, static_cast<char16_t>(u'0' + i));
    EXPECT_TRUE(manager.Show(text.c_str(), i * 50, 0));
  }
  EXPECT_FALSE(manager.Show(u"eleventh", 600, 0));
  EXPECT_EQ(manager.FindByText(u"eleventh"), -1);

  // Box 3 leaves the screen, is reset when drawn, and takes the next text.
  manager.MoveTo(3, 5000, 0);
  manager.Draw3D();
  EXPECT_FALSE(manager.GetBox(3).IsShown());
  EXPECT_TRUE(manager.Show(u"eleventh", 600, 0));
  EXPECT_EQ(manager.FindByText(u"eleventh"), 3);
}

TEST(HelpManager, MoveToIgnoresHiddenAndOutOfRangeBoxes) {
  FakeRenderer renderer;
  cltHelpManager manager(renderer);
  manager.Show(u"a", 1, 2);
  for (int index : {-1, 1, 10}) manager.MoveTo(index, 9, 9);
  EXPECT_EQ(manager.GetBox(1).m_nX, 0);
  manager.MoveTo(0, 9, 8);
  EXPECT_EQ(manager.GetBox(0).m_nX, 9);
  EXPECT_EQ(manager.GetBox(0).m_nY, 8);
}

TEST(HelpManager, BattleAndHideAllHideEveryBox) {
  for (bool battle : {true, false}) {
    SCOPED_TRACE(battle);
    FakeRenderer renderer;
    cltHelpManager manager(renderer);
    manager.Show(u"a", 1, 1);
    manager.Show(u"b", 2, 2);
    if (battle) {
      renderer.battleState = 3;
      manager.Draw3D();
    } else {
      manager.HideAll();
    }
    EXPECT_TRUE(renderer.drawn.empty());
    EXPECT_EQ(manager.FindByText(u"a"), -1);
    EXPECT_EQ(manager.FindByText(u"b"), -1);
    EXPECT_EQ(renderer.images.destroyed, 2);
  }
}

}  // namespace
