#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "ui/manager/cltDlgPositionSave.h"

namespace {
class DlgPositionSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitRememberedDialogNames(table);
    folder = platform::TempDirectory() + "/ui_dlgpos_" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    platform::MakeDirectories(folder);
    names = folder + "/DlgPosName.dat";
    positions = folder + "/DlgPos.dat";
    platform::RemoveFile(names);
    platform::RemoveFile(positions);
  }
  void TearDown() override {
    platform::RemoveFile(names);
    platform::RemoveFile(positions);
    platform::RemoveEmptyDirectory(folder);
  }
  void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(path, text.data(), text.size()));
  }
  std::string Read(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    platform::ReadWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
  }

  RememberedDialogName table[kRememberedDialogNameCount];
  std::string folder, names, positions;
};
}  // namespace

TEST(RememberedDialogNames, TheGlobalTableHoldsTheNineNamesInOrder) {
  const char* expected[] = {"dialog_setting",        "dialog_NotifyGetItem", "dialog_NotifyMsg",
                            "dialog_RareItem",       "dialog_GetPackItem",   "dialog_GetPackSelect",
                            "dialog_BattleCharMenu", "dialog_CelebrateMsg",  "dialog_Chat"};
  for (std::size_t i = 0; i < kRememberedDialogNameCount; ++i)
    EXPECT_STREQ(g_RememberedDialogNames[i].m_szName, expected[i]);
}

TEST_F(DlgPositionSaveTest, WithoutFilesEveryNameGetsASlotWithoutPosition) {
  cltDlgPositionSave store(table, names, positions);
  store.Load();
  ASSERT_EQ(store.GetCount(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(store.GetSlot(i)->m_strName, table[i].m_szName);
    EXPECT_FALSE(store.GetSlot(i)->m_bHasPosition);
  }
}

TEST_F(DlgPositionSaveTest, SavedNamesAreTakenOnceAndUnknownNamesDropped) {
  Write(names, "dialog_Chat\r\ndialog_Unknown\r\ndialog_Chat\r\ndialog_chat\r\ndialog_RareItem\r\n");
  Write(positions, "0.250000, 0.500000, 3\r\n0.1, 0.1, 1\r\n0.9, 0.9, 2\r\n0.3, 0.3, 3\r\nbroken\r\n");
  cltDlgPositionSave store(table, names, positions);
  store.Load();
  ASSERT_EQ(store.GetCount(), 9);
  const DlgPositionSlot* chat = store.GetSlot(0);
  EXPECT_EQ(chat->m_strName, "dialog_Chat");
  ASSERT_TRUE(chat->m_bHasPosition);
  EXPECT_FLOAT_EQ(chat->m_fX, 0.25f);
  EXPECT_FLOAT_EQ(chat->m_fY, 0.5f);
  EXPECT_EQ(chat->m_nValue, 3);
  EXPECT_EQ(store.GetSlot(1)->m_strName, "dialog_RareItem");
  EXPECT_FALSE(store.GetSlot(1)->m_bHasPosition);  // its position line is broken
  EXPECT_EQ(store.GetSlot(2)->m_strName, "dialog_setting");
  EXPECT_TRUE(table[8].m_bMatched);
  EXPECT_TRUE(table[3].m_bMatched);
  EXPECT_FALSE(table[0].m_bMatched);

  ASSERT_TRUE(store.Save());
  const std::string saved = Read(names);
  EXPECT_EQ(saved.find("dialog_Unknown"), std::string::npos);
  EXPECT_EQ(saved.find("dialog_Chat"), saved.rfind("dialog_Chat"));
  EXPECT_EQ(Read(positions).substr(0, 24), "0.250000, 0.500000, 3\r\n0");

  // What was saved reads back the same.
  RememberedDialogName again[kRememberedDialogNameCount];
  InitRememberedDialogNames(again);
  cltDlgPositionSave reloaded(again, names, positions);
  reloaded.Load();
  ASSERT_EQ(reloaded.GetCount(), 9);
  EXPECT_EQ(reloaded.GetSlot(0)->m_strName, "dialog_Chat");
  EXPECT_FLOAT_EQ(reloaded.GetSlot(0)->m_fY, 0.5f);
}
