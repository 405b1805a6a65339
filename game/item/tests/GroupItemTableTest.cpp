// The drop groups of the group item file: the record layout, short files,
// unnamed groups and a missing file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/item/cltGroupItemTable.h"
#include "game/item/tests/ItemTestData.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutName(std::vector<std::uint8_t>& bytes, int group, const std::u16string& name) {
  const std::size_t at = group * cltGroupItemTable::kRecordBytes;
  for (std::size_t i = 0; i < name.size(); ++i) {
    bytes[at + 2 * i] = static_cast<std::uint8_t>(name[i] & 0xFF);
    bytes[at + 2 * i + 1] = static_cast<std::uint8_t>(name[i] >> 8);
  }
}

void PutEntry(std::vector<std::uint8_t>& bytes, int group, int band, int entry, const cltDropQuad& e) {
  const std::size_t at = group * cltGroupItemTable::kRecordBytes + 100 +
                         band * cltGroupItemTable::kBandBytes + 4 + 16 * static_cast<std::size_t>(entry);
  PutInt32(bytes, at, e.unique);
  PutInt32(bytes, at + 4, e.chance);
  PutInt32(bytes, at + 8, e.maximum);
  PutInt32(bytes, at + 12, e.minimum);
}

void PutLevel(std::vector<std::uint8_t>& bytes, int group, int band, std::int32_t level) {
  PutInt32(bytes, group * cltGroupItemTable::kRecordBytes + 100 + band * cltGroupItemTable::kBandBytes,
           level);
}

// Group 0 "Goblins" with two bands, group 2 unnamed but filled, group 44
// "Dragons" with its last entry used.
std::vector<std::uint8_t> SampleFile() {
  std::vector<std::uint8_t> bytes(cltGroupItemTable::kFileBytes, 0);
  PutName(bytes, 0, u"Goblins");
  PutLevel(bytes, 0, 0, 5);
  PutEntry(bytes, 0, 0, 0, {101, 2500, 3, 1});
  PutEntry(bytes, 0, 0, 1, {102, 100, 1, 1});
  PutLevel(bytes, 0, 14, 90);
  PutEntry(bytes, 0, 14, 9, {-4, 7, 0, -2});  // unused
  PutLevel(bytes, 2, 0, 10);
  PutEntry(bytes, 2, 0, 0, {201, 10000, 1, 1});
  PutName(bytes, 44, u"Dragons");
  PutLevel(bytes, 44, 3, 60);
  PutEntry(bytes, 44, 3, 9, {2147483647, -1, 99, 50});
  return bytes;
}

class GroupItemTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    root_ = itemtest::TempFolder("groups");
    platform::ClearMessageBoxLog();
  }
  void TearDown() override {
    platform::ClearMessageBoxLog();
    std::filesystem::remove_all(root_);
  }
  std::string root_;
};

TEST_F(GroupItemTableTest, TheLoaderListReadsTheGroupFile) {
  itemtest::WriteFile(root_ + "/Item/GroupItemInfo.dat", SampleFile());
  ItemDataServices services;
  services.root = root_;
  cltItemManager manager(services);
  EXPECT_EQ(manager.GetGroupItemInfo(0), nullptr);  // filled by the table loading
  manager.LoadItemTables();

  const cltItemGroup* goblins = manager.GetGroupItemInfo(0);
  ASSERT_NE(goblins, nullptr);
  EXPECT_EQ(std::u16string(goblins->GetName()), u"Goblins");
  EXPECT_EQ(goblins->GetBracket(0)->minLevel, 5);
  const cltDropQuad& first = goblins->GetBracket(0)->items[0];
  EXPECT_EQ(first.unique, 101);
  EXPECT_EQ(first.chance, 2500);
  EXPECT_EQ(first.maximum, 3);
  EXPECT_EQ(first.minimum, 1);
  EXPECT_EQ(goblins->GetBracket(0)->items[1].unique, 102);
  EXPECT_EQ(goblins->GetBracket(0)->items[2].unique, 0);
  EXPECT_EQ(goblins->GetBracket(1)->minLevel, 0);
  EXPECT_EQ(goblins->GetBracket(14)->minLevel, 90);
  EXPECT_EQ(goblins->GetBracket(14)->items[9].unique, 0);
  EXPECT_EQ(goblins->GetBracket(14)->items[9].minimum, 0);

  const cltItemGroup* dragons = manager.GetGroupItemInfo(44);
  ASSERT_NE(dragons, nullptr);
  EXPECT_EQ(std::u16string(dragons->GetName()), u"Dragons");
  EXPECT_EQ(dragons->GetBracket(3)->minLevel, 60);
  EXPECT_EQ(dragons->GetBracket(3)->items[9].unique, 0);  // no catalogue unique
  EXPECT_EQ(dragons->GetBracket(3)->items[9].chance, 0);

  // An unnamed group is never handed out, whatever its bands hold.
  EXPECT_EQ(manager.GetGroupItemInfo(2), nullptr);
  for (int index : {-1, 1, 43, 45, 1000}) EXPECT_EQ(manager.GetGroupItemInfo(index), nullptr) << index;
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST_F(GroupItemTableTest, AMissingFileIsReportedAndLeavesNoGroups) {
  ItemDataServices services;
  services.root = root_;
  cltItemManager manager(services);
  manager.LoadItemTables();
  const auto log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].caption, u"aodlgs");
  EXPECT_EQ(log[0].text, u"Adasl:" + platform::Utf8ToUtf16(manager.DataPath(cltGroupItemTable::kFileName)));
  for (int index = 0; index < cltGroupItemTable::kGroups; ++index)
    EXPECT_EQ(manager.GetGroupItemInfo(index), nullptr) << index;
}

TEST(GroupItemTable, AShortFileFillsOnlyItsWholeRecords) {
  std::vector<std::uint8_t> bytes = SampleFile();
  PutName(bytes, 1, u"Wolves");
  PutName(bytes, 3, u"Bats");
  cltGroupItemTable table;
  // Three records and a piece of the fourth: the fourth stays unnamed.
  EXPECT_EQ(table.ReadMemory(bytes.data(), 3 * cltGroupItemTable::kRecordBytes + 200), 3);
  ASSERT_NE(table.GetGroup(1), nullptr);
  EXPECT_EQ(std::u16string(table.GetGroup(1)->GetName()), u"Wolves");
  EXPECT_EQ(table.GetGroup(3), nullptr);
  EXPECT_EQ(table.ReadMemory(bytes.data(), 100), 0);
  // A longer file fills the 45 records and leaves the rest.
  bytes.resize(cltGroupItemTable::kFileBytes + 5000, 0x41);
  EXPECT_EQ(table.ReadMemory(bytes.data(), bytes.size()), cltGroupItemTable::kGroups);
  ASSERT_NE(table.GetGroup(44), nullptr);
}

TEST(GroupItemTable, EntriesTheDropListsCannotUseAreUnused) {
  const struct {
    cltDropQuad entry;
    bool kept;
  } cases[] = {{{1, 100, 1, 1}, true},    {{29999, 0, 5, 2}, true},  {{30000, 100, 1, 1}, false},
               {{0, 100, 1, 1}, false},   {{-7, 100, 1, 1}, false},  {{500, 100, 0, 1}, false},
               {{500, 100, 3, 0}, false}, {{500, -5, 2, -1}, false}, {{2147483647, 1, 1, 1}, false}};
  std::vector<std::uint8_t> bytes(cltGroupItemTable::kRecordBytes, 0);
  PutName(bytes, 0, u"Mixed");
  for (int band = 0; band < 9; ++band) {
    PutLevel(bytes, 0, band, band + 1);
    PutEntry(bytes, 0, band, 4, cases[band].entry);
  }
  cltGroupItemTable table;
  ASSERT_EQ(table.ReadMemory(bytes.data(), bytes.size()), 1);
  const cltItemGroup* group = table.GetGroup(0);
  ASSERT_NE(group, nullptr);
  for (int band = 0; band < 9; ++band) {
    SCOPED_TRACE(band);
    const cltDropQuad& got = group->GetBracket(band)->items[4];
    const cltDropQuad want = cases[band].kept ? cases[band].entry : cltDropQuad{};
    EXPECT_EQ(got.unique, want.unique);
    EXPECT_EQ(got.chance, want.chance);
    EXPECT_EQ(got.maximum, want.maximum);
    EXPECT_EQ(got.minimum, want.minimum);
    EXPECT_EQ(group->GetBracket(band)->minLevel, band + 1);
  }
}

TEST(GroupItemTable, ALongNameIsCutToTheGroupsNameRoom) {
  std::vector<std::uint8_t> bytes(cltGroupItemTable::kRecordBytes, 0);
  PutName(bytes, 0, std::u16string(cltGroupItemTable::kNameUnits, u'N'));
  PutLevel(bytes, 0, 0, 0x4E004E);  // the band right after the name is not part of it
  cltGroupItemTable table;
  ASSERT_EQ(table.ReadMemory(bytes.data(), bytes.size()), 1);
  ASSERT_NE(table.GetGroup(0), nullptr);
  EXPECT_EQ(std::u16string(table.GetGroup(0)->GetName()), std::u16string(cltItemGroup::kNameSize - 1, u'N'));
  EXPECT_EQ(table.GetGroup(0)->GetBracket(0)->minLevel, 0x4E004E);
}

}  // namespace
