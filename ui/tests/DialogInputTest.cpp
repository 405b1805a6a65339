#include <gtest/gtest.h>

#include "ui/controls/CDUIEditBox.h"
#include "ui/tests/DUITestSupport.h"
#include "ui/toolkit/DUIWindowMessages.h"

namespace wm = platform::wm;

class DialogInputTest : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    EventLog::Entries().clear();
  }
  bool Send(CDUIDialog& dialog, std::uint32_t message, int x, int y, std::uintptr_t wParam = 0) {
    return dialog.MsgProc(renderer.window, message, wParam, DUIMakeLParam(x, y), dialog.GetID());
  }
  bool Key(CDUIDialog& dialog, std::uint32_t message, std::uintptr_t key) {
    return dialog.MsgProc(renderer.window, message, key, 0, dialog.GetID());
  }
};

TEST_F(DialogInputTest, ClickOnAControlReachesItAndItsEventTheCallback) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 100, 50, 300, 200, &EventLog::Callback);
  ProbeControl* button = AddProbe(dialog, 21, 10, 10, 50, 20);
  EXPECT_TRUE(Send(dialog, wm::LButtonUp, 120, 65));
  ASSERT_EQ(button->mouse.size(), 1u);
  EXPECT_EQ(button->mouse[0].x, 20);  // relative to the dialog
  EXPECT_EQ(button->mouse[0].y, 15);
  ASSERT_EQ(EventLog::Entries().size(), 1u);
  EXPECT_EQ(EventLog::Entries()[0].controlId, 21);
  // Outside every control: not handled.
  EXPECT_FALSE(Send(dialog, wm::LButtonUp, 300, 200));
  // Dialog ids outside 1..1624 and hidden dialogs take nothing.
  EXPECT_FALSE(dialog.MsgProc(renderer.window, wm::LButtonUp, 0, DUIMakeLParam(120, 65), 0));
  dialog.SetVisibleFlag(false);
  EXPECT_FALSE(Send(dialog, wm::LButtonUp, 120, 65));
  EXPECT_EQ(button->mouse.size(), 1u);
}

TEST_F(DialogInputTest, KeysGoOnlyToTheFocusControlOfThisDialog) {
  CDUIDialog first;
  CDUIDialog second;
  MakeDialog(first, 5, 0, 0, 100, 100, &EventLog::Callback);
  MakeDialog(second, 6, 200, 0, 100, 100);
  ProbeControl* edit = AddProbe(first, 1, 10, 10, 50, 20);
  first.RequestFocus(edit);
  ASSERT_EQ(CDUIDialog::GetFocusControl(), edit);
  EXPECT_FALSE(Key(second, wm::KeyDown, 'A'));
  EXPECT_TRUE(edit->keys.empty());
  EXPECT_TRUE(Key(first, wm::KeyDown, 13));
  ASSERT_EQ(edit->keys.size(), 1u);
  ASSERT_EQ(EventLog::Entries().size(), 1u);
  EXPECT_EQ(EventLog::Entries()[0].control, edit);
  edit->takeKeys = false;
  EXPECT_FALSE(Key(first, wm::KeyUp, 'A'));
  // A disabled focus control takes no keys.
  edit->SetEnabled(false);
  EXPECT_FALSE(Key(first, wm::KeyDown, 'B'));
  EXPECT_EQ(edit->keys.size(), 2u);
  // A key press turns keyboard input on for every registered dialog.
  EXPECT_TRUE(second.m_bKeyboardInput);
}

TEST_F(DialogInputTest, RequestFocusMovesFocusBetweenControls) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  ProbeControl* a = AddProbe(dialog, 1, 0, 0, 10, 10);
  ProbeControl* b = AddProbe(dialog, 2, 20, 0, 10, 10);
  auto* fixed = new ProbeControl(&dialog, false);
  dialog.AddControl(fixed);
  dialog.RequestFocus(a);
  dialog.RequestFocus(b);
  EXPECT_EQ(a->focusOuts, 1);
  EXPECT_EQ(b->focusIns, 1);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), b);
  dialog.RequestFocus(fixed);  // cannot have the focus
  EXPECT_EQ(CDUIDialog::GetFocusControl(), b);
  dialog.RequestFocus(b);  // already focused: no new focus-in
  EXPECT_EQ(b->focusIns, 1);
}

TEST_F(DialogInputTest, FocusDefaultControlSkipsANegativePosition) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  ProbeControl* current = AddProbe(dialog, 1, 0, 0, 10, 10);
  ProbeControl* hidden = AddProbe(dialog, 2, 0, 0, 10, 10, true);
  dialog.RequestFocus(current);
  hidden->SetLocation(-10, 0);
  dialog.FocusDefaultControl();
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
  EXPECT_EQ(current->focusOuts, 1);
  EXPECT_EQ(hidden->focusIns, 0);
  hidden->SetLocation(5, 0);
  dialog.SetFocus(true);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), hidden);
  dialog.SetFocus(false);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
}

TEST_F(DialogInputTest, ClickOutsideTakesTheFocusAwayAndClickInsideGivesTheDefault) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 100, 100, 100, 100);
  ProbeControl* probe = AddProbe(dialog, 1, 10, 10, 10, 10, true);
  probe->SetEnabled(false);  // no enabled control under any point
  dialog.RequestFocus(probe);
  Send(dialog, wm::LButtonDown, 10, 10);  // outside the dialog
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
  EXPECT_EQ(probe->focusOuts, 1);
  renderer.active = nullptr;
  Send(dialog, wm::RButtonDown, 150, 150);  // inside, no active dialog there
  EXPECT_EQ(CDUIDialog::GetFocusControl(), probe);
}

TEST_F(DialogInputTest, ActivateAppTogglesTheFocusStateWithoutClearingThePointer) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  ProbeControl* probe = AddProbe(dialog, 1, 0, 0, 10, 10);
  dialog.RequestFocus(probe);
  EXPECT_FALSE(dialog.MsgProc(renderer.window, wm::ActivateApp, 0, 0, 5));
  EXPECT_FALSE(probe->HasFocus());
  EXPECT_EQ(CDUIDialog::GetFocusControl(), probe);
  dialog.MsgProc(renderer.window, wm::ActivateApp, 1, 0, 5);
  EXPECT_TRUE(probe->HasFocus());
}

TEST_F(DialogInputTest, MouseOverFollowsTheMouseAndRefreshClearsIt) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 100, 100, 200, 100);
  ProbeControl* left = AddProbe(dialog, 1, 0, 0, 50, 50);
  ProbeControl* right = AddProbe(dialog, 2, 100, 0, 50, 50);
  left->takeMouse = right->takeMouse = false;
  EXPECT_FALSE(Send(dialog, wm::MouseMove, 110, 110));
  EXPECT_TRUE(left->m_bMouseOver);
  EXPECT_EQ(dialog.m_pControlMouseOver, left);
  Send(dialog, wm::MouseMove, 210, 110);
  EXPECT_FALSE(left->m_bMouseOver);
  EXPECT_TRUE(right->m_bMouseOver);
  Send(dialog, wm::MouseMove, 170, 180);
  EXPECT_FALSE(right->m_bMouseOver);
  EXPECT_EQ(dialog.m_pControlMouseOver, nullptr);
  Send(dialog, wm::MouseMove, 110, 110);
  dialog.RequestFocus(right);
  dialog.Refresh();
  EXPECT_FALSE(left->m_bMouseOver);
  EXPECT_EQ(dialog.m_pControlMouseOver, nullptr);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
  EXPECT_FALSE(right->HasFocus());
}

TEST_F(DialogInputTest, TransparentControlsLetClicksThroughButTakeTheWheelWhenMarked) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 200, 200);
  ProbeControl* below = AddProbe(dialog, 1, 0, 0, 100, 100);
  ProbeControl* above = AddProbe(dialog, 2, 0, 0, 100, 100);
  EXPECT_EQ(dialog.GetControlAtPoint(50, 50, false), above);
  above->m_dwStateFlags = kDUIStateMouseTransparent;
  EXPECT_EQ(dialog.GetControlAtPoint(50, 50, false), below);
  above->m_dwStateFlags = kDUIStateMouseTransparent | kDUIStateWheelAnyway;
  EXPECT_EQ(dialog.GetControlAtPoint(50, 50, false), below);
  EXPECT_EQ(dialog.GetControlAtPoint(50, 50, true), above);
  above->m_dwStateFlags = kDUIStateMouseTransparent | kDUIStateHitAnyway;
  EXPECT_EQ(dialog.GetControlAtPoint(50, 50, false), above);

  // The wheel message arrives in screen coordinates.
  above->m_dwStateFlags = kDUIStateMouseTransparent | kDUIStateWheelAnyway;
  input.windowRect = {100, 50, 900, 700};
  input.captionHeight = 20;
  EXPECT_TRUE(Send(dialog, wm::MouseWheel, 150, 120));
  ASSERT_EQ(above->mouse.size(), 1u);
  EXPECT_EQ(above->mouse[0].x, 50);
  EXPECT_EQ(above->mouse[0].y, 50);
  client.fullScreen = true;
  Send(dialog, wm::MouseWheel, 150, 120);
  EXPECT_EQ(above->mouse[1].y, 70);
}

TEST_F(DialogInputTest, EditBoxUnderHitAnywayIsHitOnlyOnItsScrollBar) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 200, 200);
  ProbeControl* below = AddProbe(dialog, 1, 0, 0, 100, 100);
  CDUIEditBox* edit = nullptr;
  dialog.AddEditBox(2, 0, 0, 100, 100, u"", 0, true, false, {}, 13, 400, false, &edit);
  edit->m_dwStateFlags = kDUIStateMouseTransparent | kDUIStateHitAnyway;
  EXPECT_EQ(dialog.GetControlAtPoint(95, 50, false), below);
  // Twelve lines do not fit: the bar shows along the right edge.
  edit->SetText(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12", false);
  ASSERT_TRUE(edit->IsScrollBarShown());
  EXPECT_EQ(dialog.GetControlAtPoint(95, 50, false), edit);
  EXPECT_EQ(dialog.GetControlAtPoint(50, 50, false), below);
}

TEST_F(DialogInputTest, ChildDialogsComeFirstAndTheLastChildWins) {
  CDUIDialog parent;
  MakeDialog(parent, 5, 0, 0, 300, 300);
  ProbeControl* own = AddProbe(parent, 1, 0, 0, 300, 300);
  CDUIDialog childA;
  CDUIDialog childB;
  for (CDUIDialog* child : {&childA, &childB}) {
    child->Init(&renderer, false);
    child->Setup(child == &childA ? 6 : 7, kDUIDialogChild, &parent, nullptr, u"", 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 false, false, false, 255, 0);
  }
  childA.SetLocation(50, 50);
  childA.SetSize(100, 100);
  childB.SetLocation(100, 100);
  childB.SetSize(100, 100);
  ProbeControl* inA = AddProbe(childA, 1, 0, 0, 100, 100);
  ProbeControl* inB = AddProbe(childB, 1, 0, 0, 100, 100);
  EXPECT_TRUE(Send(parent, wm::LButtonUp, 120, 120));  // the overlap
  EXPECT_EQ(inB->mouse.size(), 1u);
  EXPECT_TRUE(inA->mouse.empty());
  EXPECT_TRUE(own->mouse.empty());
  EXPECT_TRUE(Send(parent, wm::LButtonUp, 60, 60));
  EXPECT_EQ(inA->mouse.size(), 1u);
  EXPECT_TRUE(Send(parent, wm::LButtonUp, 250, 20));
  EXPECT_EQ(own->mouse.size(), 1u);
  // Children leave the parent's list as they go.
}

TEST_F(DialogInputTest, AttachedDialogsGetInputOnlyWhileTheFlagIsSetAndStayHidden) {
  CDUIDialog host;
  MakeDialog(host, 5, 0, 0, 100, 100);
  CDUIDialog attached;
  MakeDialog(attached, 9, 150, 0, 100, 100);
  attached.SetVisibleFlag(false);
  ProbeControl* probe = AddProbe(attached, 1, 0, 0, 100, 100);
  host.AddAttachedDialog(&attached);
  host.AddAttachedDialog(nullptr);
  EXPECT_EQ(host.m_AttachedDialogs.GetSize(), 1);
  EXPECT_FALSE(Send(host, wm::LButtonUp, 160, 10));
  EXPECT_TRUE(probe->mouse.empty());
  host.m_bHasAttachedDialogs = true;
  EXPECT_TRUE(Send(host, wm::LButtonUp, 160, 10));
  EXPECT_EQ(probe->mouse.size(), 1u);
  EXPECT_FALSE(attached.GetVisible());
  host.RemoveAttachedDialogs();
  EXPECT_FALSE(Send(host, wm::LButtonUp, 160, 10));
}

TEST_F(DialogInputTest, DraggingMovesTheDialogItsChildrenAndAttachedDialogs) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 100, 100, 200, 100, nullptr, true);
  CDUIDialog child;
  child.Init(&renderer, false);
  child.Setup(6, kDUIDialogChild, &dialog, nullptr, u"", 0, 0, 0, 20, 20, 0, 0, 0, 0, false, false, false,
              255, 0);
  child.SetLocation(110, 110);
  CDUIDialog attached;
  MakeDialog(attached, 7, 400, 100, 50, 50);
  dialog.AddAttachedDialog(&attached);
  renderer.active = &dialog;

  EXPECT_TRUE(Send(dialog, wm::LButtonDown, 150, 150));
  EXPECT_TRUE(dialog.m_bDrag);
  EXPECT_EQ(input.capture, renderer.window);
  EXPECT_TRUE(Send(dialog, wm::MouseMove, 160, 145));
  EXPECT_EQ(dialog.m_x, 110);
  EXPECT_EQ(dialog.m_y, 95);
  EXPECT_EQ(child.m_x, 120);
  EXPECT_EQ(attached.m_x, 400);  // flag not set
  dialog.m_bHasAttachedDialogs = true;
  EXPECT_TRUE(Send(dialog, wm::MouseMove, 170, 145));
  EXPECT_EQ(attached.m_x, 410);
  EXPECT_EQ(look.sceneMoves.size() >= 2, true);
  EXPECT_TRUE(Send(dialog, wm::LButtonUp, 170, 145));
  EXPECT_FALSE(dialog.m_bDrag);
  EXPECT_EQ(input.capture, nullptr);
}

TEST_F(DialogInputTest, DraggingOutOfTheClientAreaEndsTheDrag) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 100, 100, 200, 100, nullptr, true);
  renderer.active = &dialog;
  input.clientRect = {0, 0, 800, 600};
  Send(dialog, wm::LButtonDown, 150, 150);
  EXPECT_TRUE(Send(dialog, wm::MouseMove, 800, 600));  // the edges count as inside
  EXPECT_TRUE(dialog.m_bDrag);
  EXPECT_TRUE(Send(dialog, wm::MouseMove, 801, 300));
  EXPECT_FALSE(dialog.m_bDrag);
  EXPECT_EQ(input.capture, nullptr);
  EXPECT_EQ(dialog.m_x, 750);
}

TEST_F(DialogInputTest, NoDragWhileAnItemIsDraggedOrTheDialogIsNotActive) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 100, 100, 200, 100, nullptr, true);
  renderer.active = nullptr;
  EXPECT_FALSE(Send(dialog, wm::LButtonDown, 150, 150));
  renderer.active = &dialog;
  manager.m_bDragging = true;
  EXPECT_FALSE(Send(dialog, wm::LButtonDown, 150, 150));
  EXPECT_FALSE(dialog.m_bDrag);
  manager.m_bDragging = false;
  dialog.SetStyleFlags(kDUIStyleNoHit, true);
  EXPECT_FALSE(Send(dialog, wm::LButtonDown, 150, 150));
}

TEST_F(DialogInputTest, MinimisedDialogsAndMouseInputOffIgnoreTheMouse) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  ProbeControl* probe = AddProbe(dialog, 1, 0, 0, 100, 100);
  dialog.EnableMouseInput(false);
  EXPECT_FALSE(Send(dialog, wm::LButtonUp, 10, 10));
  dialog.EnableMouseInput(true);
  dialog.m_bMinimized = true;
  EXPECT_FALSE(Send(dialog, wm::LButtonUp, 10, 10));
  EXPECT_TRUE(probe->mouse.empty());
  dialog.m_bMinimized = false;
  EXPECT_FALSE(dialog.MsgProc(renderer.window, kDUIWmMove, 0, 0, 5));
  EXPECT_EQ(client.browserMoves, 1);
}

TEST_F(DialogInputTest, NextAndPreviousControlWalkTheDialogRing) {
  CDUIDialog a;
  CDUIDialog b;
  MakeDialog(a, 5, 0, 0, 10, 10);
  MakeDialog(b, 6, 0, 0, 10, 10);
  a.SetNextDialog(&b);
  b.SetNextDialog(&a);
  ProbeControl* a0 = AddProbe(a, 1, 0, 0, 1, 1);
  ProbeControl* a1 = AddProbe(a, 2, 0, 0, 1, 1);
  ProbeControl* b0 = AddProbe(b, 1, 0, 0, 1, 1);
  EXPECT_EQ(CDUIDialog::GetNextControl(a0), a1);
  EXPECT_EQ(CDUIDialog::GetNextControl(a1), b0);
  EXPECT_EQ(CDUIDialog::GetNextControl(b0), a0);
  EXPECT_EQ(CDUIDialog::GetPrevControl(a0), b0);
  EXPECT_EQ(CDUIDialog::GetPrevControl(b0), a1);
  // A ring that leads to no control ends instead of spinning.
  CDUIDialog empty;
  MakeDialog(empty, 7, 0, 0, 10, 10);
  a.SetNextDialog(&empty);
  EXPECT_EQ(CDUIDialog::GetNextControl(a1), nullptr);
}

TEST_F(DialogInputTest, IsTypingInEditBoxFollowsTheFocusedEditStyle) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  CDUIEditBox* edit = nullptr;
  dialog.AddEditBox(3, 0, 0, 50, 20, u"", 0, false, false, {}, 13, 400, false, &edit);
  EXPECT_FALSE(CDUIDialog::IsTypingInEditBox());
  CDUIDialog::SetFocusControl(edit);
  EXPECT_TRUE(CDUIDialog::IsTypingInEditBox());
  edit->AddStyle(kDUIEditStyleReadOnly);
  EXPECT_FALSE(CDUIDialog::IsTypingInEditBox());
  CDUIDialog::SetFocusControl(nullptr);
}
