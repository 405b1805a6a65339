// The saved window places: reading both files in step, binding windows by
// root name, scaling between the screen and 1024 x 768 units, and writing
// both files at exit without losing the old ones on a failed write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/manager/cltDlgPositionSave.h"
#include "ui/tests/DUITestSupport.h"

namespace {
constexpr int kChat = 4;
constexpr int kBattleMenu = 112;

class DlgPositionSaveTest : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    InitRememberedDialogNames(table);
    folder = platform::TempDirectory() + "/ui_dlgpos_" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    platform::MakeDirectories(folder);
    names = folder + "/DlgPosName.dat";
    positions = folder + "/DlgPos.dat";
  }
  void TearDown() override {
    TearDownWindows();
    for (const std::string& path : {names, positions, names + ".new", positions + ".new"}) {
      platform::RemoveFile(path);
      platform::RemoveEmptyDirectory(path);
    }
    platform::RemoveEmptyDirectory(folder);
    DUITestEnvironment::TearDown();
  }
  void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(path, text.data(), text.size()));
  }
  std::string Read(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    platform::ReadWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
  }
  // A created game window of `id` at (x, y), 200 x 100, in the manager's table.
  cltDialogBase* PlaceWindow(int id, int x, int y) {
    auto* window = new cltDialogBase();
    window->m_nID = id;
    window->SetLocationAndSize(x, y, 200, 100);
    window->SetCreated(true);
    manager.SetDialog(id, window);
    owned.push_back(window);
    return window;
  }
  void TearDownWindows() {
    for (cltDialogBase* w : owned) delete w;
    owned.clear();
  }

  RememberedDialogName table[kRememberedDialogNameCount];
  std::string folder, names, positions;
  std::vector<cltDialogBase*> owned;
};
}  // namespace

TEST(RememberedDialogNames, TheGlobalTableHoldsTheNineNamesInOrder) {
  const char* expected[] = {"dialog_setting",        "dialog_NotifyGetItem", "dialog_NotifyMsg",
                            "dialog_RareItem",       "dialog_GetPackItem",   "dialog_GetPackSelect",
                            "dialog_BattleCharMenu", "dialog_CelebrateMsg",  "dialog_Chat"};
  for (std::size_t i = 0; i < kRememberedDialogNameCount; ++i)
    EXPECT_STREQ(g_RememberedDialogNames[i].m_szName, expected[i]);
}

TEST_F(DlgPositionSaveTest, WithoutFilesEveryRootNameIsThereUnboundAndWithoutPlace) {
  cltDlgPositionSave store(table, names, positions);
  ASSERT_EQ(store.GetNameCount(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_STREQ(store.GetByName(i)->m_szName, table[i].m_szName);
    EXPECT_EQ(store.GetByName(i)->m_fX, -1.0f);
  }
  EXPECT_EQ(store.GetSavedX(kChat, "dialog_Chat"), -1);
  EXPECT_EQ(store.GetExtra(kChat, "dialog_Chat"), 0);
  EXPECT_EQ(store.IsBound(kChat), 1);
  // Outside 1..1624 both getters give 0 and bind nothing; a name outside the
  // root table gets nothing and stays unbound.
  for (int id : {0, 1625, -3}) {
    EXPECT_EQ(store.GetSavedX(id, "dialog_RareItem"), 0) << id;
    EXPECT_EQ(store.GetExtra(id, "dialog_RareItem"), 0) << id;
  }
  EXPECT_EQ(store.GetByName(3)->m_nFirst, 0);
  EXPECT_EQ(store.GetSavedX(281, "dialog_questcondition"), -1);
  EXPECT_EQ(store.GetExtra(281, "dialog_questcondition"), 0);
  EXPECT_EQ(store.IsBound(281), 0);
  store.SetExtra(281, 5);
  EXPECT_EQ(store.GetById(281)->m_nExtra, 0);
}

TEST_F(DlgPositionSaveTest, LinesAreReadInStepAndOnlyUnusedRootNamesCount) {
  // Unknown names and repeats are skipped; a missing third value is 0; the
  // name file is longer than the position file, so its last line is never read.
  Write(names,
        "dialog_Chat\r\ndialog_Unknown\r\ndialog_Chat\r\ndialog_BattleCharMenu\r\ndialog_RareItem\r\n");
  Write(positions, "256.000000, 384.000000, 3\r\n1, 1, 1\r\n9, 9, 9\r\n100.5, 200.25\r\n");
  cltDlgPositionSave store(table, names, positions);
  ASSERT_EQ(store.GetNameCount(), 9);
  EXPECT_STREQ(store.GetByName(0)->m_szName, "dialog_Chat");
  EXPECT_FLOAT_EQ(store.GetByName(0)->m_fX, 256.0f);
  EXPECT_FLOAT_EQ(store.GetByName(0)->m_fY, 384.0f);
  EXPECT_EQ(store.GetByName(0)->m_nExtra, 3);
  EXPECT_STREQ(store.GetByName(1)->m_szName, "dialog_BattleCharMenu");
  EXPECT_EQ(store.GetByName(1)->m_nExtra, 0);
  EXPECT_STREQ(store.GetByName(2)->m_szName, "dialog_setting");  // then the unused roots, in order
  EXPECT_TRUE(table[8].m_bMatched);
  EXPECT_FALSE(table[3].m_bMatched);  // dialog_RareItem had no position line
  EXPECT_EQ(store.GetSavedX(kChat, "dialog_Chat"), 256);
  EXPECT_EQ(store.GetExtra(kChat, "dialog_Chat"), 3);
  EXPECT_EQ(store.GetSavedX(kBattleMenu, "dialog_BattleCharMenu"), 100);
}

TEST_F(DlgPositionSaveTest, ExitWritesReferenceUnitsAndARestartScalesThemBack) {
  client.screenWidth = 2048;
  client.screenHeight = 1536;
  {
    cltDlgPositionSave store(table, names, positions);
    PlaceWindow(kChat, 512, 768);
    EXPECT_EQ(store.GetExtra(kChat, "dialog_Chat"), 0);
    store.SetExtra(kChat, 2);
    EXPECT_EQ(store.GetSavedX(kBattleMenu, "dialog_BattleCharMenu"), -1);  // bound, never created
    ASSERT_TRUE(store.Save());
  }
  // Only bound windows are written: the other seven root names are gone.
  EXPECT_EQ(Read(names), "dialog_BattleCharMenu\ndialog_Chat\n");
  EXPECT_EQ(Read(positions), "-1, -1\n256.000000, 384.000000, 2\n");

  TearDownWindows();
  client.screenWidth = 800;
  client.screenHeight = 600;
  RememberedDialogName again[kRememberedDialogNameCount];
  InitRememberedDialogNames(again);
  cltDlgPositionSave reloaded(again, names, positions);
  EXPECT_EQ(reloaded.GetSavedX(kChat, "dialog_Chat"), 200);  // 256 x 800 / 1024
  EXPECT_FLOAT_EQ(reloaded.GetById(kChat)->m_fY, 300.0f);    // 384 x 600 / 768
  EXPECT_EQ(reloaded.GetExtra(kChat, "dialog_Chat"), 2);
}

TEST_F(DlgPositionSaveTest, StoredPlacesArePulledOntoTheScreen) {
  cltDlgPositionSave store(table, names, positions);
  store.GetExtra(kChat, "dialog_Chat");
  struct Case {
    int x, y;
    float wantX, wantY;
  } cases[] = {{1000, 700, 824.0f, 668.0f}, {-50, -20, 0.0f, 0.0f}, {10, 20, 10.0f, 20.0f}};
  for (const Case& c : cases) {
    store.StorePosition(kChat, c.x, c.y, 200, 100);
    EXPECT_FLOAT_EQ(store.GetById(kChat)->m_fX, c.wantX) << c.x;
    EXPECT_FLOAT_EQ(store.GetById(kChat)->m_fY, c.wantY) << c.y;
  }
  // An unbound id records nothing.
  store.StorePosition(kBattleMenu, 10, 10, 10, 10);
  EXPECT_EQ(store.GetById(kBattleMenu)->m_fX, -1.0f);
  // A saved x beyond the screen comes back as screen width - dialog width.
  Write(names, "dialog_Chat\n");
  Write(positions, "5000, 10, 1\n");
  RememberedDialogName again[kRememberedDialogNameCount];
  InitRememberedDialogNames(again);
  cltDlgPositionSave far(again, names, positions);
  PlaceWindow(kChat, 0, 0);
  EXPECT_EQ(far.GetSavedX(kChat, "dialog_Chat"), 1024 - 200);
}

TEST_F(DlgPositionSaveTest, AFileThatCannotBeWrittenLeavesBothFilesAsTheyWere) {
  Write(names, "dialog_Chat\n");
  Write(positions, "100, 200, 1\n");
  cltDlgPositionSave store(table, names, positions);
  PlaceWindow(kChat, 300, 300);
  store.GetExtra(kChat, "dialog_Chat");
  // The new position file cannot be made (a folder stands in its place).
  ASSERT_TRUE(platform::MakeDirectory(positions + ".new"));
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(Read(names), "dialog_Chat\n");
  EXPECT_EQ(Read(positions), "100, 200, 1\n");
  EXPECT_FALSE(platform::FileExists(names + ".new"));
  ASSERT_TRUE(platform::RemoveEmptyDirectory(positions + ".new"));
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Read(positions), "300.000000, 300.000000, 1\n");
}
