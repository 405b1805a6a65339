// Who may use an item: the requirement check as a table of cases, the
// required-item search and the requirement text.
#include <gtest/gtest.h>

#include <functional>

#include "game/item/tests/ItemTestData.h"

namespace {

using itemtest::AddItem;

constexpr int kHumanKind = 1;  // job type 1, group 0
constexpr int kBombKind = 2;   // job type 4
constexpr int kGroupKind = 3;  // group value 1, attribute bit 41

class ItemRequirements : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    ItemDataServices services;
    services.getJobTypeText = [](int job) -> const char16_t* { return job == 2 ? u"Ranged" : nullptr; };
    manager = itemtest::MakeManager(services);
    person.kinds[kHumanKind] = {1, 0, 0, {}};
    person.kinds[kBombKind] = {4, 0, 0, {}};
    person.kinds[kGroupKind] = {3, 1, 1ull << 41, {27}};
    person.sols[0].kind = kHumanKind;
    person.sols[0].level = 20;
    AddItem(*manager, 50, 1);
  }
  std::unique_ptr<cltItemManager> manager;
  itemtest::FakePerson person;
};

TEST_F(ItemRequirements, FirstFailedRequirementIsReported) {
  struct Case {
    const char* what;
    std::function<void(cltItemRequirement&, itemtest::FakePerson&)> setup;
    int itemType;
    int reason;  // 0 = passes
  };
  const Case cases[] = {
      {"no requirement", [](auto&, auto&) {}, 1, 0},
      {"lower bound first",
       [](auto& b, auto&) {
         b.minLevel = 30;
         b.maxLevel = 10;
       },
       1, 11},
      {"level at the bounds",
       [](auto& b, auto&) {
         b.minLevel = 20;
         b.maxLevel = 20;
       },
       1, 0},
      {"level above", [](auto& b, auto&) { b.maxLevel = 19; }, 1, 13},
      {"stat points",
       [](auto& b, auto& p) {
         b.maxStatPoints = 40;
         p.sols[0].statSum = 40;
       },
       1, 38},
      {"stat points below",
       [](auto& b, auto& p) {
         b.maxStatPoints = 40;
         p.sols[0].statSum = 39;
       },
       1, 0},
      {"counter over 29",
       [](auto& b, auto& p) {
         b.maxRank = 50;
         p.sols[0].counter = 30;
       },
       1, 39},
      {"counter 29",
       [](auto& b, auto& p) {
         b.maxRank = 50;
         p.sols[0].counter = 29;
       },
       1, 0},
      {"negative counter",
       [](auto& b, auto& p) {
         b.maxRank = 1;
         p.sols[0].counter = 0xFF;
       },
       1, 0},
      {"job mismatch", [](auto& b, auto&) { b.jobTypeRule = 3; }, 1, 93},
      {"job match", [](auto& b, auto&) { b.jobTypeRule = 1; }, 1, 0},
      {"bomb rule for others", [](auto& b, auto&) { b.jobTypeRule = 4; }, 1, 93},
      {"bomb rule for bombs",
       [](auto& b, auto& p) {
         b.jobTypeRule = 4;
         p.sols[0].kind = kBombKind;
       },
       1, 0},
      {"bomb with range weapon",
       [](auto& b, auto& p) {
         b.jobTypeRule = 2;
         p.sols[0].kind = kBombKind;
       },
       1, 0},
      {"bomb with melee weapon",
       [](auto& b, auto& p) {
         b.jobTypeRule = 1;
         p.sols[0].kind = kBombKind;
       },
       1, 93},
      {"bomb with range earring",
       [](auto& b, auto& p) {
         b.jobTypeRule = 2;
         p.sols[0].kind = kBombKind;
       },
       65, 93},
      {"bomb with range bracelet",
       [](auto& b, auto& p) {
         b.jobTypeRule = 2;
         p.sols[0].kind = kBombKind;
       },
       66, 93},
      {"group A refused",
       [](auto& b, auto& p) {
         b.allowGroupA = 0;
         p.sols[0].kind = kGroupKind;
       },
       1, 85},
      {"group B refused", [](auto& b, auto&) { b.allowGroupB = 0; }, 1, 84},
      {"both groups refused",
       [](auto& b, auto&) {
         b.allowGroupA = 0;
         b.allowGroupB = 0;
       },
       1, 84},
      {"item type refused", [](auto&, auto& p) { p.sols[0].kind = kGroupKind; }, 27, 91},
      {"service needed", [](auto& b, auto&) { b.requirementFlags = 1; }, 1, 96},
      {"service present",
       [](auto& b, auto& p) {
         b.requirementFlags = 1;
         p.serviceValue = 3;
       },
       1, 0},
      {"attribute needed", [](auto& b, auto&) { b.requirementFlags = 2; }, 1, 97},
      {"attribute refused",
       [](auto& b, auto& p) {
         b.requirementFlags = 4;
         p.sols[0].kind = kGroupKind;
       },
       1, 98},
      {"text-only flag", [](auto& b, auto&) { b.requirementFlags = 8; }, 1, 0},
      {"skill missing",
       [](auto& b, auto&) {
         b.reqSkill = 7;
         b.reqSkillLevel = 1;
       },
       1, 99},
      {"skill too low",
       [](auto& b, auto& p) {
         b.reqSkill = 7;
         b.reqSkillLevel = 3;
         p.sols[0].skills[7] = 2;
       },
       1, 99},
      {"skill enough",
       [](auto& b, auto& p) {
         b.reqSkill = 7;
         b.reqSkillLevel = 3;
         p.sols[0].skills[7] = 3;
       },
       1, 0},
      {"item missing",
       [](auto& b, auto&) {
         b.reqItemUnique = 50;
         b.reqItemCount = 1;
       },
       1, 100},
      {"item split in stacks",
       [](auto& b, auto& p) {
         b.reqItemUnique = 50;
         b.reqItemCount = 5;
         p.sols[0].items[15].Init(50);
         p.sols[0].items[15].count = 3;
         p.sols[0].items[16].Init(50);
         p.sols[0].items[16].count = 3;
       },
       1, 101},
      {"item held by another mercenary",
       [](auto& b, auto& p) {
         b.reqItemUnique = 50;
         b.reqItemCount = 5;
         p.sols[2].kind = kHumanKind;
         p.sols[2].items[18].Init(50);
         p.sols[2].items[18].count = 5;
       },
       1, 0},
  };
  for (const Case& c : cases) {
    itemtest::FakePerson p = person;
    cltItemRequirement block;
    c.setup(block, p);
    cltItemUseReason reason;
    const bool ok = manager->CheckRequirements(block, c.itemType, p, 0, &reason);
    EXPECT_EQ(ok, c.reason == 0) << c.what;
    if (!ok) {
      EXPECT_EQ(reason.code, c.reason) << c.what;
    }
  }
}

TEST_F(ItemRequirements, RequiredItemPosition) {
  cltItemRequirement block;
  block.reqItemUnique = 50;
  block.reqItemCount = 2;
  person.sols[3].kind = kHumanKind;
  person.sols[3].unique = 0x1122334455667788ull;
  person.sols[3].items[22].Init(50);
  person.sols[3].items[22].count = 2;
  cltItemPosition position;
  cltItemUseReason reason;
  ASSERT_TRUE(manager->FindRequiredItem(block, person, &position, &reason));
  EXPECT_EQ(position.valid, 1);
  EXPECT_EQ(position.solSlot, 3);
  EXPECT_EQ(position.itemSlot, 22);
  EXPECT_EQ(position.solUnique, 0x1122334455667788ull);
  block.reqItemCount = 3;
  EXPECT_FALSE(manager->FindRequiredItem(block, person, &position, &reason));
  EXPECT_EQ(reason.code, 101);
  EXPECT_EQ(reason.detail[0], 50);
}

TEST_F(ItemRequirements, CanUseItemRefusesQuietly) {
  cltItemUseReason reason;
  reason.code = -7;
  EXPECT_FALSE(manager->CanUseItem(50, nullptr, 0, &reason));
  EXPECT_FALSE(manager->CanUseItem(50, &person, 9, &reason));
  EXPECT_FALSE(manager->CanUseItem(50, &person, -1, &reason));
  EXPECT_FALSE(manager->CanUseItem(51, &person, 0, &reason));
  EXPECT_FALSE(manager->CanUseItem(50, &person, 1, &reason));  // no mercenary there
  EXPECT_EQ(reason.code, -7);
  EXPECT_TRUE(manager->CanUseItem(50, &person, 0, &reason));
  manager->GetItemInfo(50)->requirement.minLevel = 21;
  EXPECT_FALSE(manager->CanUseItem(50, &person, 0, &reason));
  EXPECT_EQ(reason.code, 11);
}

TEST_F(ItemRequirements, RequirementText) {
  char16_t out[1024] = {};
  cltItemRequirement block;
  EXPECT_FALSE(manager->GetRequirementText(block, out));
  EXPECT_EQ(std::u16string(out), u"");
  block.minLevel = 10;
  block.maxLevel = 40;
  block.useHeroStats = 1;
  block.maxStatPoints = 7;
  block.jobTypeRule = 2;
  block.requirementFlags = 1;
  block.reqItemUnique = 50;
  block.reqItemCount = 1200;
  CopyWideText(manager->GetItemInfo(50)->name, u"Key");
  ASSERT_TRUE(manager->GetRequirementText(block, out));
  EXPECT_EQ(std::u16string(out),
            u"Level 10+;Hero level 40-;Stats below 35;Job: Ranged;Service;Needs Key x1,200;");
  out[0] = 0;
  block = cltItemRequirement{};
  block.reqItemUnique = 51;  // no name: nothing more, false
  EXPECT_FALSE(manager->GetRequirementText(block, out));
}

TEST_F(ItemRequirements, RequirementTextIsCut) {
  char16_t out[1024] = {};
  std::u16string start(1020, u'x');
  CopyWideText(out, 1024, start.c_str());
  cltItemRequirement block;
  block.minLevel = 10;
  ASSERT_TRUE(manager->GetRequirementText(block, out));
  EXPECT_EQ(std::u16string(out).size(), 1023u);
}

}  // namespace
