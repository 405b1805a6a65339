// The registry of the 30 text tables, loaded once for this program from a
// small installation written into a temporary folder: Korean files for most
// tables, English ones for all but the message boxes.
#include "support/TextTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/NTextManagerA.h"

namespace {

std::string g_root;

void WriteTable(const std::u16string& relative, const std::u16string& text) {
  const std::string path = g_root + "/" + platform::Utf16ToUtf8(relative);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::u16string withMark = u"\xFEFF" + text;
  platform::WriteWholeFile(path, withMark.data(), withMark.size() * 2);
}

std::u16string Text(int id) { return platform::Utf8ToUtf16(std::to_string(id)); }

TEST(TextTablesBeforeLoading, AnswerNullAndZero) {
  EXPECT_EQ(std::u16string(GetInterfaceText(1)), u"NULL");
  EXPECT_EQ(GetTBSMissionKeyCount(), 0);
  EXPECT_FALSE(LoadTextTable(8, u"anything.ntx"));  // no shared store yet
}

class TextTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    g_root = platform::TempDirectory() + "/vm_text_tables_" + std::to_string(platform::CurrentProcessId());
    std::filesystem::remove_all(g_root);
    for (int id = 0; id < kTextTableCount; ++id) {
      if (id == kTextMessageBox) continue;  // missing in both languages
      std::u16string eng = u"1001\teng " + Text(id) + u"\r\n0\tzero\r\n-5\tminus five\r\n";
      if (id == kTextCharDialog) {
        for (int key = 0; key <= 12; ++key) eng += Text(key) + u"\tline " + Text(key) + u"\r\n";
      }
      if (id == kTextNotify) eng += u"2147483647\thighest\r\n-2147483648\tlowest\r\n7\tseven\r\n";
      if (id == kTextStoryBook) eng += u"Intro\tOnce upon a time\r\n";
      if (id == kTextTBSMission) eng += u"Mission1\tHold the gate\r\n";
      WriteTable(TextTablePath(id, u"ENG"), eng);
      if (id != kTextNotify && id != kTextCharDialog) {
        WriteTable(TextTablePath(id, u"KOR"), u"1001\tkor " + Text(id) + u"\r\n");
      }
    }
    before_ = platform::CurrentDirectory();
    ASSERT_TRUE(platform::ChangeDirectory(g_root));
    NTextManagerA::InitShared(10000, 45000, 32);
    LoadTextTables(u"kor", u"eng");
    platform::ChangeDirectory(before_);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(g_root); }

  static std::string before_;
};
std::string TextTablesTest::before_;

TEST_F(TextTablesTest, RegistryHoldsThirtyTablesWithTheirNames) {
  for (int id = 0; id < kTextTableCount; ++id) {
    const TextTableEntry* entry = FindTextTable(id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, id);
    EXPECT_NE(entry->table, nullptr);
  }
  EXPECT_EQ(std::u16string(FindTextTable(9)->name), u"TextAttactType");
  EXPECT_EQ(std::u16string(FindTextTable(12)->name), u"TextToopTip");
  EXPECT_EQ(FindTextTable(30), nullptr);
  EXPECT_EQ(FindTextTable(-1), nullptr);
  EXPECT_EQ(TextTablePath(8, u"kor"), u"LANG/kor/TextMgr/Textmgr_Interface_kor.ntx");
  EXPECT_EQ(TextTablePath(0, u"ENG"), u"LANG/ENG/TextMgr/TextMgr_TextmgrGlobal_ENG.ntx");
}

TEST_F(TextTablesTest, TablesLoadForTheLanguageWithTheFallback) {
  EXPECT_EQ(std::u16string(GetTextMgrText(1001)), u"kor 3");
  EXPECT_EQ(std::u16string(GetInterfaceText(1001)), u"kor 8");
  EXPECT_EQ(std::u16string(GetNotifyText(1001)), u"eng 7");     // Korean file missing
  EXPECT_EQ(std::u16string(GetMessageBoxText(1001)), u"NULL");  // missing in both
  EXPECT_EQ(std::u16string(GetNotifyText(0)), u"zero");
  EXPECT_EQ(std::u16string(GetNotifyText(-5)), u"minus five");
  EXPECT_EQ(std::u16string(GetInterfaceText(0)), u"NULL");  // Korean table has no key 0
  EXPECT_EQ(std::u16string(GetText(1001, 14)), u"kor 14");
  EXPECT_EQ(std::u16string(GetTextByName(u"1001", 25)), u"kor 25");
  EXPECT_EQ(std::u16string(GetText(1001, 30)), u"NULL");
  EXPECT_EQ(std::u16string(GetTextByName(nullptr, 3)), u"NULL");
}

TEST_F(TextTablesTest, NumberKeysAreTheNumbersInDecimal) {
  EXPECT_EQ(std::u16string(GetNotifyText(2147483647)), u"highest");
  EXPECT_EQ(std::u16string(GetNotifyText(-2147483647 - 1)), u"lowest");
  EXPECT_EQ(std::u16string(GetNotifyText(7)), u"seven");
  EXPECT_EQ(std::u16string(GetNotifyText(70)), u"NULL");
  EXPECT_EQ(std::u16string(GetNotifyText(-7)), u"NULL");
}

TEST_F(TextTablesTest, EveryAccessorReadsItsOwnTable) {
  struct Case {
    const char16_t* (*accessor)(int);
    int id;
  };
  const Case cases[] = {
      {GetGlobalText, 0},       {GetNPCText, 1},         {GetQuestConditionText, 2}, {GetTextMgrText, 3},
      {GetMagicText, 4},        {GetLetterText, 5},      {GetItemText, 6},           {GetInterfaceText, 8},
      {GetAttackTypeText, 9},   {GetGameTipText, 10},    {GetStructureText, 11},     {GetTooltipText, 12},
      {GetGameMasterText, 15},  {GetCharInfoText, 16},   {GetItemHelperText, 17},    {GetMapText, 18},
      {GetGateText, 19},        {GetEventScnText, 20},   {GetIndSolText, 22},        {GetTBSObjectText, 26},
      {GetHousingTalkText, 28}, {GetTBSMissionText, 29},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::u16string(c.accessor(1001)), u"kor " + Text(c.id)) << c.id;
  }
  EXPECT_EQ(std::u16string(GetCharDialogText(1001)), u"eng 13");
  EXPECT_EQ(std::u16string(GetStoryBookText(u"Intro")), u"NULL");  // the Korean story book has no Intro
  EXPECT_EQ(std::u16string(GetHelpText(u"1001")), u"kor 24");
  EXPECT_EQ(std::u16string(GetTodayText(u"1001")), u"kor 27");
  EXPECT_EQ(std::u16string(GetTBSMissionTextByName(u"1001")), u"kor 29");
}

TEST_F(TextTablesTest, TagsFollowTheLoadOrder) {
  for (int i = 0; i < kTextTableCount; ++i) {
    const NTextManagerA* table = FindTextTable(kTextTableLoadOrder[i])->table;
    EXPECT_EQ(table->Tag(), static_cast<char16_t>(u'A' + i)) << kTextTableLoadOrder[i];
  }
  EXPECT_EQ(FindTextTable(3)->table->Tag(), u'A');
  EXPECT_EQ(FindTextTable(1)->table->Tag(), u'B');
  EXPECT_EQ(FindTextTable(0)->table->Tag(), u'C');
  EXPECT_EQ(std::u16string(NTextManagerA::SharedStore()->Find(u"1001A")), u"kor 3");
}

TEST_F(TextTablesTest, MissionKeyCountIsTheSharedBucketCount) { EXPECT_EQ(GetTBSMissionKeyCount(), 10000); }

TEST_F(TextTablesTest, RandomCharacterLinesUseKeysTwoToEleven) {
  std::set<std::u16string> seen;
  for (int i = 0; i < 500; ++i) seen.insert(GetRandomCharDialogText());
  std::set<std::u16string> allowed;
  for (int key = 2; key <= 11; ++key) allowed.insert(u"line " + Text(key));
  for (const auto& line : seen) EXPECT_TRUE(allowed.count(line)) << platform::Utf16ToUtf8(line);
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(TextTablesTest, TablesAreLoadedOnlyOnce) {
  EXPECT_FALSE(LoadTextTable(3, u"LANG/ENG/TextMgr/TextMgr_TextMgr_ENG.ntx"));
  EXPECT_FALSE(LoadTextTable(30, u"x.ntx"));
  EXPECT_EQ(std::u16string(GetTextMgrText(1001)), u"kor 3");
}

}  // namespace
