// The main window's links on a started client: the dialog manager takes the
// window's messages and runs the timer's action, the cursor object's
// requested kind is the mouse mode and the window's cursor request shows it.
#include <gtest/gtest.h>

#include <memory>

#include "app/ClientWindowLinks.h"
#include "app/MainWndProc.h"
#include "client/ProcessGlobals.h"
#include "client/tests/FrameStepDoubles.h"
#include "client/tests/LoginClientFixture.h"
#include "platform/Window.h"
#include "ui/manager/cltDUIManager.h"

namespace logintest {
namespace {

class WindowLinksTest : public LoginClientFixture {
 protected:
  void TearDown() override {
    pclClient = nullptr;
    LoginClientFixture::TearDown();
  }
  ClientWindowLinks links;
};

TEST_F(WindowLinksTest, WithoutAClientNothingIsReached) {
  pclClient = nullptr;
  EXPECT_FALSE(links.HasDialogs());
  EXPECT_FALSE(links.DialogMessage(window, platform::wm::MouseMove, 0, 0));
  EXPECT_FALSE(links.DialogUnderCursor());
  EXPECT_EQ(links.MouseMode(), nullptr);
  links.DialogAction(5000);
  links.ShowModeCursor();
}

TEST_F(WindowLinksTest, TheDialogManagerAndTheCursorObjectAreReached) {
  ShownCursors system;
  ClientCursorSwap swap(*client, &system);
  pclClient = client.get();
  cltDUIManager& dialogs = *client->GetDuiManager();
  ASSERT_TRUE(links.HasDialogs());

  // Messages reach the manager, which first deletes the closed dialogs.
  auto* closed = new CountingDialog;
  dialogs.SetDialog(201, closed);
  dialogs.CloseDialog(201);
  ASSERT_EQ(dialogs.GetQueuedCount(), 1);
  EXPECT_EQ(links.DialogMessage(window, platform::wm::MouseMove, 0, 0),
            dialogs.MsgProc(window, platform::wm::MouseMove, 0, 0));
  EXPECT_EQ(dialogs.GetQueuedCount(), 0);
  EXPECT_EQ(dialogs.GetDialogById(201), nullptr);
  EXPECT_FALSE(links.DialogUnderCursor());  // no dialog is shown

  // Stored through SetDialog the window stays the test's own.
  auto timed = std::make_unique<CountingDialog>();
  timed->EnableAction(true);
  dialogs.SetDialog(200, timed.get());
  links.DialogAction(5000);
  links.DialogAction(5500);
  EXPECT_EQ(timed->actions, 1);
  dialogs.ClearDialog(200);

  // The mouse mode is the requested kind; the window's cursor request
  // shows the current kind's cursor again.
  std::int32_t* mode = links.MouseMode();
  ASSERT_EQ(mode, client->pclCursor->GetRequestedSlot());
  *mode = 4;
  EXPECT_EQ(client->pclCursor->GetRequested(), 4);
  client->pclCursor->Action(0, 0);
  ASSERT_EQ(system.shown.size(), 1u);
  MainWndProc procedure(links);
  procedure.Handle(window, platform::wm::SetCursor, 0, 0);
  ASSERT_EQ(system.shown.size(), 2u);
  EXPECT_EQ(system.shown[1], client->pclCursor->GetHandle(4));
}

}  // namespace
}  // namespace logintest
