// The headless window system: what tests of higher code rely on.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/Window.h"

namespace platform {
namespace {

std::vector<WindowMessage>& Heard() {
  static std::vector<WindowMessage> heard;
  return heard;
}

std::intptr_t Procedure(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) {
  Heard().push_back(WindowMessage{window, message, wParam, lParam});
  return DefaultWindowProcedure(window, message, wParam, lParam);
}

class HeadlessWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowClass windowClass;
    windowClass.name = u"VmHeadless";
    windowClass.procedure = Procedure;
    RegisterWindowClass(windowClass);
    Drain();
    window_ = CreateAppWindow(u"vmheadless", u"t", 0, ws::Caption, 0, 0, 800, 600);
    ASSERT_NE(window_, nullptr);
    Heard().clear();
  }
  void TearDown() override {
    if (IsAppWindow(window_)) DestroyAppWindow(window_);
    Drain();
  }
  static void Drain() {
    WindowMessage message;
    while (PeekWindowMessage(message)) {
    }
  }
  WindowHandle window_ = nullptr;
};

TEST_F(HeadlessWindowTest, CreationAnnouncesTheSize) {
  WindowHandle other = CreateAppWindow(u"VmHeadless", u"o", 0, ws::Caption, 0, 0, 640, 480);
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(Heard().size(), 2u);
  EXPECT_EQ(Heard()[0].message, wm::Create);
  EXPECT_EQ(Heard()[1].message, wm::Size);
  EXPECT_EQ(Heard()[1].lParam, (480 << 16) | 640);
  Heard().clear();
  ASSERT_TRUE(MoveAppWindow(other, 5, 5, 640, 480));  // same size: nothing to say
  EXPECT_TRUE(Heard().empty());
  ASSERT_TRUE(MoveAppWindow(other, 5, 5, 1024, 768));
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].lParam, (768 << 16) | 1024);
  DestroyAppWindow(other);
}

TEST_F(HeadlessWindowTest, TheQueueCanBeCountedAndHoldsThreadMessages) {
  EXPECT_EQ(PendingWindowMessages(), 0u);
  ASSERT_TRUE(PostWindowMessage(window_, wm::User, 0, 0));
  ASSERT_TRUE(PostWindowMessage(nullptr, wm::User + 1, 0, 0));
  PostQuit(0);
  EXPECT_EQ(PendingWindowMessages(), 3u);
  WindowMessage message;
  ASSERT_TRUE(PeekWindowMessage(message));
  ASSERT_TRUE(PeekWindowMessage(message));
  EXPECT_EQ(message.window, nullptr);
  EXPECT_EQ(message.message, wm::User + 1);
  EXPECT_EQ(DispatchWindowMessage(message), 0);  // no window to hand it to
  ASSERT_TRUE(PeekWindowMessage(message));
  EXPECT_EQ(message.message, wm::Quit);
  EXPECT_FALSE(PeekWindowMessage(message));
  EXPECT_EQ(PendingWindowMessages(), 0u);
}

TEST_F(HeadlessWindowTest, KeysAreTranslatedIntoCharacters) {
  ASSERT_TRUE(PostWindowMessage(window_, wm::KeyDown, 'A', 0x1E0001));
  ASSERT_TRUE(PostWindowMessage(window_, wm::KeyUp, 'A', 0xC01E0001));
  ASSERT_TRUE(PostWindowMessage(window_, wm::KeyDown, 0x70, 0));  // F1: no character
  WindowMessage message;
  while (PeekWindowMessage(message)) DispatchWindowMessage(message);
  ASSERT_EQ(Heard().size(), 4u);
  EXPECT_EQ(Heard()[0].message, wm::KeyDown);
  EXPECT_EQ(Heard()[1].message, wm::Char);  // before the key goes up
  EXPECT_EQ(Heard()[1].wParam, std::uintptr_t{'a'});
  EXPECT_EQ(Heard()[1].lParam, 0x1E0001);
  EXPECT_EQ(Heard()[2].message, wm::KeyUp);
  EXPECT_EQ(Heard()[3].message, wm::KeyDown);
}

TEST_F(HeadlessWindowTest, DestroyDropsWaitingMessagesAndTakesChildren) {
  WindowHandle child = CreateAppWindow(u"VmHeadless", u"c", 0, 0, 0, 0, 10, 10, window_);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(CreateAppWindow(u"VmHeadless", u"c", 0, 0, 0, 0, 10, 10, reinterpret_cast<WindowHandle>(8)),
            nullptr);  // no such parent
  ASSERT_TRUE(PostWindowMessage(window_, wm::User, 0, 0));
  ASSERT_TRUE(PostWindowMessage(child, wm::User, 0, 0));
  ASSERT_TRUE(PostWindowMessage(nullptr, wm::User + 1, 0, 0));
  Heard().clear();
  ASSERT_TRUE(DestroyAppWindow(window_));
  ASSERT_EQ(Heard().size(), 2u);
  EXPECT_EQ(Heard()[0].window, window_);  // the parent hears first
  EXPECT_EQ(Heard()[0].message, wm::Destroy);
  EXPECT_EQ(Heard()[1].window, child);
  EXPECT_EQ(Heard()[1].message, wm::Destroy);
  EXPECT_FALSE(IsAppWindow(child));
  EXPECT_EQ(PendingWindowMessages(), 1u);  // only the thread message is left
}

TEST_F(HeadlessWindowTest, GetWaitsForAMessageFromAnotherThread) {
  std::atomic<bool> posted{false};
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    posted = true;
    PostWindowMessage(window_, wm::User + 4, 44, 0);
  });
  WindowMessage message;
  EXPECT_TRUE(GetWindowMessage(message));
  EXPECT_TRUE(posted);
  EXPECT_EQ(message.message, wm::User + 4);
  EXPECT_EQ(message.wParam, 44u);
  poster.join();
}

TEST_F(HeadlessWindowTest, DefaultSizes) {
  WindowHandle popup =
      CreateAppWindow(u"VmHeadless", u"p", 0, ws::Popup, 0, 0, ws::UseDefault, ws::UseDefault);
  ASSERT_NE(popup, nullptr);
  int width = -1;
  int height = -1;
  ASSERT_TRUE(ClientSize(popup, width, height));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  DestroyAppWindow(popup);
}

}  // namespace
}  // namespace platform
