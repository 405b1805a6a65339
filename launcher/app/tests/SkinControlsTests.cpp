// The arithmetic of the skin's controls: picture strips, the frame a
// button or check box shows, and the bitmap progress bar's drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/app/BitmapProgressBar.h"
#include "launcher/app/ImageStrip.h"
#include "platform/Text.h"

namespace {

struct Call {
  std::string what;
  int a, b, c, d;
  std::u16string text;
  bool operator==(const Call&) const = default;
};

class RecordingCanvas : public BarCanvas {
 public:
  void CopyPicture(int x, int y, int width, int height) override {
    calls.push_back({"copy", x, y, width, height});
  }
  void StretchPictureOr(int x, int y, int width, int height) override {
    calls.push_back({"stretch", x, y, width, height});
  }
  void DrawCentredText(const std::u16string& text, int left, int top, int right, int bottom) override {
    calls.push_back({"text", left, top, right, bottom, text});
  }
  std::vector<Call> calls;
};

TEST(ImageStrip, FourFramesSideBySide) {
  const ImageStrip::Size frame = ImageStrip::FrameSize(400, 30);
  EXPECT_EQ(frame.width, 100);
  EXPECT_EQ(frame.height, 30);
  const ImageStrip::Size check = ImageStrip::FrameSize(60, 15);
  EXPECT_EQ(check.width, 15);
}

TEST(ImageStrip, ButtonFrameByState) {
  const struct {
    bool selected, pressed, hover, disabled;
    int frame;
  } cases[] = {
      {false, false, false, false, ImageStrip::kNormal}, {false, true, false, false, ImageStrip::kPressed},
      {false, false, true, false, ImageStrip::kHover},   {false, false, false, true, ImageStrip::kDisabled},
      {false, false, true, true, ImageStrip::kHover},    {true, false, true, false, ImageStrip::kPressed},
      {true, false, false, true, ImageStrip::kPressed},  {true, false, true, true, ImageStrip::kPressed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImageStrip::ButtonFrame(c.selected, c.pressed, c.hover, c.disabled), c.frame)
        << c.selected << c.pressed << c.hover << c.disabled;
  }
}

TEST(ImageStrip, CheckBoxFrames) {
  EXPECT_EQ(ImageStrip::CheckFrameX(15, true, false), 0);
  EXPECT_EQ(ImageStrip::CheckFrameX(15, false, false), 15);
  EXPECT_EQ(ImageStrip::CheckFrameX(15, true, true), 30);
  EXPECT_EQ(ImageStrip::CheckFrameX(15, false, true), 45);
  EXPECT_EQ(ImageStrip::CheckFrameY(20, 15), 2);
}

BitmapProgressBar Bar(std::int32_t minimum, std::int32_t maximum, std::int32_t position, int width,
                      bool percent = true) {
  BitmapProgressBar bar;
  bar.minimum = minimum;
  bar.maximum = maximum;
  bar.position = position;
  bar.showPercent = percent;
  bar.bitmapWidth = 537;
  bar.bitmapHeight = 8;
  bar.left = 21;
  bar.top = 450;
  bar.right = 21 + width;
  bar.bottom = 458;
  return bar;
}

TEST(BitmapProgressBar, DrawsTheDoneShareOfThePicture) {
  const struct {
    const char* name;
    BitmapProgressBar bar;
    std::vector<Call> calls;
  } cases[] = {
      {"half of 200",
       Bar(0, 100, 50, 200),
       {{"copy", 21, 450, 100, 8}, {"text", 21, 450, 221, 458, u"50.0%"}}},
      {"nothing done still shows its text", Bar(0, 100, 0, 200), {{"text", 21, 450, 221, 458, u"0.0%"}}},
      {"no text", Bar(0, 100, 25, 200, false), {{"copy", 21, 450, 50, 8}}},
      {"wider than the picture stretches", Bar(0, 100, 100, 600, false), {{"stretch", 21, 450, 600, 8}}},
      {"a range from 10",
       Bar(10, 20, 15, 100),
       {{"copy", 21, 450, 50, 8}, {"text", 21, 450, 121, 458, u"50.0%"}}},
      {"files 2 of 3", Bar(0, 3, 2, 537), {{"copy", 21, 450, 358, 8}, {"text", 21, 450, 558, 458, u"66.7%"}}},
      // An empty range draws an empty bar; nothing is divided by zero.
      {"maximum equal to minimum", Bar(5, 5, 5, 200), {{"text", 21, 450, 221, 458, u"0.0%"}}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    c.bar.Draw(canvas);
    EXPECT_EQ(canvas.calls, c.calls) << c.name;
  }
}

}  // namespace
