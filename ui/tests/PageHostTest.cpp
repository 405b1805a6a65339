#include <gtest/gtest.h>

#include "ui/manager/cltPageHostDialog.h"
#include "ui/tests/DUITestSupport.h"
#include "ui/toolkit/DUIWindowMessages.h"

namespace {
struct Page : cltDialogBase {
  void OnActivate() override { ++activations; }
  int activations = 0;
};

template <int Id>
CDUIDialog* MakePage() {
  auto* page = new Page();
  page->m_nID = Id;
  page->SetVisibleFlag(false);
  return page;
}
}  // namespace

class PageHostTest : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    host.Init(&renderer, false);
    host.Setup(20, kDUIDialogPageHost, nullptr, nullptr, u"", 0, 100, 50, 300, 200, 0, 0, 0, 0, true, false,
               false, 255, 0);
    manager.SetDialog(20, &host);
  }
  void TearDown() override {
    manager.ClearDialog(20);
    manager.FlushClosedDialogs();
    // Pages the tests created and did not close.
    for (int id = 30; id < 40; ++id) {
      CDUIDialog* page = manager.GetDialogById(id);
      manager.ClearDialog(id);
      delete page;
    }
    DUITestEnvironment::TearDown();
  }
  cltPageHostDialog host;
};

TEST_F(PageHostTest, AddPageChecksIdsAndCapacity) {
  EXPECT_FALSE(host.AddPage(0, 0, nullptr));
  EXPECT_FALSE(host.AddPage(0, 1625, nullptr));
  EXPECT_FALSE(host.AddPage(10, 30, nullptr));
  EXPECT_EQ(host.GetPageCount(), 0);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(host.AddPage(i, 30 + i, nullptr));
  EXPECT_FALSE(host.AddPage(0, 50, nullptr));
  EXPECT_EQ(host.GetPageCount(), 10);
  EXPECT_EQ(host.GetPageId(0), 30);
  EXPECT_EQ(host.GetCurrentPageIndex(), -1);
}

TEST_F(PageHostTest, ShowPageCreatesPlacesShowsAndFocusesThePage) {
  client.factories[31] = &MakePage<31>;
  CDUIDialog attached;
  ASSERT_TRUE(host.AddPage(0, 30, nullptr));
  ASSERT_TRUE(host.AddPage(1, 31, &attached));
  host.SetPageOffset(10, 40);
  host.ShowPage(1);
  auto* page = dynamic_cast<Page*>(manager.GetDialogById(31));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(client.createRequests, std::vector<int>{31});
  EXPECT_EQ(host.GetCurrentPageId(), 31);
  EXPECT_EQ(host.GetCurrentPageIndex(), 1);
  EXPECT_EQ(host.GetCurrentPage(), page);
  EXPECT_TRUE(page->IsCurrentPageOfHost());
  EXPECT_EQ(page->m_pParent, &host);
  EXPECT_EQ(page->m_x, 110);
  EXPECT_EQ(page->m_y, 90);
  EXPECT_EQ(page->m_width, 300);
  EXPECT_TRUE(page->GetVisible());
  EXPECT_EQ(page->activations, 1);
  EXPECT_TRUE(page->m_bHasAttachedDialogs);
  EXPECT_EQ(page->m_AttachedDialogs.GetAt(0), &attached);
  ASSERT_FALSE(look.scenePlacements.empty());
  EXPECT_EQ(look.scenePlacements.back(), (DUIPoint{110, 90}));
}

TEST_F(PageHostTest, SwitchingPagesHidesTheOldOne) {
  client.factories[30] = &MakePage<30>;
  client.factories[31] = &MakePage<31>;
  host.AddPage(0, 30, nullptr);
  host.AddPage(1, 31, nullptr);
  host.ShowPage(0);
  host.ShowPage(1);
  EXPECT_FALSE(manager.GetDialogById(30)->GetVisible());
  EXPECT_TRUE(manager.GetDialogById(31)->GetVisible());
  EXPECT_EQ(host.GetCurrentPageIndex(), 1);
}

TEST_F(PageHostTest, AMissingPageLeavesTheIdSetAndNothingShown) {
  client.forwardToManager = false;  // the page cannot be made
  host.AddPage(0, 30, nullptr);
  host.ShowPage(0);
  EXPECT_EQ(host.GetCurrentPageId(), 30);
  EXPECT_EQ(host.GetCurrentPage(), nullptr);
  host.ShowPage(5);  // no page there: nothing
  EXPECT_EQ(host.GetCurrentPageId(), 30);
}

TEST_F(PageHostTest, ThePageHandsUnclaimedMouseInputToTheHostAndDragsIt) {
  client.factories[30] = &MakePage<30>;
  host.AddPage(0, 30, nullptr);
  ProbeControl* onHost = AddProbe(host, 1, 5, 5, 20, 20);
  host.ShowPage(0);
  CDUIDialog* page = manager.GetDialogById(30);
  EXPECT_EQ(page->GetControlAtPoint(110, 60, false), onHost);
  page->m_bDraggable = true;
  page->m_pManager = &renderer;
  renderer.active = page;
  EXPECT_TRUE(page->MsgProc(renderer.window, platform::wm::LButtonDown, 0, DUIMakeLParam(200, 200), 30));
  EXPECT_TRUE(page->MsgProc(renderer.window, platform::wm::MouseMove, 0, DUIMakeLParam(210, 220), 30));
  EXPECT_EQ(page->m_x, 110);
  EXPECT_EQ(host.m_x, 110);
  EXPECT_EQ(host.m_y, 70);
}

TEST_F(PageHostTest, ClosingTheHostClosesEveryCreatedPage) {
  client.factories[30] = &MakePage<30>;
  client.factories[31] = &MakePage<31>;
  host.AddPage(0, 30, nullptr);
  host.AddPage(1, 31, nullptr);
  host.AddPage(2, 32, nullptr);  // never created
  host.CreatePage(0);
  host.ShowPage(1);
  manager.SetHideOnClose(20, true);  // the host itself lives on the stack
  host.Close();
  EXPECT_EQ(host.GetCurrentPageId(), -1);
  EXPECT_EQ(host.GetCurrentPage(), nullptr);
  EXPECT_EQ(host.GetPageCount(), 1);
  EXPECT_EQ(client.closed, (std::vector<int>{30, 31, 20}));
  manager.FlushClosedDialogs();
  EXPECT_EQ(manager.GetDialogById(30), nullptr);
  EXPECT_EQ(manager.GetDialogById(31), nullptr);
}
