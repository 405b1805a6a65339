// The scroll bar's range, page, thumb and held buttons, and the slider.
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/CDUIScrollBar.h"
#include "ui/controls/CDUISlider.h"
#include "ui/tests/ControlTestSupport.h"

namespace {
using platform::wm::LButtonDown;
using platform::wm::LButtonUp;
using platform::wm::MouseMove;
}  // namespace

class ScrollBarTest : public ControlTest {
 protected:
  // A scroll bar in the dialog at (0, 0), 14 wide: buttons of 14 pixels and
  // a track of `track` pixels between them.
  CDUIScrollBar& Make(int track = 100) {
    CDUIDialog& dialog = NewDialog();
    auto* bar = new CDUIScrollBar(&dialog);
    EXPECT_EQ(dialog.AddControl(bar), kDUI_OK);
    bar->SetLocation(0, 0);
    bar->SetSize(14, track + 28);
    return *bar;
  }
};

TEST_F(ScrollBarTest, PositionsStayWithinTheRangeLessThePage) {
  CDUIScrollBar& bar = Make();
  bar.SetTrackRange(0, 10);
  bar.SetPageSize(4);
  struct Row {
    int set;
    int expected;
  } rows[] = {{0, 0}, {5, 5}, {6, 6}, {9, 6}, {-3, 0}};
  for (const Row& row : rows) {
    bar.SetPosition(row.set);
    EXPECT_EQ(bar.GetPosition(), row.expected) << row.set;
  }
  bar.ScrollToItem(9);
  EXPECT_EQ(bar.GetPosition(), 6);
  bar.SetPosition(5);
  bar.ScrollToItem(2);
  EXPECT_EQ(bar.GetPosition(), 2);
  bar.ScrollToItem(4);  // already on the page
  EXPECT_EQ(bar.GetPosition(), 2);
  // Everything on one page: the thumb goes and the position stays at the start.
  bar.SetTrackRange(3, 6);
  EXPECT_EQ(bar.GetPosition(), 3);
  EXPECT_FALSE(bar.IsThumbShown());
  bar.SetPageSize(0);
  bar.ScrollToItem(5);  // a page below 1 does nothing
  EXPECT_EQ(bar.GetPosition(), 3);
}

TEST_F(ScrollBarTest, TheThumbIsNeverBelowNinePixels) {
  CDUIScrollBar& bar = Make(100);
  EXPECT_EQ(bar.GetTrackRect(), (DUIRect{0, 14, 14, 114}));
  bar.SetTrackRange(0, 1000);
  bar.SetPageSize(5);
  EXPECT_TRUE(bar.IsThumbShown());
  EXPECT_EQ(bar.GetThumbRect().Height(), 9);
  EXPECT_EQ(bar.GetThumbRect().top, 14);
  bar.SetPosition(995);
  EXPECT_EQ(bar.GetThumbRect().bottom, 114);
  bar.SetTrackRange(0, 4);
  bar.SetPageSize(2);
  EXPECT_EQ(bar.GetThumbRect().Height(), 50);
}

TEST_F(ScrollBarTest, AHeldButtonStepsAtThePressAfterADelayAndThenQuickly) {
  CDUIScrollBar& bar = Make();
  bar.SetTrackRange(0, 100);
  bar.SetPageSize(10);
  input.tick = 10000;
  const int down = bar.GetDownButtonRect().top + 2;
  EXPECT_TRUE(bar.HandleMouse(LButtonDown, 5, down, 0, 0));
  EXPECT_EQ(bar.GetPosition(), 1);
  struct Frame {
    std::uint32_t tick;
    int position;
  } frames[] = {{10100, 1}, {10330, 1}, {10331, 2}, {10370, 2}, {10382, 3}, {10433, 4}, {10484, 5}};
  for (const Frame& frame : frames) {
    input.tick = frame.tick;
    bar.Render(nullptr, 0.0f, 0);
    EXPECT_EQ(bar.GetPosition(), frame.position) << frame.tick;
  }
  // Off the button the steps pause; back on it they go on.
  bar.HandleMouse(MouseMove, 5, 50, 0, 0);
  input.tick = 11000;
  bar.Render(nullptr, 0.0f, 0);
  EXPECT_EQ(bar.GetPosition(), 5);
  bar.HandleMouse(MouseMove, 5, down, 0, 0);
  bar.Render(nullptr, 0.0f, 0);
  EXPECT_EQ(bar.GetPosition(), 6);
  EXPECT_EQ(bar.GetArrowState(), CDUIScrollBar::kHeldDown);
  bar.HandleMouse(LButtonUp, 5, down, 0, 0);
  EXPECT_EQ(bar.GetArrowState(), CDUIScrollBar::kClear);
  input.tick = 12000;
  bar.Render(nullptr, 0.0f, 0);
  EXPECT_EQ(bar.GetPosition(), 6);
}

TEST_F(ScrollBarTest, TrackClicksStepByAPageLessOneAndTheThumbDrags) {
  CDUIScrollBar& bar = Make(100);
  bar.SetTrackRange(0, 20);
  bar.SetPageSize(1);
  bar.SetPosition(10);
  EXPECT_TRUE(bar.HandleMouse(LButtonDown, 5, 16, 0, 0));  // above the thumb
  EXPECT_EQ(bar.GetPosition(), 10);                        // page 1: a step of 0
  bar.HandleMouse(LButtonUp, 5, 16, 0, 0);

  bar.SetPageSize(5);
  bar.SetPosition(10);
  bar.HandleMouse(LButtonDown, 5, 16, 0, 0);
  EXPECT_EQ(bar.GetPosition(), 6);
  bar.HandleMouse(LButtonUp, 5, 16, 0, 0);

  // Dragging the thumb to the bottom of the track gives the last position.
  const DUIRect thumb = bar.GetThumbRect();
  EXPECT_TRUE(bar.HandleMouse(LButtonDown, 5, thumb.top + 1, 0, 0));
  EXPECT_TRUE(bar.IsDragging());
  EXPECT_TRUE(bar.HandleMouse(MouseMove, 5, 500, 0, 0));
  EXPECT_EQ(bar.GetPosition(), 15);
  EXPECT_EQ(bar.GetThumbRect().bottom, 114);
  // A capture taken by another window ends the drag.
  bar.MsgProc(kDUIWmCaptureChanged, 0, 0x999);
  EXPECT_FALSE(bar.IsDragging());
  EXPECT_FALSE(bar.HandleMouse(MouseMove, 5, 20, 0, 0));
}

class SliderTest : public ControlTest {
 protected:
  CDUISlider& Make(int minimum, int maximum, int value) {
    CDUIDialog& dialog = NewDialog();
    CDUISlider* slider = nullptr;
    dialog.AddSlider(9, 0, 0, 100, 10, minimum, maximum, value, false, &slider);
    EventLog::Entries().clear();
    return *slider;
  }
};

TEST_F(SliderTest, KeysMoveTheValueWithPagesOfAtLeastTen) {
  struct Row {
    int minimum, maximum, start, key, expected;
  } rows[] = {
      {0, 30, 5, kDUIKeyPrior, 15},  {0, 30, 25, kDUIKeyNext, 15}, {0, 300, 100, kDUIKeyPrior, 130},
      {0, 30, 5, kDUIKeyEnd, 30},    {0, 30, 5, kDUIKeyHome, 0},   {0, 30, 5, kDUIKeyLeft, 4},
      {0, 30, 5, kDUIKeyDown, 4},    {0, 30, 5, kDUIKeyRight, 6},  {0, 30, 5, kDUIKeyUp, 6},
      {0, 30, 28, kDUIKeyPrior, 30},
  };
  for (const Row& row : rows) {
    CDUISlider& slider = Make(row.minimum, row.maximum, row.start);
    EXPECT_TRUE(slider.HandleKeyboard(platform::wm::KeyDown, static_cast<std::uintptr_t>(row.key), 0));
    EXPECT_EQ(slider.GetValue(), row.expected) << row.key << " from " << row.start;
    EXPECT_EQ(Events(), std::vector<std::uint32_t>{kDUIEventSliderValueChanged});
  }
  CDUISlider& slider = Make(0, 30, 5);
  EXPECT_FALSE(slider.HandleKeyboard(platform::wm::KeyDown, 'A', 0));
  EXPECT_FALSE(slider.HandleKeyboard(platform::wm::KeyUp, kDUIKeyPrior, 0));
}

TEST_F(SliderTest, DraggingTheButtonFollowsTheMouseAndTheReleaseReports) {
  CDUISlider& slider = Make(0, 100, 50);
  EXPECT_EQ(slider.GetButtonRect(), (DUIRect{45, 0, 55, 10}));
  EXPECT_TRUE(slider.HandleMouse(LButtonDown, 50, 5, 0, 0));
  EXPECT_TRUE(slider.IsPressed());
  EXPECT_TRUE(slider.HandleMouse(MouseMove, 80, 5, 0, 0));
  EXPECT_EQ(slider.GetValue(), 80);
  EXPECT_TRUE(slider.HandleMouse(LButtonUp, 80, 5, 0, 0));
  EXPECT_EQ(Events(), (std::vector<std::uint32_t>{kDUIEventSliderValueChanged, kDUIEventSliderValueChanged}));
  // A press beside the button steps by one toward the press.
  EXPECT_TRUE(slider.HandleMouse(LButtonDown, 20, 5, 0, 0));
  EXPECT_EQ(slider.GetValue(), 79);
  slider.HandleMouse(LButtonUp, 20, 5, 0, 0);
  EXPECT_TRUE(slider.HandleMouse(platform::wm::MouseWheel, 20, 5, WheelNotches(2), 0));
  EXPECT_EQ(slider.GetValue(), 77);
  slider.SetRange(0, 60);
  EXPECT_EQ(slider.GetValue(), 60);
}
