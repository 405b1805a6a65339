// The catalogue: registration, the index tables, lookups and the link table.
#include <gtest/gtest.h>

#include "game/item/tests/ItemTestData.h"

namespace {

using itemtest::AddItem;
using itemtest::MakeManager;

int Register(cltItemManager& m, int unique, int variant, int hasVariants, const char16_t* name, int type = 60,
             const char16_t* materials = nullptr) {
  cltItem item;
  item.Init(unique);
  item.variant = static_cast<std::int16_t>(variant);
  return m.AddItemInfo(3, 4, name, type, cltItemCraftBlock{}, cltItemRequirement{}, u"MDL", materials, 1, 0,
                       item, 0, 0, hasVariants, 0);
}

class ItemManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    manager = MakeManager();
  }
  std::unique_ptr<cltItemManager> manager;
};

TEST_F(ItemManagerTest, OutOfRangeUniquesHaveNoIndexForAnyVariant) {
  AddItem(*manager, 100, 1);
  for (int variant = -1; variant <= 20; ++variant) {
    EXPECT_EQ(manager->GetItemIndex(0, variant), 0) << variant;
    EXPECT_EQ(manager->GetItemIndex(30000, variant), 0) << variant;
  }
  EXPECT_EQ(manager->GetItemName(0), nullptr);
  EXPECT_EQ(manager->GetItemName(-3), nullptr);
  EXPECT_EQ(manager->GetItemInfo(30000), nullptr);
}

TEST_F(ItemManagerTest, UniqueWithoutVariantsAnswersEveryVariantWithItsRecord) {
  const int index = Register(*manager, 500, 0, 0, u"Chair");
  ASSERT_GT(index, 0);
  EXPECT_EQ(manager->GetItemIndex(500, 7), index);
  EXPECT_EQ(manager->GetItemInfo(500, 7), manager->GetItemInfo(500, 0));
}

TEST_F(ItemManagerTest, VariantsHaveTheirOwnRecordsAndTheUniqueNamesTheLast) {
  const int one = Register(*manager, 600, 1, 1, u"Red bed");
  const int two = Register(*manager, 600, 2, 1, u"Blue bed");
  ASSERT_GT(one, 0);
  ASSERT_GT(two, 0);
  EXPECT_NE(one, two);
  EXPECT_EQ(std::u16string(manager->GetItemName(600, 1)), u"Red bed");
  EXPECT_EQ(std::u16string(manager->GetItemName(600, 2)), u"Blue bed");
  EXPECT_EQ(std::u16string(manager->GetItemName(600, 0)), u"Blue bed");
  EXPECT_EQ(manager->GetItemIndex(600, 3), 0);  // a variant never registered
  // A variant outside 0..19 from a stored or received piece names no record,
  // with or without variants.
  ASSERT_GT(Register(*manager, 700, 0, 0, u"Chair"), 0);
  for (int variant : {-1, 20, 32767}) {
    EXPECT_EQ(manager->GetItemIndex(600, variant), 0) << variant;
    EXPECT_EQ(manager->GetItemIndex(700, variant), 0) << variant;
  }
  EXPECT_EQ(manager->GetItemCount(), 3);
}

TEST_F(ItemManagerTest, RegisteringTheSameItemAgainRefillsItsRecord) {
  const int first = Register(*manager, 700, 0, 0, u"First", 1, u"100(2)");
  cltItemInfo* info = manager->GetItemInfoByIndex(first);
  info->SetFlag(0x400);
  info->useCode = 17;
  const int second = Register(*manager, 700, 0, 0, u"Second", 27);
  EXPECT_EQ(second, first);
  EXPECT_EQ(manager->GetItemCount(), 1);
  info = manager->GetItemInfoByIndex(second);
  EXPECT_EQ(std::u16string(info->name), u"Second");
  EXPECT_EQ(info->typeIndex, 27);
  EXPECT_EQ(info->flags, 4u);  // nothing of the first filling is left
  EXPECT_EQ(info->useCode, 0);
  EXPECT_EQ(info->GetMaterialsText(), nullptr);
}

TEST_F(ItemManagerTest, RecordDefaultsAndTextCuts) {
  const std::u16string longName(80, u'n');
  const int index = Register(*manager, 800, 0, 0, nullptr);
  const cltItemInfo* info = manager->GetItemInfoByIndex(index);
  EXPECT_EQ(std::u16string(info->name), u"NONAMEITEM");
  EXPECT_EQ(info->effectIndex, -1);
  EXPECT_EQ(info->linkSlot, -1);
  EXPECT_EQ(info->useValue1, 100);
  EXPECT_EQ(info->emotionValue1, -1);
  EXPECT_EQ(info->equippable, 1);
  EXPECT_EQ(info->scrollFlag2, 1);
  EXPECT_EQ(info->requirement.allowGroupA, 1);
  Register(*manager, 801, 0, 0, longName.c_str());
  EXPECT_EQ(std::u16string(manager->GetItemName(801)).size(), 63u);
}

TEST_F(ItemManagerTest, SubtypeTexts) {
  cltItem item;
  item.Init(900);
  manager->AddItemInfo(0, 0, u"Bed", 60, {}, {}, u"", nullptr, 1, 0, item, 0, 0, 0, 1);
  item.Init(901);
  manager->AddItemInfo(0, 0, u"Odd", 60, {}, {}, u"", nullptr, 1, 0, item, 0, 0, 0, 30);
  item.Init(902);
  manager->AddItemInfo(0, 0, u"Plain", 60, {}, {}, u"", nullptr, 1, 0, item, 0, 0, 0, 0);
  EXPECT_EQ(std::u16string(manager->GetItemInfo(900)->subtypeName), u"Bed");
  EXPECT_EQ(std::u16string(manager->GetItemInfo(901)->subtypeName), u"NOITEMSUBTYPENAME");
  EXPECT_EQ(std::u16string(manager->GetItemInfo(902)->subtypeName), u"");
}

TEST_F(ItemManagerTest, ItemsThatCannotBeIndexedAreRefused) {
  EXPECT_EQ(Register(*manager, 0, 0, 0, u"Zero"), -1);
  EXPECT_EQ(Register(*manager, 30000, 0, 0, u"Big"), -1);
  EXPECT_EQ(Register(*manager, 5, 20, 1, u"Variant 20"), -1);
  EXPECT_EQ(Register(*manager, 5, -1, 1, u"Variant -1"), -1);
  EXPECT_EQ(manager->GetItemCount(), 0);
}

TEST_F(ItemManagerTest, TheCatalogueHolds5499Records) {
  for (int unique = 1; unique <= 5499; ++unique) ASSERT_EQ(Register(*manager, unique, 0, 0, u"x"), unique);
  EXPECT_EQ(Register(*manager, 5500, 0, 0, u"one too many"), -1);
  EXPECT_EQ(manager->GetItemIndex(5500, 0), 0);
  EXPECT_EQ(Register(*manager, 42, 0, 0, u"refill"), 42);  // a known item still refills
  EXPECT_EQ(manager->GetItemCount(), 5499);
}

TEST_F(ItemManagerTest, FindByName) {
  Register(*manager, 10, 0, 0, u"Lamp");
  Register(*manager, 11, 0, 0, u"null");
  Register(*manager, 12, 3, 1, u"Lamp");
  EXPECT_EQ(manager->FindUniqueByName(u"Lamp"), 10);
  EXPECT_EQ(manager->FindUniqueByName(u"Lamp", 3), 12);
  EXPECT_EQ(manager->FindUniqueByName(u"lamp"), 0);
  EXPECT_EQ(manager->FindUniqueByName(u"null"), 0);
  EXPECT_EQ(manager->FindUniqueByName(nullptr), 0);
}

TEST_F(ItemManagerTest, TypeLookups) {
  AddItem(*manager, 20, 1);
  AddItem(*manager, 21, 55);
  AddItem(*manager, 22, 9);
  EXPECT_EQ(manager->GetTypeIndex(20), 1);
  EXPECT_EQ(std::u16string(manager->GetTypeName(20)), u"Sword");
  EXPECT_EQ(manager->GetTypeValue(20), 1);
  EXPECT_EQ(manager->GetTypeValue(12345), 7);
  EXPECT_EQ(manager->GetTypeFlags(12345), 0u);
  EXPECT_EQ(manager->FindTypeByCode(u"SWORD"), 1);
  EXPECT_EQ(manager->FindTypeByCode(u"sword"), -1);
  EXPECT_EQ(manager->FindTypeByName(u"Helmet"), 9);
  EXPECT_EQ(manager->FindTypeByName(nullptr), -1);
  EXPECT_TRUE(manager->TypeHasFlag(20, 0x10));
  EXPECT_TRUE(manager->TypeHasFlag(20 + 65536, 0x10));  // cut to 16 bits
  EXPECT_TRUE(manager->TypeCodeHasFlag(u"HELMET", 0x200));
  EXPECT_FALSE(manager->IsCountableItem(20));
  EXPECT_TRUE(manager->IsCountableItem(21));
  EXPECT_FALSE(manager->IsCountableNonQuest(21));
  EXPECT_FALSE(manager->IsCountableItem(30000));
  EXPECT_EQ(manager->GetTypeOfBaseEntry(22), 9);
  EXPECT_EQ(manager->GetTypeOfBaseEntry(0), -1);
  EXPECT_EQ(manager->GetTypeOfBaseEntry(23), -1);
}

TEST_F(ItemManagerTest, AddTypeInfoRefusesTakenAndOutOfRangeSlots) {
  EXPECT_EQ(manager->AddTypeInfo(128, 0, 0, u"X", 1), 0);
  EXPECT_EQ(manager->AddTypeInfo(-1, 0, 0, u"X", 1), 0);
  EXPECT_EQ(manager->AddTypeInfo(1, 0xFF, 9, u"OTHER", 1), 0);
  EXPECT_EQ(manager->GetTypeInfoByIndex(1)->typeFlags, 0x0006D419u);
  EXPECT_EQ(manager->AddTypeInfo(100, 0x1, 3, u"NEW", 999999), 1);
  EXPECT_EQ(std::u16string(manager->GetTypeInfoByIndex(100)->typeName), u"NULL");
}

TEST_F(ItemManagerTest, IconPairs) {
  AddItem(*manager, 30, 1, [](cltItemInfo& i) {
    i.iconSet = 7;
    i.iconIndex = 8;
  });
  AddItem(*manager, 31, cltItemManager::kKit);
  int set = -1;
  int index = -1;
  EXPECT_FALSE(manager->GetItemValuePair(30, nullptr, &index));
  EXPECT_FALSE(manager->GetItemValuePair(99, &set, &index));
  EXPECT_TRUE(manager->GetItemValuePair(30, &set, &index));
  EXPECT_EQ(set, 7);
  EXPECT_EQ(index, 8);
  cltItem kit;
  kit.Init(31);
  set = index = -1;
  EXPECT_TRUE(manager->GetItemValuePairOfItem(kit, &set, &index));
  EXPECT_EQ(set, -1);  // untouched for a kit
}

TEST_F(ItemManagerTest, LinkTable) {
  EXPECT_EQ(manager->AddLink(1, 40, -1, 5), -1);
  AddItem(*manager, 40, 20, [](cltItemInfo& i) {
    i.flags |= 0x2;
    i.baseGrade = 3;
  });
  AddItem(*manager, 41, 20, [](cltItemInfo& i) { i.flags |= 0x2; });
  const int a = manager->AddLink(1, 41, 33, 7);
  const int b = manager->AddLink(1, 40, 4, 9);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  manager->GetItemInfo(41)->linkSlot = a;
  manager->GetItemInfo(40)->linkSlot = b;
  EXPECT_EQ(manager->GetLinkBitMask(41), 2u);  // bit 33 taken modulo 32
  EXPECT_EQ(manager->GetLinkValue(40), 9);
  EXPECT_EQ(manager->GetLinkBit(99), 0);
  EXPECT_EQ(manager->FindLinkByBits(1, 0x12, false), manager->GetLinkOfItem(41));
  EXPECT_EQ(manager->FindLinkByBits(1, 0x12, true), manager->GetLinkOfItem(40));
  EXPECT_EQ(manager->FindLinkByBits(2, 0xFF, false), nullptr);
  for (int i = 2; i < 128; ++i) ASSERT_EQ(manager->AddLink(3, 1, 0, 0), i);
  EXPECT_EQ(manager->AddLink(3, 1, 0, 0), -1);
}

TEST_F(ItemManagerTest, FindItemByUseCodes) {
  AddItem(*manager, 50, 42, [](cltItemInfo& i) {
    i.useCode = 31;
    i.useSubCode = 12;
  });
  AddItem(*manager, 51, 42, [](cltItemInfo& i) {
    i.useCode = 31;
    i.useSubCode = 13;
  });
  EXPECT_EQ(manager->FindItemByUseCodes(31, 13), manager->GetItemInfo(51));
  EXPECT_EQ(manager->FindItemByUseCodes(31, 14), nullptr);
}

}  // namespace
