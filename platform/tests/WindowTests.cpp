// Window classes, windows and the message pump. On Windows these are real
// windows (under Wine with a virtual display); other messages the system
// sends along are left out of the comparisons.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Window.h"

namespace platform {
namespace {

constexpr std::uint32_t kAnswerMe = wm::User + 9;

std::vector<WindowMessage>& Heard() {
  static std::vector<WindowMessage> heard;
  return heard;
}

bool IsWatched(std::uint32_t message) {
  return message == wm::Create || message == wm::Destroy || message == wm::Close || message >= wm::User;
}

std::intptr_t RecordingProcedure(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
  if (IsWatched(message)) Heard().push_back(WindowMessage{window, message, wParam, lParam});
  if (message == kAnswerMe) return 1234;
  return DefaultWindowProcedure(window, message, wParam, lParam);
}

std::intptr_t RefusingProcedure(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  if (IsWatched(message)) Heard().push_back(WindowMessage{window, message, wParam, lParam});
  if (message == wm::Create) return -1;
  return DefaultWindowProcedure(window, message, wParam, lParam);
}

std::vector<std::uint32_t> HeardBy(WindowHandle window) {
  std::vector<std::uint32_t> messages;
  for (const WindowMessage& m : Heard()) {
    if (m.window == window) messages.push_back(m.message);
  }
  return messages;
}

// Takes every waiting message, hands each to its window and returns them.
std::vector<WindowMessage> PumpAll() {
  std::vector<WindowMessage> taken;
  WindowMessage message;
  while (PeekWindowMessage(message)) {
    taken.push_back(message);
    if (message.message != wm::Quit) DispatchWindowMessage(message);
  }
  return taken;
}

void EnsureClass(const char16_t* name, WindowProcedure procedure) {
  WindowClass windowClass;
  windowClass.name = name;
  windowClass.style = cs::DblClks | cs::HRedraw | cs::VRedraw;
  windowClass.procedure = procedure;
  windowClass.blackBackground = true;
  RegisterWindowClass(windowClass);  // once per program; later calls fail
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureClass(u"VmTestRecording", RecordingProcedure);
    EnsureClass(u"VmTestRefusing", RefusingProcedure);
    PumpAll();
    Heard().clear();
  }
  void TearDown() override {
    for (WindowHandle window : windows_) {
      if (IsAppWindow(window)) DestroyAppWindow(window);
    }
    PumpAll();
  }
  WindowHandle Create(const char16_t* className) {
    WindowHandle window = CreateAppWindow(className, u"Verimonde Test", ws::ExAppWindow,
                                          ws::Caption | ws::SysMenu | ws::MinimizeBox, 0, 0, 320, 240);
    if (window != nullptr) windows_.push_back(window);
    return window;
  }
  std::vector<WindowHandle> windows_;
};

TEST_F(WindowTest, ClassesRegisterOnce) {
  WindowClass windowClass;
  windowClass.name = u"VmTestRecording";
  windowClass.procedure = RecordingProcedure;
  EXPECT_FALSE(RegisterWindowClass(windowClass));
  windowClass.name = u"VmTestNoProcedure";
  windowClass.procedure = nullptr;
  EXPECT_FALSE(RegisterWindowClass(windowClass));
  EXPECT_EQ(Create(u"VmTestNoSuchClass"), nullptr);
}

TEST_F(WindowTest, PostedMessagesArriveInOrderAtTheProcedure) {
  WindowHandle window = Create(u"VmTestRecording");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsAppWindow(window));
  ASSERT_FALSE(HeardBy(window).empty());
  EXPECT_EQ(HeardBy(window).front(), wm::Create);
  Heard().clear();

  ASSERT_TRUE(PostWindowMessage(window, wm::User + 1, 11, -1));
  ASSERT_TRUE(PostWindowMessage(window, wm::User + 2, 22, 2));
  ASSERT_TRUE(PostWindowMessage(window, wm::User + 3, 33, 3));
  std::vector<WindowMessage> mine;
  for (const WindowMessage& m : PumpAll()) {
    if (m.window == window && m.message >= wm::User) mine.push_back(m);
  }
  ASSERT_EQ(mine.size(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mine[i].message, wm::User + 1 + i);
    EXPECT_EQ(mine[i].wParam, 11u * (i + 1));
  }
  EXPECT_EQ(mine[0].lParam, -1);
  EXPECT_EQ(HeardBy(window), (std::vector<std::uint32_t>{wm::User + 1, wm::User + 2, wm::User + 3}));

  // Sending calls the procedure at once and returns its answer.
  EXPECT_EQ(SendWindowMessage(window, kAnswerMe, 0, 0), 1234);
}

TEST_F(WindowTest, SizeAndTitle) {
  WindowHandle window = Create(u"VmTestRecording");
  ASSERT_NE(window, nullptr);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ClientSize(window, width, height));
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  EXPECT_LE(width, 320);
  EXPECT_LE(height, 240);
  ASSERT_TRUE(MoveAppWindow(window, 10, 20, 400, 300));
  int newWidth = 0;
  int newHeight = 0;
  ASSERT_TRUE(ClientSize(window, newWidth, newHeight));
  EXPECT_EQ(newWidth - width, 80);
  EXPECT_EQ(newHeight - height, 60);
  EXPECT_TRUE(SetWindowTitle(window, u"Verimonde Online"));
  EXPECT_TRUE(ShowAppWindow(window, 0));
}

TEST_F(WindowTest, DestroyTellsTheWindowAndForgetsIt) {
  WindowHandle window = Create(u"VmTestRecording");
  ASSERT_NE(window, nullptr);
  Heard().clear();
  ASSERT_TRUE(DestroyAppWindow(window));
  EXPECT_EQ(HeardBy(window), std::vector<std::uint32_t>{wm::Destroy});
  EXPECT_FALSE(IsAppWindow(window));
  EXPECT_FALSE(DestroyAppWindow(window));
  EXPECT_FALSE(PostWindowMessage(window, wm::User, 0, 0));
  int width = 0;
  int height = 0;
  EXPECT_FALSE(ClientSize(window, width, height));
  EXPECT_FALSE(SetWindowTitle(window, u"gone"));
  EXPECT_FALSE(ShowAppWindow(window, 1));
}

TEST_F(WindowTest, CloseThroughTheDefaultProcedureDestroys) {
  WindowHandle window = Create(u"VmTestRecording");
  ASSERT_NE(window, nullptr);
  Heard().clear();
  SendWindowMessage(window, wm::Close, 0, 0);
  EXPECT_EQ(HeardBy(window), (std::vector<std::uint32_t>{wm::Close, wm::Destroy}));
  EXPECT_FALSE(IsAppWindow(window));
}

TEST_F(WindowTest, AProcedureCanRefuseCreation) {
  EXPECT_EQ(Create(u"VmTestRefusing"), nullptr);
  ASSERT_FALSE(Heard().empty());
  EXPECT_EQ(Heard().front().message, wm::Create);
  EXPECT_FALSE(IsAppWindow(Heard().front().window));
}

TEST_F(WindowTest, QuitComesAfterThePostedMessages) {
  WindowHandle window = Create(u"VmTestRecording");
  ASSERT_NE(window, nullptr);
  PostQuit(7);
  ASSERT_TRUE(PostWindowMessage(window, wm::User + 5, 0, 0));
  std::vector<std::uint32_t> order;
  bool quit = false;
  for (const WindowMessage& m : PumpAll()) {
    if (m.message == wm::Quit) {
      EXPECT_EQ(m.wParam, 7u);
      quit = true;
      order.push_back(m.message);
    } else if (m.message == wm::User + 5) {
      order.push_back(m.message);
    }
  }
  EXPECT_TRUE(quit);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{wm::User + 5, wm::Quit}));

  // The blocking pump reports the quit by returning false.
  ASSERT_TRUE(PostWindowMessage(window, wm::User + 6, 0, 0));
  PostQuit(3);
  WindowMessage message;
  std::vector<std::uint32_t> got;
  for (int guard = 0; guard < 1000; ++guard) {
    if (!GetWindowMessage(message)) break;
    if (message.message >= wm::User) got.push_back(message.message);
    DispatchWindowMessage(message);
  }
  EXPECT_EQ(message.message, wm::Quit);
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_EQ(got, std::vector<std::uint32_t>{wm::User + 6});
}

}  // namespace
}  // namespace platform
