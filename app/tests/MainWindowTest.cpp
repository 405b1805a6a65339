#include "app/MainWindow.h"

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A class is registered once per process, as on Windows; other tests of
    // this program may have registered it already.
    RegisterMainWindowClass();
    platform::WindowMessage stale;
    while (platform::PeekWindowMessage(stale)) {
    }
  }
};

TEST_F(MainWindowTest, WindowedClientIsEightHundredBySixHundred) {
  platform::WindowHandle window = CreateMainWindow(false, 1);
  ASSERT_NE(window, nullptr);
  int width = 0, height = 0;
  ASSERT_TRUE(platform::ClientSize(window, width, height));
  EXPECT_EQ(width, kMainWindowWidth);
  EXPECT_EQ(height, kMainWindowHeight);
  platform::DestroyAppWindow(window);
  platform::WindowMessage stale;
  while (platform::PeekWindowMessage(stale)) {
  }
}

TEST_F(MainWindowTest, CloseDestroysTheWindowAndPostsTheQuitMessage) {
  platform::WindowHandle window = CreateMainWindow(false, 1);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(platform::PostWindowMessage(window, platform::wm::Close, 0, 0));
  platform::WindowMessage message;
  ASSERT_TRUE(platform::PeekWindowMessage(message));
  EXPECT_EQ(message.message, platform::wm::Close);
  platform::DispatchWindowMessage(message);
  EXPECT_FALSE(platform::IsAppWindow(window));
  ASSERT_TRUE(platform::PeekWindowMessage(message));
  EXPECT_EQ(message.message, platform::wm::Quit);
  EXPECT_EQ(message.wParam, 0u);
}

}  // namespace
