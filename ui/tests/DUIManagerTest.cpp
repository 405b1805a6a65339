// The dialog manager as an id table: flags, windows made on demand and by
// request, hiding and closing.
#include <gtest/gtest.h>

#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/tests/DUITestDoubles.h"

TEST(cltDUIManager, FlaggedIdsAreMadeOnDemandAndHiddenOnClose) {
  TestRenderer renderer;  // the toolkit's shared renderer is left alone
  cltDUIManager manager(&renderer);
  manager.AddFlags(31, cltDUIManager::kCreateOnDemand | cltDUIManager::kHideOnClose);
  manager.AddFlags(0, 3);
  manager.AddFlags(1625, 3);
  EXPECT_EQ(manager.GetFlags(31), 3);
  EXPECT_EQ(manager.GetFlags(0), 0);
  EXPECT_EQ(manager.GetOrCreateDialog(32), nullptr);  // no flag: not made
  CDUIDialog* made = manager.GetOrCreateDialog(31);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(manager.GetOrCreateDialog(31), made);
  EXPECT_FALSE(manager.IsDialogShown(31));  // made hidden
  made->SetVisibleFlag(true);
  EXPECT_TRUE(manager.IsDialogShown(31));
  manager.CloseDialog(31);
  EXPECT_EQ(manager.GetDialogById(31), made);  // hidden, not deleted
  EXPECT_FALSE(manager.IsDialogShown(31));
}

TEST(cltDUIManager, CreateDialogMakesOnceAndTheFactoryMayRefuse) {
  TestRenderer renderer;  // the toolkit's shared renderer is left alone
  cltDUIManager manager(&renderer);
  int calls = 0;
  manager.SetDialogFactory([&](int id, int) -> CDUIDialog* {
    ++calls;
    return id == 107 ? nullptr : new cltDialogBase();
  });
  EXPECT_TRUE(manager.CreateDialog(33, 0));
  EXPECT_TRUE(manager.CreateDialog(33, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(manager.CreateDialog(107, 4));
  EXPECT_EQ(manager.GetDialogById(107), nullptr);
  EXPECT_FALSE(manager.CreateDialog(0, 0));
  // Closed without the hide flag: deleted at the next flush.
  manager.CloseDialog(33);
  EXPECT_NE(manager.GetDialogById(33), nullptr);
  manager.FlushClosedDialogs();
  EXPECT_EQ(manager.GetDialogById(33), nullptr);
  EXPECT_TRUE(manager.CreateDialog(33, 0));
  manager.HideDialog(33);
  EXPECT_FALSE(manager.IsDialogShown(33));
}
