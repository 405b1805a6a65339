#include <gtest/gtest.h>

#include "ui/manager/cltPageHostDialog.h"
#include "ui/tests/DUITestSupport.h"
#include "ui/toolkit/CDUIMessageRouter.h"
#include "ui/toolkit/DUIWindowMessages.h"

namespace wm = platform::wm;

namespace {
TestRenderer* g_pageRenderer = nullptr;

CDUIDialog* MakeRegisteredPage() {
  auto* page = new cltDialogBase();
  page->Init(g_pageRenderer, true);
  page->Setup(21, kDUIDialogNormal, nullptr, nullptr, u"", 0, 0, 0, 200, 200, 0, 0, 0, 0, false, false, false,
              255, 0);
  return page;
}
}  // namespace

class MessageRouterTest : public DUITestEnvironment {
 protected:
  bool Route(std::uint32_t message, int x, int y, std::uintptr_t wParam = 0) {
    return router.MsgProc(renderer.window, message, wParam, DUIMakeLParam(x, y));
  }
  CDUIMessageRouter router{renderer};
};

TEST_F(MessageRouterTest, ClickInAnOverlapGoesToTheTopDialogOnly) {
  CDUIDialog lower;
  CDUIDialog upper;
  MakeDialog(lower, 5, 0, 0, 200, 200);
  MakeDialog(upper, 6, 100, 100, 200, 200);
  ProbeControl* inLower = AddProbe(lower, 1, 0, 0, 200, 200);
  ProbeControl* inUpper = AddProbe(upper, 1, 0, 0, 200, 200);
  EXPECT_TRUE(Route(wm::LButtonDown, 150, 150));
  EXPECT_EQ(inUpper->mouse.size(), 1u);
  EXPECT_TRUE(inLower->mouse.empty());
  EXPECT_TRUE(Route(wm::LButtonDown, 50, 50));
  EXPECT_EQ(inLower->mouse.size(), 1u);
}

TEST_F(MessageRouterTest, LeftClickOnADialogActivatesItAndFocusesItsDefault) {
  CDUIDialog other;
  CDUIDialog dialog;
  MakeDialog(other, 5, 400, 0, 100, 100);
  MakeDialog(dialog, 6, 0, 0, 200, 200);
  ProbeControl* otherFocus = AddProbe(other, 1, 0, 0, 10, 10, true);
  ProbeControl* target = AddProbe(dialog, 1, 150, 150, 10, 10, true);
  target->takeMouse = false;
  other.RequestFocus(otherFocus);
  renderer.active = &other;
  EXPECT_TRUE(Route(wm::LButtonDown, 20, 20));
  EXPECT_EQ(renderer.active, &dialog);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), target);
  EXPECT_EQ(otherFocus->focusOuts, 1);
  EXPECT_EQ(client.mouse, (DUIPoint{20, 20}));
  EXPECT_GE(client.hooks, 1);
}

TEST_F(MessageRouterTest, RightClickOutsideReleasesCaptureAndFocus) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  ProbeControl* probe = AddProbe(dialog, 1, 0, 0, 10, 10, true);
  probe->takeMouse = false;  // the focus control sees every mouse message first
  dialog.RequestFocus(probe);
  renderer.active = &dialog;
  input.capture = renderer.window;
  const int hooks = client.hooks;
  EXPECT_FALSE(Route(wm::RButtonDown, 500, 500));
  EXPECT_EQ(input.capture, nullptr);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
  EXPECT_EQ(client.hooks, hooks + 1);
}

TEST_F(MessageRouterTest, MouseMessagesOverADialogNeverReachTheGame) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  struct Case {
    std::uint32_t message;
    bool taken;
  };
  const Case cases[] = {{wm::MouseMove, true}, {wm::LButtonUp, true},   {wm::RButtonDown, true},
                        {wm::RButtonUp, true}, {wm::MouseWheel, false}, {wm::RButtonDblClk, false},
                        {wm::KeyDown, false}};
  for (const Case& c : cases) EXPECT_EQ(Route(c.message, 50, 50), c.taken) << std::hex << c.message;
  // Over a child that sticks out of its parent as well.
  CDUIDialog child;
  child.Init(&renderer, false);
  child.Setup(6, kDUIDialogChild, &dialog, nullptr, u"", 0, 0, 0, 50, 50, 0, 0, 0, 0, false, false, false,
              255, 0);
  child.SetLocation(120, 0);
  EXPECT_TRUE(Route(wm::RButtonUp, 130, 10));
  EXPECT_FALSE(Route(wm::RButtonUp, 190, 10));
}

TEST_F(MessageRouterTest, NoHitDialogLetsAClickPassToTheDialogsBelow) {
  CDUIDialog lower;
  CDUIDialog upper;
  MakeDialog(lower, 5, 0, 0, 200, 200);
  MakeDialog(upper, 6, 0, 0, 200, 200);
  upper.SetStyleFlags(kDUIStyleNoHit, true);
  EXPECT_TRUE(Route(wm::LButtonDown, 50, 50));
  EXPECT_EQ(renderer.active, &lower);
  lower.SetVisibleFlag(false);
  EXPECT_FALSE(Route(wm::LButtonDown, 50, 50));
}

TEST_F(MessageRouterTest, MovingOverADraggableActiveDialogHoldsTheCapture) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 200, 200, nullptr, true);
  EXPECT_TRUE(Route(wm::MouseMove, 50, 50));  // no active dialog: only swallowed
  EXPECT_EQ(input.capture, nullptr);
  renderer.active = &dialog;
  EXPECT_TRUE(Route(wm::MouseMove, 60, 50));
  EXPECT_EQ(input.capture, renderer.window);
  EXPECT_TRUE(Route(wm::MouseMove, 70, 50));
  EXPECT_EQ(input.capture, renderer.window);
  EXPECT_TRUE(Route(wm::LButtonUp, 70, 50));
  EXPECT_EQ(input.capture, nullptr);
}

TEST_F(MessageRouterTest, NothingIsRoutedWithoutClientOrWhileNotReady) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 200, 200);
  renderer.ready = false;
  EXPECT_FALSE(Route(wm::LButtonDown, 50, 50));
  renderer.ready = true;
  DUIServices::s_pClient = nullptr;
  EXPECT_FALSE(Route(wm::LButtonDown, 50, 50));
  DUIServices::s_pClient = &client;
  client.imeTakes = true;
  EXPECT_TRUE(Route(wm::KeyDown, 0, 0));
  EXPECT_EQ(renderer.active, nullptr);
}

TEST_F(MessageRouterTest, ClickOnAPageActivatesItsHostThroughTheManager) {
  g_pageRenderer = &renderer;
  cltPageHostDialog host;
  host.Init(&renderer, false);
  host.Setup(20, kDUIDialogPageHost, nullptr, nullptr, u"", 0, 0, 0, 200, 200, 0, 0, 0, 0, true, false, false,
             255, 0);
  ProbeControl* hostDefault = AddProbe(host, 1, 5, 5, 10, 10, true);
  client.factories[21] = &MakeRegisteredPage;
  ASSERT_TRUE(host.AddPage(0, 21, nullptr));
  host.ShowPage(0);
  CDUIDialog* page = manager.GetDialogById(21);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(host.GetCurrentPage(), page);
  ASSERT_EQ(renderer.dialogs.size(), 1u);
  EXPECT_TRUE(Route(wm::LButtonDown, 100, 100));
  // The manager activated the host with focus: its default control has it.
  EXPECT_EQ(CDUIDialog::GetFocusControl(), hostDefault);
  EXPECT_EQ(renderer.active, &host);
  manager.ClearDialog(21);
  delete page;
}
