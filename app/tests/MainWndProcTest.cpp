#include "app/MainWndProc.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/MainWindowSystem.h"
#include "platform/Window.h"

namespace {

constexpr std::uint32_t kMButtonDown = 0x0207;
constexpr std::uint32_t kMButtonUp = 0x0208;
constexpr std::uintptr_t kKeyMenu = 0xF100;

// The rest of the client as the procedure sees it, with what it was given.
class FakeLinks : public MainWindowLinks {
 public:
  bool client = true;
  bool input = true;
  std::int32_t gameState = 10;
  std::uint32_t frames = 100;
  std::uint32_t frameTime = 5000;
  ClientMouseEvents mouse;
  std::vector<MouseInputRecord> records;
  int exitMenus = 0;
  bool dialogTakes = false;
  bool dialogUnderCursor = false;
  std::int32_t pointerKind = 0;
  std::int32_t mode = 1;
  bool cursor = true;
  std::vector<std::uint32_t> dialogMessages;
  bool held[3] = {};
  std::int32_t moveX = 0;
  std::int32_t moveY = 0;
  bool deviceDown[2] = {};
  int resets = 0;
  std::vector<float> zooms;
  bool sound = true;
  std::vector<bool> soundStates;

  bool HasClient() override { return client; }
  std::int32_t GameState() override { return gameState; }
  std::uint32_t FrameCounter() override { return frames; }
  std::uint32_t FrameTime() override { return frameTime; }
  ClientMouseEvents* MouseEvents() override { return client ? &mouse : nullptr; }
  void SendMouseInput(const MouseInputRecord& record) override { records.push_back(record); }
  void OpenExitMenu() override { ++exitMenus; }
  bool HasDialogs() override { return true; }
  bool DialogMessage(platform::WindowHandle, std::uint32_t message, std::uintptr_t, std::intptr_t) override {
    dialogMessages.push_back(message);
    return dialogTakes;
  }
  bool DialogUnderCursor() override { return dialogUnderCursor; }
  std::int32_t BattlePointerKind() override { return pointerKind; }
  std::int32_t* MouseMode() override { return cursor ? &mode : nullptr; }
  bool HasInput() override { return input; }
  bool IsHeld(int b) override { return b >= 0 && b < 3 && held[b]; }
  void SetHeld(int b, bool h) override {
    if (b >= 0 && b < 3) held[b] = h;
  }
  std::int32_t MovementX() override { return moveX; }
  std::int32_t MovementY() override { return moveY; }
  bool DeviceButtonDown(int b) override { return b >= 0 && b < 2 && deviceDown[b]; }
  void ResetInput() override { ++resets; }
  void ZoomCamera(float step) override { zooms.push_back(step); }
  bool HasSound() override { return sound; }
  void SetSoundActive(bool active) override { soundStates.push_back(active); }
};

std::intptr_t Position(int x, int y) { return static_cast<std::intptr_t>((y << 16) | (x & 0xFFFF)); }

class MainWndProcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      platform::WindowClass wc;
      wc.name = u"MainWndProcTestWindow";
      wc.procedure = [](platform::WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
        return MainWndProc::Instance().Handle(w, m, wp, lp);
      };
      return platform::RegisterWindowClass(wc);
    }();
    ASSERT_TRUE(registered);
    MainWndProc::Instance().SetLinks(links_);
    window_ = platform::CreateAppWindow(u"MainWndProcTestWindow", u"t", 0, 0, 0, 0, 800, 600);
    ASSERT_NE(window_, nullptr);
    main_window_system::ReleaseCapture();
    main_window_system::SetHeadlessCursorPos({300, 200});
    // Nothing of the creation is left over in the queue.
    platform::WindowMessage drain;
    while (platform::PeekWindowMessage(drain)) {
    }
  }
  void TearDown() override {
    links_.client = false;
    platform::DestroyAppWindow(window_);
    platform::WindowMessage drain;
    while (platform::PeekWindowMessage(drain)) {
    }
    static MainWindowLinks none;
    MainWndProc::Instance().SetLinks(none);
  }

  // Posts a message and runs the queue as the main loop does.
  std::intptr_t Post(std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) {
    EXPECT_TRUE(platform::PostWindowMessage(window_, message, wParam, lParam));
    platform::WindowMessage taken;
    std::intptr_t result = -12345;
    while (platform::PeekWindowMessage(taken)) {
      if (taken.message == message) {
        result = platform::DispatchWindowMessage(taken);
      } else {
        platform::DispatchWindowMessage(taken);
      }
    }
    return result;
  }

  FakeLinks links_;
  platform::WindowHandle window_ = nullptr;
};

}  // namespace

TEST_F(MainWndProcTest, APressAndReleaseInPlaceIsAClickWithTheCaptureHeldBetween) {
  Post(platform::wm::MouseMove, 0, Position(120, 80));
  Post(platform::wm::LButtonDown, 0x1, Position(120, 80));
  EXPECT_EQ(main_window_system::CapturedWindow(), window_);
  EXPECT_TRUE(MainWndProc::Instance().IsPressed(0));
  EXPECT_TRUE(links_.mouse.leftDown);
  EXPECT_EQ(links_.mode, 2);
  Post(platform::wm::LButtonUp, 0, Position(120, 80));
  EXPECT_EQ(main_window_system::CapturedWindow(), nullptr);
  EXPECT_TRUE(links_.mouse.leftClick);
  EXPECT_FALSE(links_.mouse.leftDown);
  EXPECT_FALSE(MainWndProc::Instance().IsPressed(0));
  EXPECT_EQ(links_.mode, 1);
  EXPECT_EQ(links_.mouse.lastClickTime, 5000u);
}

TEST_F(MainWndProcTest, MovingMoreThanThreeWhileTheDeviceHoldsTheButtonIsADragNotAClick) {
  const struct {
    std::int32_t moveX, moveY;
    bool deviceDown;
    bool drag;
  } cases[] = {
      {4, 0, true, true},
      {0, -4, true, true},
      {3, 3, true, false},    // not more than 3
      {10, 0, false, false},  // the device does not report the button
  };
  for (const auto& c : cases) {
    links_.mouse = ClientMouseEvents();
    links_.held[0] = false;
    links_.moveX = 0;
    links_.moveY = 0;
    links_.deviceDown[0] = c.deviceDown;
    Post(platform::wm::MouseMove, 0, Position(100, 100));
    main_window_system::SetHeadlessCursorPos({500, 400});
    Post(platform::wm::LButtonDown, 0x1, Position(100, 100));
    links_.moveX = c.moveX;
    links_.moveY = c.moveY;
    Post(platform::wm::MouseMove, 0x1, Position(150, 100));
    EXPECT_EQ(links_.held[0], c.drag) << c.moveX << "," << c.moveY;
    if (c.drag) {
      // The visible cursor is put back where the button went down.
      main_window_system::SetHeadlessCursorPos({0, 0});
      Post(platform::wm::MouseMove, 0x1, Position(160, 100));
      EXPECT_EQ(main_window_system::GetCursorPos().x, 500);
      EXPECT_EQ(main_window_system::GetCursorPos().y, 400);
    }
    Post(platform::wm::LButtonUp, 0, Position(150, 100));
    EXPECT_EQ(links_.mouse.leftClick, !c.drag) << c.moveX << "," << c.moveY;
    EXPECT_FALSE(links_.held[0]);
    EXPECT_EQ(main_window_system::CapturedWindow(), nullptr);
  }
}

TEST_F(MainWndProcTest, ADoubleClickMarksTheFollowingReleaseInsteadOfASecondClick) {
  Post(platform::wm::MouseMove, 0, Position(10, 10));
  Post(platform::wm::LButtonDown, 0x1, Position(10, 10));
  Post(platform::wm::LButtonUp, 0, Position(10, 10));
  ASSERT_TRUE(links_.mouse.leftClick);
  links_.mouse.leftClick = false;  // the game logic took the click
  links_.frameTime = 5200;
  Post(platform::wm::LButtonDblClk, 0x1, Position(10, 10));
  EXPECT_TRUE(links_.mouse.doubleClickPending);
  Post(platform::wm::LButtonUp, 0, Position(10, 10));
  EXPECT_TRUE(links_.mouse.doubleClick);
  EXPECT_FALSE(links_.mouse.doubleClickPending);
  EXPECT_FALSE(links_.mouse.leftClick);
  EXPECT_EQ(links_.mouse.previousClickTime, 5000u);
  EXPECT_EQ(links_.mouse.lastClickTime, 5200u);
}

TEST_F(MainWndProcTest, RecordsReachTheClientOnlyAfterFortyFrames) {
  links_.frames = 40;
  links_.gameState = 3;
  Post(platform::wm::MouseMove, 0, Position(30, 40));
  Post(platform::wm::LButtonDown, 0x1, Position(30, 40));
  Post(platform::wm::RButtonDown, 0x2, Position(30, 40));
  EXPECT_TRUE(links_.records.empty());
  EXPECT_TRUE(links_.mouse.leftDown);
  EXPECT_TRUE(links_.mouse.rightDown);
  Post(platform::wm::RButtonUp, 0, Position(30, 40));
  EXPECT_TRUE(links_.mouse.rightClick);
  Post(platform::wm::LButtonUp, 0, Position(30, 40));

  links_.frames = 41;
  links_.gameState = 10;
  Post(platform::wm::MouseMove, 0, Position(31, 42));
  Post(platform::wm::LButtonDown, 0x1, Position(31, 42));
  Post(platform::wm::LButtonDblClk, 0x1, Position(31, 42));
  Post(platform::wm::RButtonDown, 0x2, Position(31, 42));
  struct Expected {
    std::int16_t left, right, doubleClick, move;
  };
  const Expected expected[] = {{-1, -1, -1, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}};
  ASSERT_EQ(links_.records.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const MouseInputRecord& r = links_.records[i];
    EXPECT_EQ(r.left, expected[i].left) << i;
    EXPECT_EQ(r.right, expected[i].right) << i;
    EXPECT_EQ(r.doubleClick, expected[i].doubleClick) << i;
    EXPECT_EQ(r.move, expected[i].move) << i;
    EXPECT_EQ(r.x, 31) << i;
    EXPECT_EQ(r.y, 42) << i;
    EXPECT_EQ(r.key, 0) << i;
  }
}

TEST_F(MainWndProcTest, MessagesTakenByADialogDoNotReachTheClientAndChooseTheMouseMode) {
  const struct {
    bool underCursor;
    std::int32_t pointerKind;
    std::int32_t modeBefore;
    std::int32_t modeAfter;
  } cases[] = {
      {true, 27, 2, 1}, {false, 27, 2, 6}, {false, 29, 2, 4}, {false, 41, 2, 5},
      {false, 7, 2, 1}, {false, 0, 2, 2},  {false, -3, 5, 5},
  };
  links_.dialogTakes = true;
  for (const auto& c : cases) {
    links_.mouse = ClientMouseEvents();
    links_.dialogUnderCursor = c.underCursor;
    links_.pointerKind = c.pointerKind;
    links_.mode = c.modeBefore;
    EXPECT_EQ(Post(platform::wm::LButtonDown, 0x1, Position(5, 5)), 0);
    EXPECT_EQ(links_.mode, c.modeAfter) << c.pointerKind;
    EXPECT_FALSE(links_.mouse.leftDown);
    EXPECT_TRUE(MainWndProc::Instance().IsMouseOverInterface());
    EXPECT_EQ(main_window_system::CapturedWindow(), nullptr);
  }
}

TEST_F(MainWndProcTest, DialogsAreAskedOnlyWhileTheMouseModeIsOn) {
  links_.dialogMessages.clear();
  links_.mode = 0;
  Post(platform::wm::LButtonDown, 0x1, Position(5, 5));
  EXPECT_TRUE(links_.dialogMessages.empty());
  EXPECT_TRUE(links_.mouse.leftDown);

  links_.mode = 1;
  links_.dialogTakes = false;
  Post(platform::wm::MouseMove, 0, Position(6, 6));
  EXPECT_EQ(links_.dialogMessages, std::vector<std::uint32_t>{platform::wm::MouseMove});
  EXPECT_FALSE(MainWndProc::Instance().IsMouseOverInterface());
  EXPECT_EQ(links_.mouse.x, 6);
}

TEST_F(MainWndProcTest, TheClientsReleaseRequestDropsCaptureAndDrags) {
  Post(platform::wm::MouseMove, 0, Position(10, 10));
  Post(platform::wm::RButtonDown, 0x2, Position(10, 10));
  links_.held[2] = true;
  ASSERT_EQ(main_window_system::CapturedWindow(), window_);
  links_.mouse.releaseCaptureRequest = 1;
  Post(platform::wm::Timer, 1, 0);
  EXPECT_EQ(main_window_system::CapturedWindow(), nullptr);
  EXPECT_FALSE(MainWndProc::Instance().IsPressed(1));
  EXPECT_FALSE(links_.held[2]);
  EXPECT_EQ(links_.mouse.releaseCaptureRequest, 0);
}

TEST_F(MainWndProcTest, LeavingTheClientAreaEndsEveryDrag) {
  Post(platform::wm::MouseMove, 0, Position(10, 10));
  Post(platform::wm::LButtonDown, 0x1, Position(10, 10));
  links_.held[1] = true;
  Post(platform::wm::MouseMove, 0x1, Position(900, 10));  // right of the 800 wide area
  EXPECT_EQ(main_window_system::CapturedWindow(), nullptr);
  EXPECT_FALSE(MainWndProc::Instance().IsPressed(0));
  EXPECT_FALSE(links_.held[1]);
}

TEST_F(MainWndProcTest, AltAloneOpensNoMenuAndTheCloseButtonAsksTheExitMenu) {
  EXPECT_EQ(Post(platform::wm::SysCommand, kKeyMenu, 0), 0);
  EXPECT_EQ(Post(platform::wm::Close), 0);
  EXPECT_EQ(links_.exitMenus, 1);
  EXPECT_TRUE(platform::IsAppWindow(window_));
}

TEST_F(MainWndProcTest, TheWheelZoomsUnlessTheMiddleButtonIsHeld) {
  Post(platform::wm::MouseWheel, static_cast<std::uintptr_t>(120) << 16, 0);
  Post(platform::wm::MouseWheel, static_cast<std::uintptr_t>(static_cast<std::uint16_t>(-240)) << 16, 0);
  EXPECT_EQ(links_.zooms, (std::vector<float>{-1.2f, 2.4f}));
  EXPECT_TRUE(MainWndProc::Instance().DrawWorldRequested());
  MainWndProc::Instance().ClearDrawWorld();
  Post(kMButtonDown, 0x10, Position(1, 1));
  Post(platform::wm::MouseWheel, static_cast<std::uintptr_t>(120) << 16, 0);
  EXPECT_EQ(links_.zooms.size(), 2u);
  EXPECT_FALSE(MainWndProc::Instance().DrawWorldRequested());
  Post(kMButtonUp, 0, Position(1, 1));
  EXPECT_FALSE(MainWndProc::Instance().IsMiddleHeld());
}

TEST_F(MainWndProcTest, ShowingTheWindowResetsTheInputAndDestroyingItPostsQuit) {
  const int before = links_.resets;
  EXPECT_EQ(Post(0x0018 /* WM_SHOWWINDOW */, 1, 0), 0);
  EXPECT_EQ(links_.resets, before + 1);
  EXPECT_FALSE(MainWndProc::Instance().IsDeactivated());

  platform::WindowHandle window = window_;
  window_ = platform::CreateAppWindow(u"MainWndProcTestWindow", u"t", 0, 0, 0, 0, 800, 600);
  platform::DestroyAppWindow(window);
  platform::WindowMessage message;
  bool quit = false;
  while (platform::PeekWindowMessage(message)) quit = quit || message.message == platform::wm::Quit;
  EXPECT_TRUE(quit);
}

TEST_F(MainWndProcTest, LosingTheFocusMutesAndRegainingItRestoresTheSound) {
  const struct {
    std::int32_t modeBefore;
    std::int32_t modeAfter;
  } cases[] = {{6, 1}, {2, 2}, {0, 1}};
  for (const auto& c : cases) {
    links_.soundStates.clear();
    links_.mode = c.modeBefore;
    const int resets = links_.resets;
    EXPECT_EQ(Post(platform::wm::ActivateApp, 0, 0), 0);
    EXPECT_EQ(links_.soundStates, std::vector<bool>{false});
    EXPECT_EQ(links_.mode, c.modeAfter);
    EXPECT_FALSE(MainWndProc::Instance().IsApplicationActive());
    links_.mouse.flashRequest = true;
    EXPECT_EQ(Post(platform::wm::ActivateApp, 1, 0), 0);
    EXPECT_EQ(links_.soundStates, (std::vector<bool>{false, true}));
    EXPECT_FALSE(links_.mouse.flashRequest);
    EXPECT_EQ(links_.resets, resets + 2);
  }
  // Without the sound manager nothing is muted.
  links_.sound = false;
  links_.soundStates.clear();
  Post(platform::wm::ActivateApp, 0, 0);
  Post(platform::wm::Activate, 0, 0);
  EXPECT_TRUE(links_.soundStates.empty());
}

TEST_F(MainWndProcTest, TheTimerFlashesTheTaskbarWhileAskedUnlessTheWindowIsInFront) {
  const int flashes = main_window_system::FlashCount();
  links_.mouse.flashRequest = true;
  main_window_system::SetHeadlessForeground(nullptr);
  Post(platform::wm::Timer, 1, 0);
  Post(platform::wm::Timer, 1, 0);
  EXPECT_EQ(main_window_system::FlashCount(), flashes + 2);
  main_window_system::SetHeadlessForeground(window_);
  Post(platform::wm::Timer, 1, 0);
  EXPECT_EQ(main_window_system::FlashCount(), flashes + 2);
  EXPECT_FALSE(links_.mouse.flashRequest);
  main_window_system::SetHeadlessForeground(nullptr);
}
