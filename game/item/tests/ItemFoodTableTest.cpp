// The food table loader: a good row, the percentage cap, the name columns
// and the rows the loader refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "game/common/GameText.h"
#include "game/item/ItemCodeTables.h"
#include "game/item/tests/ItemTestData.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

using Cells = std::map<int, std::u16string>;
constexpr int kColumns = 28;
constexpr int kFood = 27;

std::u16string Row(const Cells& cells) {
  std::u16string line;
  for (int column = 1; column <= kColumns; ++column) {
    if (column > 1) line += u'\t';
    auto it = cells.find(column);
    if (it != cells.end()) line += it->second;
  }
  return line;
}

Cells GoodCells(int unique) {
  return {{1, platform::Utf8ToUtf16(std::to_string(unique))},
          {2, u"note"},
          {3, u"2"},
          {4, u"FOOD_01"},
          {5, u"4"},
          {6, u"9"},
          {7, u"RARE"},
          {8, u"1"},
          {9, u"-1"},
          {10, u"USE_BONUSPOINT"},
          {11, u"PRODUCTKIT_BASIC"},
          {12, u"fx_glow"},
          {13, u"60"},
          {14, u"3"},
          {15, u"TRUE"},
          {16, u"1"},
          {17, u"1"},
          {18, u"12"},
          {19, u"7"},
          {20, u"150"},
          {21, u"30"},
          {22, u"1"},
          {23, u"5"},
          {24, u"10"},
          {25, u"101(3)"},
          {26, u"unused"},
          {27, u"77"},
          {28, u"489"}};
}

class ItemFoodTable : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    ItemDataServices services;
    services.findEffectKind = [](const char16_t* name) {
      return name != nullptr && WideEqualsNoCase(name, u"FX_GLOW") ? 12 : -1;
    };
    manager = itemtest::MakeManager(services);
    folder_ = itemtest::TempFolder("food");
    platform::ClearMessageBoxLog();
  }
  void TearDown() override {
    platform::ClearMessageBoxLog();
    std::filesystem::remove_all(folder_);
  }
  void Load(const std::vector<std::u16string>& rows) {
    std::vector<std::u16string> lines = {u"<DATA>", u"heading"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back(u"<END>");
    const std::string path = folder_ + "/ItemTypeFood.ndt";
    itemtest::WriteFile(path, itemtest::Table(lines));
    manager->LoadFoodInfo(path, kFood);
  }

  std::unique_ptr<cltItemManager> manager;
  std::string folder_;
};

TEST_F(ItemFoodTable, GoodRow) {
  Load({Row(GoodCells(300))});
  ASSERT_EQ(manager->GetItemCount(), 1);
  const cltItemInfo* info = manager->GetItemInfo(300);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->typeIndex, kFood);
  EXPECT_EQ(std::u16string(info->name), u"Potion");
  EXPECT_EQ(std::u16string(info->modelCode), u"FOOD_01");
  EXPECT_EQ(info->iconSet, 4);
  EXPECT_EQ(info->iconIndex, 9);
  EXPECT_EQ(info->baseGrade, 3);
  EXPECT_EQ(info->categoryCode, 4);
  EXPECT_EQ(info->flags, 0x1u | 0x2u | 0x4000u | 0x8u | 0x4u | 0x10u);
  EXPECT_EQ(info->useCode, UseCodeFromName(u"USE_BONUSPOINT"));
  EXPECT_NE(info->useCode, 0);
  EXPECT_EQ(info->useSubCode, UseSubCodeFromName(u"PRODUCTKIT_BASIC"));
  EXPECT_NE(info->useSubCode, 0);
  EXPECT_EQ(info->effectIndex, 12);
  EXPECT_EQ(info->usePercent, 60);
  EXPECT_EQ(info->requirement.requirementFlags, 0x1u);
  EXPECT_EQ(info->requirement.minLevel, 0);
  EXPECT_EQ(info->requirement.allowGroupA, 1);
  EXPECT_EQ(info->requirement.allowGroupB, 1);
  EXPECT_EQ(info->craft.craftWork, 12u);
  EXPECT_EQ(info->craft.craftSkill, 18);
  EXPECT_EQ(info->craft.craftSkillLevel, 7);
  EXPECT_EQ(info->craft.craftValue2, 0u);
  EXPECT_EQ(info->foodValue1, 150);
  EXPECT_EQ(info->foodValue2, 30);
  EXPECT_EQ(info->foodFlag1, 1);
  EXPECT_EQ(info->foodFlag2, 1);
  EXPECT_EQ(info->craftUnit, 10);
  EXPECT_EQ(std::u16string(info->GetMaterialsText()), u"101(3)");
  EXPECT_EQ(info->miscValue1, 77);
  EXPECT_EQ(info->helpTextKey, 489);
  EXPECT_EQ(info->periodHours, 0);
  EXPECT_EQ(info->tradeGroup, 0);
  EXPECT_EQ(info->defaultItem.maxDurability, 0);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_TRUE(itemtest::ErrorLog(*manager).empty());
}

TEST_F(ItemFoodTable, CellConversions) {
  struct Case {
    int unique;
    Cells changes;
    std::function<void(const cltItemInfo&)> check;
  };
  const Case cases[] = {
      {310, {{13, u"250"}}, [](const cltItemInfo& i) { EXPECT_EQ(i.usePercent, 100); }},
      {311, {{13, u"-5"}}, [](const cltItemInfo& i) { EXPECT_EQ(i.usePercent, -5); }},
      {312, {{15, u"true"}}, [](const cltItemInfo& i) { EXPECT_EQ(i.requirement.requirementFlags, 0u); }},
      {313, {{15, u"TRUE "}}, [](const cltItemInfo& i) { EXPECT_EQ(i.requirement.requirementFlags, 0u); }},
      {314,
       {{22, u"-1"}, {23, u"0"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.foodFlag1, 0);
         EXPECT_EQ(i.foodFlag2, 0);
       }},
      {315,
       {{10, u"USE_NOSUCH"}, {11, u"NULL"}, {12, u"NULL"}},
       [](const cltItemInfo& i) {
         EXPECT_EQ(i.useCode, 0);
         EXPECT_EQ(i.useSubCode, 0);
         EXPECT_EQ(i.effectIndex, -1);
       }},
      {316,
       {{8, u"0"}, {9, u"0"}, {14, u"0"}, {16, u"0"}, {17, u"0"}},
       [](const cltItemInfo& i) { EXPECT_EQ(i.flags, 0u); }},
      {317, {{7, u"Rare"}}, [](const cltItemInfo& i) { EXPECT_EQ(i.baseGrade, 0); }},
  };
  std::vector<std::u16string> rows;
  for (const Case& c : cases) {
    Cells cells = GoodCells(c.unique);
    for (const auto& [column, text] : c.changes) cells[column] = text;
    rows.push_back(Row(cells));
  }
  Load(rows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unique);
    const cltItemInfo* info = manager->GetItemInfo(c.unique);
    ASSERT_NE(info, nullptr);
    c.check(*info);
  }
}

TEST_F(ItemFoodTable, RowErrorsAreReportedAndSkipped) {
  struct Error {
    int column;
    const char16_t* cell;
    const char16_t* report;  // null: the frame's unique report
  };
  const Error errors[] = {{1, u"0", nullptr},
                          {1, u"30000", nullptr},
                          {19, u"-1", u"craft level -1 is outside 0..32767"},
                          {19, u"65536", u"craft level 65536 is outside 0..32767"}};
  for (const Error& e : errors) {
    SCOPED_TRACE(platform::Utf16ToUtf8(e.cell));
    manager = itemtest::MakeManager();
    platform::ClearMessageBoxLog();
    Cells bad = GoodCells(320);
    bad[e.column] = e.cell;
    Load({Row(bad), Row(GoodCells(321))});
    EXPECT_EQ(manager->GetItemCount(), 1);
    EXPECT_EQ(manager->GetItemInfo(320), nullptr);
    EXPECT_NE(manager->GetItemInfo(321), nullptr);
    const auto reports = itemtest::ErrorLog(*manager);
    ASSERT_EQ(reports.size(), 1u);
    const std::u16string expected = e.report != nullptr ? u": item 320: " + std::u16string(e.report)
                                                        : u"item unique " + std::u16string(e.cell);
    EXPECT_NE(reports[0].find(expected), std::u16string::npos) << platform::Utf16ToUtf8(reports[0]);
  }
}

}  // namespace
