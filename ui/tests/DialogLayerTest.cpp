// The dialog layer as game code sees it: the manager's table, closing and
// the deletion queue, the factory's id table, the game-dialog base and the
// message box reached through the manager.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/controls/CDUIEditBox.h"
#include "ui/manager/DialogIdTable.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/manager/cltStandInDialog.h"
#include "ui/services/IMsgBoxWindow.h"
#include "ui/services/cltMsgBoxRequest.h"
#include "ui/tests/DUITestSupport.h"

namespace {

// A game window that counts its deletions, starts and actions.
struct Counted : cltDialogBase {
  explicit Counted(int* deletions, int id = -1) : deletions(deletions) { m_nID = id; }
  ~Counted() override {
    if (deletions != nullptr) ++*deletions;
  }
  void Create() override { ++starts; }
  void OnAction() override { ++actions; }
  int* deletions;
  int starts = 0;
  int actions = 0;
};

// The standing windows, as the client flags them.
constexpr int kStandingIds[] = {2,   3,   4,   6,   7,   13,  26,  31,  33,  34,  35,  103, 104, 105,
                                106, 107, 108, 109, 110, 111, 112, 140, 275, 281, 317, 319, 408};

class DialogLayerTest : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    for (int id : kStandingIds)
      manager.AddFlags(id, cltDUIManager::kCreateOnDemand | cltDUIManager::kHideOnClose);
  }
  void TearDown() override {
    manager.DestroyAllDialogs();
    DUITestEnvironment::TearDown();
  }
  // Windows made by the factory hook, counting deletions.
  void UseCountedWindows() {
    manager.SetDialogFactory([this](int id, int) -> CDUIDialog* { return new Counted(&deleted, id); });
  }
  static const cltStandInDialog* StandIn(CDUIDialog* dialog) {
    return dynamic_cast<cltStandInDialog*>(dialog);
  }

  int deleted = 0;
};

}  // namespace

// ---------------------------------------------------------------------------
// Manager

TEST_F(DialogLayerTest, IdsOutsideTheTableGiveNothing) {
  for (int id : {0, 1625, -1}) {
    EXPECT_EQ(manager.GetDialogById(id), nullptr) << id;
    EXPECT_EQ(manager.GetOrCreateDialog(id), nullptr) << id;
    EXPECT_FALSE(manager.HasFlag(id, 3)) << id;
    EXPECT_FALSE(manager.CreateDialog(id, 0)) << id;
    manager.AddFlags(id, 3);
    manager.CloseDialog(id);
  }
  EXPECT_EQ(manager.GetQueuedCount(), 0);
  for (int index : {-1, 3}) EXPECT_EQ(manager.GetRememberedAnswer(index), 0) << index;
}

TEST_F(DialogLayerTest, StandingWindowsAreMadeOnDemandAndOnlyHidden) {
  CDUIDialog* chat = client.GetDialog(4);
  ASSERT_NE(StandIn(chat), nullptr);
  EXPECT_STREQ(StandIn(chat)->GetRootName(), "dialog_Chat");
  EXPECT_TRUE(StandIn(chat)->IsCreated());
  EXPECT_EQ(chat->GetID(), 4);
  EXPECT_EQ(client.GetDialog(5), nullptr);  // the system chat mode is not standing

  CDUIDialog* panel = client.GetDialog(105);
  ASSERT_NE(StandIn(panel), nullptr);
  EXPECT_STREQ(StandIn(panel)->GetRootName(), "dialog_PannelSmall");
  EXPECT_EQ(StandIn(panel)->GetStartIndex(), 2);

  CDUIDialog* toolbar = client.GetDialog(2);
  ASSERT_NE(toolbar, nullptr);
  toolbar->SetVisibleFlag(true);
  toolbar->Close();
  EXPECT_FALSE(toolbar->GetVisible());
  EXPECT_EQ(manager.GetQueuedCount(), 0);
  EXPECT_EQ(client.GetDialog(2), toolbar);
  // Asked for again by the factory, a standing window is not started again.
  EXPECT_TRUE(manager.CreateDialog(2, 0));
  EXPECT_EQ(StandIn(toolbar)->GetStartCount(), 1);
}

TEST_F(DialogLayerTest, TheEleventhCloseDeletesTheFirstTenFirst) {
  UseCountedWindows();
  std::vector<CDUIDialog*> windows;
  for (int id = 150; id < 161; ++id) {
    ASSERT_TRUE(manager.CreateDialog(id == 154 ? 170 : id, 0)) << id;
    windows.push_back(manager.GetDialogById(id == 154 ? 170 : id));
  }
  for (int i = 0; i < 10; ++i) manager.CloseDialog(windows[i]->GetID());
  EXPECT_EQ(manager.GetQueuedCount(), 10);
  EXPECT_EQ(deleted, 0);
  // Closing twice queues once.
  manager.CloseDialog(windows[3]->GetID());
  EXPECT_EQ(manager.GetQueuedCount(), 10);
  manager.CloseDialog(windows[10]->GetID());
  EXPECT_EQ(deleted, 10);
  EXPECT_EQ(manager.GetQueuedCount(), 1);
  EXPECT_EQ(manager.GetDialogById(150), nullptr);
  EXPECT_NE(manager.GetDialogById(160), nullptr);
  EXPECT_EQ(manager.FlushClosedDialogs(), 1);
  EXPECT_EQ(deleted, 11);
  EXPECT_EQ(manager.FlushClosedDialogs(), 0);
}

TEST_F(DialogLayerTest, AClosedDialogTakenBackSurvivesTheFlush) {
  UseCountedWindows();
  ASSERT_TRUE(manager.CreateDialog(38, 0));
  CDUIDialog* quest = manager.GetDialogById(38);
  quest->Close();
  EXPECT_EQ(manager.GetQueuedCount(), 1);
  // Still there before the flush, and handed out again: it leaves the queue.
  EXPECT_EQ(client.GetDialog(38), quest);
  EXPECT_EQ(manager.GetQueuedCount(), 0);
  EXPECT_EQ(manager.MsgProc(nullptr, platform::wm::MouseMove, 0, 0), false);
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(manager.GetDialogById(38), quest);
  // Closed again, it goes at the next window message.
  quest->Close();
  manager.MsgProc(nullptr, platform::wm::MouseMove, 0, 0);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(manager.GetDialogById(38), nullptr);
}

TEST_F(DialogLayerTest, TheFactoryReplacesAQueuedDialogAndRestartsAnOpenOne) {
  ASSERT_TRUE(manager.CreateDialog(38, 0));
  CDUIDialog* first = manager.GetDialogById(38);
  first->SetVisibleFlag(true);
  // Asked for again while open: the window closes itself (queued).
  ASSERT_TRUE(manager.CreateDialog(38, 0));
  EXPECT_EQ(manager.GetDialogById(38), first);
  EXPECT_TRUE(manager.IsQueued(first));
  // Asked for while queued: deleted at once and built anew.
  ASSERT_TRUE(manager.CreateDialog(38, 0));
  EXPECT_EQ(manager.GetQueuedCount(), 0);
  ASSERT_NE(StandIn(manager.GetDialogById(38)), nullptr);
  EXPECT_EQ(StandIn(manager.GetDialogById(38))->GetStartCount(), 1);
}

TEST_F(DialogLayerTest, WithTheLayerOffMessagesPassButTheQueueIsFlushed) {
  UseCountedWindows();
  ASSERT_TRUE(manager.CreateDialog(39, 0));
  CDUIDialog* letter = manager.GetDialogById(39);
  MakeDialog(*letter, 39, 0, 0, 500, 500);
  letter->SetVisibleFlag(true);
  renderer.cursor = {10, 10};
  manager.SetInterfaceMode(3);
  EXPECT_TRUE(renderer.IsReady());
  EXPECT_TRUE(manager.IsCursorOverDialog());
  CDUIDialog* under = nullptr;
  EXPECT_TRUE(manager.GetDialogUnderCursor(&under, nullptr));
  EXPECT_EQ(under, letter);
  manager.SetInterfaceMode(7);  // other values change nothing
  EXPECT_TRUE(renderer.IsReady());
  manager.SetInterfaceMode(4);
  EXPECT_FALSE(manager.IsCursorOverDialog());
  EXPECT_FALSE(manager.GetDialogUnderCursor(&under, nullptr));
  letter->Close();
  EXPECT_FALSE(manager.MsgProc(nullptr, platform::wm::LButtonDown, 0, (10 << 16) | 10));
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(renderer.GetDialogCount(), 0);
}

TEST_F(DialogLayerTest, HidingAllTwiceLosesNothingAndRestoreSkipsDeletedDialogs) {
  UseCountedWindows();
  std::vector<int> frames;
  manager.SetFramePictureHook([&frames](bool show) { frames.push_back(show ? 1 : 0); });
  manager.RestoreDialogs();  // without a hide: nothing
  EXPECT_TRUE(frames.empty());
  for (int id : {10, 11, 12, 22}) {
    ASSERT_TRUE(manager.CreateDialog(id, 0));
    manager.GetDialogById(id)->SetVisibleFlag(id != 22);
  }
  manager.HideAllDialogs(12);
  manager.HideAllDialogs(-1);  // a second hide changes nothing
  EXPECT_FALSE(manager.IsDialogShown(10));
  EXPECT_TRUE(manager.IsDialogShown(12));  // the kept one
  manager.DeleteDialog(11);
  manager.RestoreDialogs();
  EXPECT_TRUE(manager.IsDialogShown(10));
  EXPECT_FALSE(manager.IsDialogShown(22));
  EXPECT_EQ(manager.GetDialogById(11), nullptr);
  EXPECT_EQ(frames, (std::vector<int>{0, 1}));
  EXPECT_FALSE(manager.IsAllHidden());
}

TEST_F(DialogLayerTest, DestroyingAllDeletesADialogUnderTwoIdsOnce) {
  UseCountedWindows();
  ASSERT_TRUE(manager.CreateDialog(46, 0));
  CDUIDialog* box = manager.GetDialogById(46);
  manager.SetDialog(1, box);    // the same window under a second id
  manager.SetDialog(900, box);  // and a third, above its own
  Counted child(nullptr, 88);
  manager.SetDialog(88, &child);  // stored by its owner: not the manager's
  manager.DestroyAllDialogs();
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(manager.GetDialogById(1), nullptr);
  EXPECT_EQ(manager.GetDialogById(88), nullptr);
  EXPECT_TRUE(manager.IsShuttingDown());
  EXPECT_EQ(manager.GetResourceManager(), nullptr);
}

TEST_F(DialogLayerTest, TheCreditRollAdvancesAtEveryDrawingPass) {
  UseCountedWindows();
  ASSERT_TRUE(manager.CreateDialog(167, 0));
  auto* credits = static_cast<Counted*>(manager.GetDialogById(167));
  credits->EnableAction(false);
  manager.SetInterfaceMode(4);
  manager.Render(false);  // the layer is off: nothing
  EXPECT_EQ(credits->actions, 0);
  manager.SetInterfaceMode(3);
  manager.Render(false);
  manager.Render(true);
  EXPECT_EQ(credits->actions, 2);
  // The frame's action pass runs only dialogs whose action is on.
  manager.Action(5000);
  EXPECT_EQ(credits->actions, 2);
  credits->EnableAction(true);
  manager.Action(5000);
  EXPECT_EQ(credits->actions, 3);
}

// ---------------------------------------------------------------------------
// Factory

TEST(DialogIdTable, HoldsFiveHundredFiftyFiveIdsInOrder) {
  const DialogIdEntry* entries = GetDialogIdEntries();
  std::set<std::string> roots;
  for (int i = 0; i < kDialogIdEntryCount; ++i) {
    if (i > 0) EXPECT_LT(entries[i - 1].m_nId, entries[i].m_nId);
    EXPECT_EQ(FindDialogIdEntry(entries[i].m_nId), &entries[i]);
    roots.insert(entries[i].m_szRootName);
  }
  EXPECT_EQ(entries[0].m_nId, 1);
  EXPECT_EQ(entries[kDialogIdEntryCount - 1].m_nId, 623);
  for (int id : {0, 18, 19, 20, 21, 624, 1624}) EXPECT_EQ(FindDialogIdEntry(id), nullptr) << id;
  struct Case {
    int id;
    const char* root;
    int registersAs;
    int limit;
  } cases[] = {{1, "dialog_MsgBox", 1, -1},
               {46, "dialog_MsgBox", 1, -1},
               {119, "dialog_notifygetexpanditem", 118, -1},
               {196, "dialog_proTMlist", 207, 11},
               {527, "dialog_HousePullSol", 616, -1},
               {259, "dialog_TTLeagueApply", 259, 9},
               {435, "dialog_quizbank", 435, 4},
               {623, "dialog_eventalarmcongratulation", 623, -1}};
  for (const Case& c : cases) {
    const DialogIdEntry* entry = FindDialogIdEntry(c.id);
    ASSERT_NE(entry, nullptr) << c.id;
    EXPECT_STREQ(entry->m_szRootName, c.root);
    EXPECT_EQ(entry->m_nRegistersAs, c.registersAs) << c.id;
    EXPECT_EQ(entry->m_nLimitSystem, c.limit) << c.id;
  }
  EXPECT_STREQ(FindDialogIdEntry(167)->m_szFile, "DUI/Data/CreditRoll/CreditRoll.ddf");
}

TEST_F(DialogLayerTest, FactoryStartsEachWindowByItsEntry) {
  for (int id = 18; id <= 21; ++id) {
    EXPECT_FALSE(manager.CreateDialog(id, 0)) << id;
    EXPECT_EQ(manager.GetDialogById(id), nullptr) << id;
  }
  struct Case {
    int id, sub;
    const char* root;
    int index, ownId;
  } cases[] = {
      {60, 0, "dialog_PrivateChat", 2, 60},
      {330, 0, "dialog_battleuseitem", 330, 330},
      {52, 4, "dialog_Menu", 4, 52},
      {240, 0, "dialog_eventview", 2, 240},
      {561, 0, "dialog_triggermissiontalkpopup", 0, 561},
      {291, 0, "dialog_guildindunlimittime", 291, 291},
      {47, 0, "dialog_MsgBox", -1, 1},
      {264, 0, "dialog_Tmreward", -1, 229},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(manager.CreateDialog(c.id, c.sub)) << c.id;
    const cltStandInDialog* window = StandIn(manager.GetDialogById(c.id));
    ASSERT_NE(window, nullptr) << c.id;
    EXPECT_STREQ(window->GetRootName(), c.root);
    EXPECT_EQ(window->GetStartIndex(), c.index) << c.id;
    EXPECT_EQ(window->GetID(), c.ownId) << c.id;
  }
  // A window its opener builds is made but not started as created.
  ASSERT_TRUE(manager.CreateDialog(44, 0));
  EXPECT_FALSE(StandIn(manager.GetDialogById(44))->IsCreated());
}

TEST_F(DialogLayerTest, LimitedSystemsCreateNothing) {
  std::set<int> limited = {9};
  manager.SetLimitQuery([&limited](int system) { return limited.count(system) != 0; });
  for (int id = 259; id <= 266; ++id) {
    EXPECT_FALSE(manager.CreateDialog(id, 0)) << id;
    EXPECT_EQ(manager.GetDialogById(id), nullptr) << id;
  }
  EXPECT_TRUE(manager.CreateDialog(267, 0));
  limited.clear();
  EXPECT_TRUE(manager.CreateDialog(259, 0));
}

// ---------------------------------------------------------------------------
// Game-dialog base

TEST_F(DialogLayerTest, ShowingTakesTheFocusOnlyFromADialogThatYieldsIt) {
  cltDialogBase holder;
  cltDialogBase shown;
  MakeDialog(holder, 10, 0, 0, 100, 100);
  MakeDialog(shown, 11, 200, 0, 100, 100);
  ProbeControl* held = AddProbe(holder, 5, 0, 0, 10, 10, true);
  ProbeControl* taker = AddProbe(shown, 6, 0, 0, 10, 10, true);
  auto reset = [&] {
    shown.SetShowFlag(false);
    renderer.active = &holder;
    CDUIDialog::SetFocusControl(held);
  };

  reset();
  shown.Show(true);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), taker);

  reset();
  holder.SetYieldsFocus(false);  // the chatting-macro information window keeps it
  shown.Show(true);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), held);
  holder.SetYieldsFocus(true);

  reset();
  auto* edit = new CDUIEditBox(&holder);
  ASSERT_EQ(holder.AddControl(edit), kDUI_OK);
  CDUIDialog::SetFocusControl(edit);  // typing in an edit box
  shown.Show(true);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), edit);

  // Showing a shown dialog and hiding move nothing.
  CDUIDialog::SetFocusControl(held);
  shown.Show(true);
  shown.Show(false);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), held);
  EXPECT_FALSE(shown.IsVisible());
}

TEST_F(DialogLayerTest, PeriodicActionRunsOnlyAfterMoreThanItsInterval) {
  Counted window(nullptr);
  window.Action(5000);
  EXPECT_EQ(window.actions, 0);  // not enabled
  window.EnableAction(true);
  struct Step {
    std::uint32_t now;
    int actions;
  } steps[] = {{5000, 1}, {6000, 1}, {6001, 2}, {7001, 2}, {7002, 3}, {100, 4}};
  for (const Step& s : steps) {
    window.Action(s.now);
    EXPECT_EQ(window.actions, s.actions) << s.now;
  }
}

TEST_F(DialogLayerTest, PositionsKeepChildrenWithTheirParent) {
  cltDialogBase parent;
  cltDialogBase child;
  parent.SetLocationAndSize(100, 50, 300, 200);
  child.m_nKind = kDUIDialogChild;
  parent.AddChild(&child);
  child.SetPosition(0, 0);
  EXPECT_EQ(child.m_x, 100);
  EXPECT_EQ(child.m_y, 50);
  child.SetPosition(10, 20);
  parent.SetPosition(200, 60);
  EXPECT_EQ(child.m_x, 210);
  EXPECT_EQ(child.m_y, 80);
  parent.MoveBy(5, 5);  // the slide step moves the dialog alone
  EXPECT_EQ(child.m_x, 210);
  DUIRect rect;
  parent.GetRect(&rect);
  EXPECT_EQ(rect, (DUIRect{205, 65, 505, 265}));
  parent.m_Children.RemoveAll();
  parent.m_nChildCount = 0;
}

TEST_F(DialogLayerTest, StyleBitOneIsNeverUnderTheMouse) {
  cltDialogBase window;
  window.SetLocationAndSize(0, 0, 100, 100);
  window.SetShowFlag(true);
  EXPECT_TRUE(window.ContainsPoint({0, 0}));
  EXPECT_FALSE(window.ContainsPoint({100, 50}));  // right edge excluded
  window.SetStyleFlags(kDUIStyleNoHit, true);
  EXPECT_FALSE(window.ContainsPoint({50, 50}));
  window.SetStyleFlags(kDUIStyleNoHit, false);
  window.SetShowFlag(false);
  EXPECT_FALSE(window.ContainsPoint({50, 50}));
  EXPECT_EQ(window.GetCaptionButton(0), nullptr);
  EXPECT_EQ(window.GetCaptionButton(3), nullptr);
}

TEST_F(DialogLayerTest, SlidesWaitForTheirStartAndCutEachStep) {
  cltDialogBase window;
  window.SetLocationAndSize(0, 0, 10, 10);
  window.StartSlide(100, 200, 50, 50, 1000, 500);
  EXPECT_EQ(window.m_x, 100);  // the jump to the start
  client.frameTime = 400;
  EXPECT_FALSE(window.SlideStep(100));
  EXPECT_EQ(window.m_x, 100);
  client.frameTime = 600;
  EXPECT_TRUE(window.SlideStep(100));  // 100 / (1000 / 100) = 10
  EXPECT_EQ(window.m_x, 110);
  // A distance smaller than the number of frames never moves.
  window.StartSlide(0, 5, 0, 0, 1000, 0);
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(window.SlideStep(100));
  EXPECT_EQ(window.m_x, 0);
}

// ---------------------------------------------------------------------------
// Message box through the manager

namespace {
struct BoxWindow : cltDialogBase, IMsgBoxWindow {
  explicit BoxWindow(int* deletions) : deletions(deletions) { m_nID = 1; }
  ~BoxWindow() override { ++*deletions; }
  void SetRequest(const cltMsgBoxRequest& request, const void*, std::int16_t, std::int32_t) override {
    texts.push_back(request.m_szText);
    SetShowFlag(true);
  }
  int* deletions;
  std::vector<std::u16string> texts;
};
}  // namespace

TEST_F(DialogLayerTest, AMessageBoxShownWhileQueuedKeepsItsQuestion) {
  manager.SetDialogFactory([this](int id, int) -> CDUIDialog* {
    if (id == 1) return new BoxWindow(&deleted);
    return new Counted(&deleted, id);
  });
  cltMsgBoxRequest request;
  request.Set(nullptr, u"t", u"first", 1, 1, -1, false);
  manager.ShowMsgBox(&request, nullptr, 0, 1);
  auto* box = dynamic_cast<BoxWindow*>(manager.GetDialogById(1));
  ASSERT_NE(box, nullptr);
  box->Close();  // answered: queued
  request.Set(nullptr, u"t", u"second", 1, 1, -1, false);
  manager.ShowMsgBox(&request, nullptr, 0, 1);
  manager.FlushClosedDialogs();
  EXPECT_EQ(deleted, 0);
  ASSERT_EQ(manager.GetDialogById(1), box);
  EXPECT_EQ(box->texts, (std::vector<std::u16string>{u"first", u"second"}));
  EXPECT_TRUE(box->GetVisible());
}
