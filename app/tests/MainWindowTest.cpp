#include "app/MainWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A class can be registered once per process, as on Windows.
    static const bool registered = RegisterMainWindowClass();
    ASSERT_TRUE(registered);
    // Leave no message of an earlier test behind.
    platform::WindowMessage stale;
    while (platform::PeekWindowMessage(stale)) {
    }
  }
};

TEST_F(MainWindowTest, CloseDestroysTheWindowAndEndsTheLoopWithZero) {
  platform::WindowHandle window = CreateMainWindow(false, 1);
  ASSERT_NE(window, nullptr);
  int width = 0, height = 0;
  ASSERT_TRUE(platform::ClientSize(window, width, height));
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);

  ASSERT_TRUE(platform::PostWindowMessage(window, platform::wm::Close, 0, 0));
  EXPECT_EQ(RunMainLoop(), 0);
  EXPECT_FALSE(platform::IsAppWindow(window));
}

TEST_F(MainWindowTest, OnePassTakesAtMostThreeMessages) {
  platform::WindowHandle window = CreateMainWindow(false, 1);
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(platform::PostWindowMessage(window, platform::wm::User + i, 0, 0));
  }
  int handled = 0;
  EXPECT_TRUE(PumpWindowMessages(&handled));
  EXPECT_EQ(handled, 3);
  EXPECT_TRUE(PumpWindowMessages(&handled));
  EXPECT_EQ(handled, 2);
  EXPECT_TRUE(PumpWindowMessages(&handled));
  EXPECT_EQ(handled, 0);
  platform::DestroyAppWindow(window);
  // The destroy posted the quit message: the next pass ends the loop.
  EXPECT_FALSE(PumpWindowMessages(&handled));
}

}  // namespace
