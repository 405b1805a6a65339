// The panel window cache: the frame window made first, panels cached by
// slot, and closing every existing panel.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "client/panel/IPanelDialogHost.h"
#include "client/panel/TPannelManager.h"
#include "ui/toolkit/CDUIDialog.h"

namespace {

class RecordingDialog : public CDUIDialog {
 public:
  explicit RecordingDialog(std::vector<int>* closed, int id) : m_pClosed(closed), m_nId(id) {}
  void OnClose() override { m_pClosed->push_back(m_nId); }

 private:
  std::vector<int>* m_pClosed;
  int m_nId;
};

// Windows by id; the panel ids are made on demand unless marked as failing,
// the frame only through CreateDialog.
class FakeHost : public IPanelDialogHost {
 public:
  CDUIDialog* GetDialog(int id) override {
    ++lookups[id];
    if (id >= 103 && id <= 111 && windows.count(id) == 0 && failing.count(id) == 0) Make(id);
    return FindDialog(id);
  }
  CDUIDialog* FindDialog(int id) override {
    auto it = windows.find(id);
    return it == windows.end() ? nullptr : it->second.get();
  }
  void CreateDialog(int id, int subIndex) override {
    created.push_back({id, subIndex});
    if (failing.count(id) == 0) Make(id);
  }
  void Make(int id) { windows[id] = std::make_unique<RecordingDialog>(&closed, id); }

  std::map<int, std::unique_ptr<CDUIDialog>> windows;
  std::map<int, int> failing;
  std::map<int, int> lookups;
  std::vector<std::pair<int, int>> created;
  std::vector<int> closed;
};

TEST(PannelManager, ConstructionCreatesNothing) {
  FakeHost host;
  TPannelManager manager(&host);
  EXPECT_TRUE(host.lookups.empty());
  EXPECT_EQ(manager.GetFrame(), nullptr);
  for (int slot = 0; slot < TPannelManager::kPanelCount; ++slot) {
    EXPECT_EQ(manager.GetPanel(slot), nullptr);
    EXPECT_EQ(manager.m_SlotValues[static_cast<std::size_t>(slot)], 0);
  }
  EXPECT_EQ(manager.m_Flag, 0);
}

TEST(PannelManager, LoadCachesPanelIdsInTheirSlots) {
  struct Case {
    int id;
    int slot;  // -1: nothing cached
  };
  const Case cases[] = {{103, 0}, {107, 4}, {111, 8}, {102, -1}, {112, -1}, {121, -1}, {5, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FakeHost host;
    TPannelManager manager(&host);
    manager.LoadPanel(c.id);
    ASSERT_NE(manager.GetFrame(), nullptr);
    EXPECT_EQ(manager.GetFrame(), host.FindDialog(121));
    for (int slot = 0; slot < TPannelManager::kPanelCount; ++slot) {
      CDUIDialog* expected = slot == c.slot ? host.FindDialog(c.id) : nullptr;
      if (slot == c.slot) {
        ASSERT_NE(expected, nullptr);
      }
      EXPECT_EQ(manager.GetPanel(slot), expected) << "slot " << slot;
    }
  }
}

TEST(PannelManager, FrameIsCreatedOnceWithSubIndexZero) {
  FakeHost host;
  TPannelManager manager(&host);
  manager.LoadPanel(103);
  manager.LoadPanel(104);
  ASSERT_EQ(host.created.size(), 1u);
  EXPECT_EQ(host.created[0], std::make_pair(121, 0));
  EXPECT_EQ(manager.GetFrame(), host.FindDialog(121));
}

TEST(PannelManager, FrameThatCannotBeMadeStaysNull) {
  FakeHost host;
  host.failing[121] = 1;
  TPannelManager manager(&host);
  manager.LoadPanel(105);
  EXPECT_EQ(manager.GetFrame(), nullptr);
  EXPECT_EQ(host.lookups[121], 2);
  EXPECT_NE(manager.GetPanel(2), nullptr);
}

TEST(PannelManager, MissingPanelLeavesItsSlotAsItWas) {
  FakeHost host;
  TPannelManager manager(&host);
  manager.LoadPanel(107);
  CDUIDialog* first = manager.GetPanel(4);
  ASSERT_NE(first, nullptr);

  // The window goes away and cannot be made again: the slot keeps its value.
  host.windows.erase(107);
  host.failing[107] = 1;
  manager.LoadPanel(107);
  EXPECT_EQ(manager.GetPanel(4), first);

  FakeHost fresh;
  fresh.failing[107] = 1;
  TPannelManager empty(&fresh);
  empty.LoadPanel(107);
  EXPECT_EQ(empty.GetPanel(4), nullptr);
}

TEST(PannelManager, CloseClosesExistingPanelsOnlyAndKeepsTheFrame) {
  FakeHost host;
  TPannelManager manager(&host);
  manager.LoadPanel(103);
  manager.LoadPanel(109);
  host.Make(110);  // made by someone else, not cached
  CDUIDialog* frame = manager.GetFrame();

  manager.ClosePanels();
  EXPECT_EQ(host.closed, (std::vector<int>{103, 109, 110}));
  for (int slot = 0; slot < TPannelManager::kPanelCount; ++slot) EXPECT_EQ(manager.GetPanel(slot), nullptr);
  EXPECT_EQ(manager.GetFrame(), frame);
  // Closing never creates a panel window.
  EXPECT_EQ(host.FindDialog(104), nullptr);
}

TEST(PannelManager, CloseWithNothingLoadedChangesNothing) {
  FakeHost host;
  TPannelManager manager(&host);
  manager.ClosePanels();
  EXPECT_TRUE(host.closed.empty());
  EXPECT_TRUE(host.windows.empty());
  EXPECT_TRUE(host.created.empty());
  EXPECT_EQ(manager.GetFrame(), nullptr);
}

TEST(PannelManager, LoadAfterCloseBuildsPanelsAgain) {
  FakeHost host;
  TPannelManager manager(&host);
  manager.LoadPanel(106);
  manager.ClosePanels();
  host.windows.erase(106);  // the manager deleted the closed window
  manager.LoadPanel(106);
  ASSERT_NE(manager.GetPanel(3), nullptr);
  EXPECT_EQ(manager.GetPanel(3), host.FindDialog(106));
}

}  // namespace
