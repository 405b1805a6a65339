// One item record: the materials text, the craft check and the period text.
#include <gtest/gtest.h>

#include "game/item/tests/ItemTestData.h"

namespace {

using itemtest::AddItem;

class ItemInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    manager = itemtest::MakeManager();
    for (int unique = 100; unique <= 120; ++unique) AddItem(*manager, unique, 29);
    recipe = AddItem(*manager, 200, 1);
  }
  std::vector<std::pair<int, int>> Parse(const char16_t* text) {
    recipe->SetMaterialsText(text);
    for (auto& m : recipe->materials) m = cltItemMaterial{};
    recipe->ParseMaterialText(*manager);
    std::vector<std::pair<int, int>> out;
    for (const auto& m : recipe->materials) {
      if (m.unique != 0) out.emplace_back(m.unique, m.count);
    }
    return out;
  }
  std::unique_ptr<cltItemManager> manager;
  cltItemInfo* recipe = nullptr;
};

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(ItemInfoTest, MaterialTexts) {
  struct Case {
    const char16_t* text;
    Pairs expected;
  };
  const Case cases[] = {
      {u"100(3)+101(2)", {{100, 3}, {101, 2}}},
      {u" 100 ( 3 ) + 101 (2) ", {{100, 3}, {101, 2}}},
      {u"100(3)101(2)", {{100, 3}}},  // only "+" starts a new unique
      {u"100(3)+101(2)+", {{100, 3}, {101, 2}}},
      {u"100(0)+101(10000)+102(9999)", {{102, 9999}}},
      {u"NULL(1)+100(3)", {}},
      {u"100(3)+NULL(1)+101(2)", {{100, 3}}},
      {u"999(3)+100(1)", {{100, 1}}},  // unknown unique dropped
      {u"100(3", {}},                  // an unclosed term counts for nothing
      {u"abc(3)+101(xyz)", {}},
      {u"100(99999999999999999999)", {}},
      {u"", {}},
      // What a term leaves behind carries over to the next one.
      {u"100(3)7+101(2)", {{100, 3}, {101, 72}}},  // the count goes on after ")"
      {u"10+1(2)", {{101, 2}}},                    // "+" does not clear the unique
      {u"100(3)+101(2)3)", {{100, 3}, {101, 2}, {101, 3}}},
      {u"100(3)+)", {{100, 3}}},
      {u"000000100(3)", {{100, 3}}},
      {u"0000000100(3)", {{100, 3}}},
      {u"1000000000(1)", {}},
      {u"-100(3)", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << itemtest::U8(c.text);
  recipe->SetMaterialsText(nullptr);
  recipe->ParseMaterialText(*manager);  // no text: slots stay as they are
}

TEST_F(ItemInfoTest, SixteenTermsFillFifteenSlots) {
  std::u16string text;
  for (int unique = 100; unique < 116; ++unique) {
    if (!text.empty()) text += u"+";
    text += std::u16string(u"1") + static_cast<char16_t>(u'0' + (unique - 100) / 10) +
            static_cast<char16_t>(u'0' + (unique - 100) % 10) + u"(1)";
  }
  const Pairs parsed = Parse(text.c_str());
  ASSERT_EQ(parsed.size(), 15u);
  EXPECT_EQ(parsed.back().first, 114);
}

TEST_F(ItemInfoTest, MaterialsTextIsCutAt511) {
  const std::u16string text(600, u'1');
  recipe->SetMaterialsText(text.c_str());
  EXPECT_EQ(std::u16string(recipe->GetMaterialsText()).size(), 511u);
}

TEST_F(ItemInfoTest, CraftCheck) {
  recipe->materials[0] = {100, 3};
  recipe->materials[1] = {101, 2};
  recipe->craftUnit = 2;
  recipe->craft.craftSkill = 4;
  recipe->craft.craftSkillLevel = 5;
  const auto make = [](int unique, int count) {
    cltItem item;
    item.Init(unique);
    item.count = static_cast<std::int16_t>(count);
    return item;
  };
  struct Case {
    std::vector<cltItem> items;
    bool ok;
    int maximum, reason, detail;
  };
  const Case cases[] = {
      {{make(100, 10), make(101, 5)}, true, 4, 0, 0},
      {{make(100, 2), make(100, 2), make(101, 5)}, false, 0, 1, 100},  // stacks are not added
      {{make(100, 6), make(100, 2), make(101, 2)}, true, 2, 0, 0},
      {{make(100, 2), make(100, 6), make(101, 2)}, false, 0, 1, 100},
      {{make(100, 10)}, false, 0, 1, 101},
  };
  for (const Case& c : cases) {
    int maximum = 0, reason = 0, detail = 0;
    EXPECT_EQ(recipe->CanCraft(nullptr, static_cast<int>(c.items.size()), c.items.data(), &maximum, &reason,
                               &detail),
              c.ok);
    if (c.ok) {
      EXPECT_EQ(maximum, c.maximum);
    }
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(detail, c.detail);
  }
  std::uint8_t skills[16 * 50] = {};
  skills[16 * 4] = 4;
  const cltItem enough[] = {make(100, 10), make(101, 5)};
  int maximum = 0, reason = 0, detail = 0;
  EXPECT_FALSE(recipe->CanCraft(skills, 2, enough, &maximum, &reason, &detail));
  EXPECT_EQ(reason, 3);
  EXPECT_EQ(detail, 4);
  skills[16 * 4] = 5;
  EXPECT_TRUE(recipe->CanCraft(skills, 2, enough, &maximum, &reason, &detail));
  EXPECT_FALSE(recipe->CanCraft(skills, 0, enough, &maximum, &reason, &detail));
  cltItemInfo* empty = manager->GetItemInfo(100);
  EXPECT_FALSE(empty->CanCraft(nullptr, 2, enough, &maximum, &reason, &detail));  // no materials
}

TEST_F(ItemInfoTest, CraftList) {
  recipe->materials[0] = {100, 3};
  recipe->craftUnit = 1;
  cltItem held;
  held.Init(100);
  held.count = 9;
  int count = 0;
  std::unique_ptr<cltCraftableItem[]> list;
  ASSERT_TRUE(manager->ListCraftable(nullptr, 1, &held, &count, &list));
  ASSERT_EQ(count, 1);
  EXPECT_EQ(list[0].unique, 200);
  EXPECT_EQ(list[0].maximum, 3);
  held.count = 2;
  list.reset();
  EXPECT_FALSE(manager->ListCraftable(nullptr, 1, &held, &count, &list));
  EXPECT_EQ(list, nullptr);
}

TEST_F(ItemInfoTest, PeriodText) {
  char16_t out[32];
  recipe->periodHours = 49;
  EXPECT_FALSE(recipe->GetPeriodText(out));  // not shown
  recipe->hasPeriod = 1;
  ASSERT_TRUE(recipe->GetPeriodText(out));
  EXPECT_EQ(std::u16string(out), u"2 days\n1 hours");
  recipe->periodHours = 48;
  ASSERT_TRUE(recipe->GetPeriodText(out));
  EXPECT_EQ(std::u16string(out), u"2 days\n");
  recipe->periodHours = 0;
  EXPECT_FALSE(recipe->GetPeriodText(out));
  recipe->periodHours = -1;
  ASSERT_TRUE(recipe->GetPeriodText(out));
  EXPECT_EQ(std::u16string(out), u"Unlimited");
  recipe->periodHours = 2147483647;
  ASSERT_TRUE(recipe->GetPeriodText(out));
  EXPECT_LE(std::u16string(out).size(), 31u);
  EXPECT_FALSE(recipe->GetPeriodText(nullptr));
}

TEST_F(ItemInfoTest, FlagsAndCodes) {
  recipe->SetFlag(0x4000);
  recipe->ClearFlag(0x4);
  recipe->ClearFlag(0x8);  // not set: unchanged
  EXPECT_EQ(recipe->flags, 0x4000u);
  EXPECT_FALSE(recipe->HasFlag4000());
  recipe->craft.craftWork = 1;
  recipe->materials[0] = {100, 1};
  EXPECT_TRUE(recipe->HasFlag4000());
  recipe->SetPercent972(250);
  EXPECT_EQ(recipe->usePercent, 100);
  recipe->SetMapCode("MAP01");
  EXPECT_STREQ(recipe->GetMapCodeName(), "MAP01");
  recipe->mapCode = 9;
  EXPECT_STREQ(recipe->GetMapCodeName(), "MAP00");
  recipe->SetBaseGrade(u"LEGEND");
  EXPECT_EQ(recipe->baseGrade, 4);
  recipe->SetBaseGrade(u"Legend");
  EXPECT_EQ(recipe->baseGrade, 0);
  EXPECT_EQ(recipe->GetModelCode(), nullptr);
}

}  // namespace
