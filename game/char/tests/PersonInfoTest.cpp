#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "game/char/CharServices.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/cltItemInfo.h"
#include "game/item/tests/ItemTestData.h"
#include "game/time/cltGameDate.h"
#include "platform/LittleEndian.h"

namespace {

std::u16string Text(const char16_t* t) { return std::u16string(t); }

void PutText(std::vector<std::uint8_t>& payload, std::size_t offset, const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) platform::le::WriteU16(&payload[offset + 2 * i], text[i]);
}

TEST(PersonInfoTest, NewRecordHoldsTheResetValues) {
  auto record = std::make_unique<cltPersonInfo>();
  EXPECT_EQ(Text(record->basic.person.name), u"NOPERSONNAME");
  EXPECT_EQ(record->basic.person.personId, 0);
  EXPECT_EQ(record->basic.legacyGuildIndex, -1);
  EXPECT_EQ(record->basic.money, 0);
  for (const cltSolInfo& sol : record->sols) {
    EXPECT_EQ(sol.level, 1);
    EXPECT_EQ(sol.life, 14);
    EXPECT_EQ(sol.mana, 11);
    EXPECT_EQ(sol.kind, 0);
    for (const cltSolSkill& skill : sol.skills) EXPECT_EQ(skill.flag, 1);
  }
  for (int i = 0; i < cltServiceStateSet::kKinds; ++i) EXPECT_EQ(record->services.states[i].kind, i);
  for (std::int32_t slot : record->services.slots) EXPECT_EQ(slot, 43);
  EXPECT_EQ(record->value26, -1);
  EXPECT_EQ(record->structureIndex, -1);
  EXPECT_EQ(record->quest.tail, -1);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(record->summonerSlots[i], i >= 8 ? -1 : 0);
    EXPECT_EQ(record->battleStates[i].valueB, 1);
    EXPECT_EQ(record->battleStates[i].turnDone, 1);
    EXPECT_EQ(record->battleStates[i].value, -1);
    EXPECT_EQ(record->effects[i].effects[0].effect.value62, -1);
  }
  EXPECT_EQ(record->itemBox.flags[0], 1);
  // The community block of a new record is all zero, not "NOPERSONNAME".
  EXPECT_EQ(record->community.friends[0].name[0], 0);
  EXPECT_EQ(record->community.mentor.name[0], 0);
  EXPECT_EQ(record->community.recommender.personId, 0);
}

TEST(PersonInfoTest, ResetKeepsTheKeptRows) {
  auto record = std::make_unique<cltPersonInfo>();
  record->community.friends[3].personId = 77;
  record->titleBits[0][2] = 0x10;
  record->levelItems[4] = 9;
  record->bookFlags[1][1] = 5;
  record->visitedMaps[2] = 3;
  record->searchNotes[0] = 1;
  record->basic.guildRank = 2;
  record->basic.money = 500;
  record->sols[2].kind = 10;
  record->Reset();
  EXPECT_EQ(record->community.friends[3].personId, 77);
  EXPECT_EQ(record->titleBits[0][2], 0x10u);
  EXPECT_EQ(record->levelItems[4], 9);
  EXPECT_EQ(record->bookFlags[1][1], 5u);
  EXPECT_EQ(record->visitedMaps[2], 3u);
  EXPECT_EQ(record->searchNotes[0], 1);
  EXPECT_EQ(record->basic.guildRank, 2);
  EXPECT_EQ(record->basic.money, 0);
  EXPECT_EQ(record->sols[2].kind, 0);
}

TEST(PersonInfoTest, PersonDataIsReadFieldByField) {
  std::vector<std::uint8_t> payload(cltPersonInfo::kPersonDataSize, 0);
  platform::le::WriteI32(&payload[0], 4321);
  // A first text of 70 characters is cut to 63 and a zero.
  PutText(payload, 4, std::u16string(64, u'a'));
  platform::le::WriteI64(&payload[144], 123456789012LL);
  platform::le::WriteI16(&payload[170], 7);
  platform::le::WriteI16(&payload[172], 30);
  platform::le::WriteI16(&payload[174], 40);
  platform::le::WriteI32(&payload[188], 99);
  PutText(payload, 192, u"Hero");
  platform::le::WriteI16(&payload[280], 12);
  PutText(payload, 1204, u"Guild");
  platform::le::WriteI32(&payload[1244], 5);  // the guild rank never changes
  payload[1256] = 3;
  platform::le::WriteI32(&payload[1260], -8);
  platform::le::WriteI16(&payload[2384 + 16 * 249 + 4], 321);
  platform::le::WriteI16(&payload[6400], 77);
  payload[6440] = 1;
  payload[6448 + 16 * 49] = 9;
  platform::le::WriteI64(&payload[6448 + 16 * 49 + 8], 1LL << 40);
  platform::le::WriteU32(&payload[8672 + 28 + 24], 0x80000000u);
  payload[9327] = 0xAB;

  auto record = std::make_unique<cltPersonInfo>();
  record->basic.guildRank = -1;
  ASSERT_TRUE(record->ReadPersonData(payload.data(), payload.size()));
  EXPECT_EQ(record->basic.recordKey, 4321);
  EXPECT_EQ(Text(record->basic.firstText), std::u16string(63, u'a'));
  EXPECT_EQ(record->basic.money, 123456789012LL);
  EXPECT_EQ(record->basic.position.map, 7);
  EXPECT_EQ(record->basic.position.x, 30);
  EXPECT_EQ(record->basic.position.y, 40);
  EXPECT_EQ(record->basic.person.personId, 99);
  EXPECT_EQ(Text(record->basic.person.name), u"Hero");
  EXPECT_EQ(record->basic.legacyGuildIndex, 12);
  EXPECT_EQ(Text(record->basic.guildName), u"Guild");
  EXPECT_EQ(record->basic.guildRank, -1);
  EXPECT_EQ(record->flagByte, 3);
  EXPECT_EQ(record->flagValue, -8);
  EXPECT_EQ(record->quest.quests[249].questUnique, 321);
  EXPECT_EQ(record->craft.productUnique, 77);
  EXPECT_TRUE(record->craft.IsRunning());
  EXPECT_EQ(record->skillLevelsA[49].level, 9);
  EXPECT_EQ(record->skillLevelsA[49].exp, 1LL << 40);
  EXPECT_EQ(record->titleBits[1][6], 0x80000000u);
  EXPECT_EQ(record->records40[14][39], 0xAB);
}

TEST(PersonInfoTest, ShortPersonDataIsRefusedUnread) {
  std::vector<std::uint8_t> payload(cltPersonInfo::kPersonDataSize - 1, 0x41);
  auto record = std::make_unique<cltPersonInfo>();
  EXPECT_FALSE(record->ReadPersonData(payload.data(), payload.size()));
  EXPECT_FALSE(record->ReadPersonData(nullptr, cltPersonInfo::kPersonDataSize));
  EXPECT_EQ(record->basic.recordKey, 0);
  EXPECT_EQ(Text(record->basic.person.name), u"NOPERSONNAME");
}

TEST(PersonInfoTest, CopyBasicInfoKeepsTheGuildRankAndCutsTexts) {
  auto record = std::make_unique<cltPersonInfo>();
  record->basic.guildRank = 4;
  cltPersonBasicInfo received;
  received.guildRank = 1;
  for (char16_t& c : received.firstText) c = u'x';  // no terminating zero
  received.money = 10;
  record->CopyBasicInfo(received);
  EXPECT_EQ(record->basic.guildRank, 4);
  EXPECT_EQ(record->basic.money, 10);
  EXPECT_EQ(Text(record->basic.firstText).size(), 63u);
}

TEST(PersonInfoTest, StoredMercenaries) {
  auto record = std::make_unique<cltPersonInfo>();
  EXPECT_EQ(record->GetStoredSol(20), nullptr);
  EXPECT_EQ(record->GetStoredSol(-1), nullptr);
  ASSERT_NE(record->GetStoredSol(19), nullptr);
  cltGameDate date;
  date.Set(1, 1, 1, 0, 0);
  CurrentCharServices().gameDate = &date;
  record->storedSols[2].term = cltPeriod{0, -1};
  record->storedSols[3].term = cltPeriod{0, 10};
  EXPECT_TRUE(record->IsStoredSolValid(2));
  EXPECT_FALSE(record->IsStoredSolValid(3));
  EXPECT_FALSE(record->IsStoredSolValid(20));
  CurrentCharServices().gameDate = nullptr;
}

TEST(PersonInfoTest, PartyLimitsFollowTheTableInBothPlaces) {
  cltPersonInfoSet set;
  struct Case {
    int level;
    int limit;
  };
  for (Case c : {Case{1, 3}, Case{2, 4}, Case{9, 4}, Case{10, 5}, Case{49, 8}, Case{55, 9}}) {
    set.GetSolInfo(1, 0)->level = static_cast<std::int16_t>(c.level);
    EXPECT_EQ(set.GetPartyLimit(1), c.limit) << c.level;
    EXPECT_EQ(set.GetPersonInfo(1)->GetPartyLimit(), c.limit) << c.level;
  }
  EXPECT_EQ(set.GetPartyLimit(0), 0);
  EXPECT_EQ(set.GetPartyLimit(450), 0);
}

TEST(PersonInfoSetTest, IndexesAndSetPersonRecord) {
  cltPersonInfoSet set;
  EXPECT_EQ(set.GetCount(), 450);
  EXPECT_EQ(set.GetPersonInfo(0), nullptr);
  EXPECT_EQ(set.GetPersonInfo(450), nullptr);
  EXPECT_NE(set.GetPersonInfo(449), nullptr);
  EXPECT_EQ(set.GetSolInfo(1, 12), nullptr);
  EXPECT_NE(set.GetSolInfo(1, 11), nullptr);

  auto record = std::make_unique<cltPersonInfo>();
  record->sols[3].kind = 5000;
  record->sols[10].kind = 2200;
  record->sols[4].kind = -3;
  record->sols[5].kind = 2199;
  cltPersonInfo* stored = set.SetPersonRecord(7, record.get());
  ASSERT_EQ(stored, set.GetPersonInfo(7));
  EXPECT_EQ(stored->sols[3].kind, 0);
  EXPECT_EQ(stored->sols[10].kind, 0);
  EXPECT_EQ(stored->sols[4].kind, 0);
  EXPECT_EQ(stored->sols[5].kind, 2199);
  // The caller's record is left as it was.
  EXPECT_EQ(record->sols[3].kind, 5000);
  EXPECT_EQ(record->sols[10].kind, 2200);
  EXPECT_EQ(set.SetPersonRecord(450, record.get()), nullptr);
  EXPECT_EQ(set.SetPersonRecord(1, nullptr), nullptr);
}

TEST(PersonInfoSetTest, ItemSearchesWalkSlotsZeroToEight) {
  cltPersonInfoSet set;
  cltPersonInfo* p = set.GetPersonInfo(1);
  p->sols[0].kind = 1;
  p->sols[2].kind = 5;
  p->sols[2].unique = 900;
  p->sols[9].kind = 5;
  p->sols[0].items[16].Init(300);
  p->sols[2].items[15].Init(300);
  p->sols[2].items[20].Init(300);
  p->sols[2].items[20].SetCount(7);
  p->sols[9].items[15].Init(300);  // slot 9 is never searched

  cltSolItemRef first = set.FindItemInSols(1, 300, -1);
  ASSERT_TRUE(first.IsFound());
  EXPECT_EQ(first.slot, 0);
  EXPECT_EQ(first.itemSlot, 16);
  std::vector<std::pair<int, int>> seen{{first.slot, first.itemSlot}};
  cltSolItemRef next = first;
  while ((next = set.FindNextItemInSols(1, 300, next)).IsFound()) seen.emplace_back(next.slot, next.itemSlot);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 16}, {2, 15}, {2, 20}}));
  EXPECT_EQ(next.found, 255);

  EXPECT_EQ(set.FindItemInSols(1, 300, 3).found, 255);
  cltItem want;
  want.Init(300);
  want.SetCount(5);
  cltSolItemRef counted = set.FindItemWithCount(1, want);
  EXPECT_EQ(counted.slot, 2);
  EXPECT_EQ(counted.itemSlot, 20);
  EXPECT_EQ(p->GetItemCount(300, 0), 9);
  EXPECT_EQ(p->CountSolsWithItemAt(15), 1);
  EXPECT_EQ(set.FindUniqueInInventory(1, 0).found, 255);
  EXPECT_EQ(set.CountSols(1), 2);
  EXPECT_EQ(set.GetFreeSolSlot(1), 1);
  // Person index 0 is searched but never handed out.
  EXPECT_EQ(set.FindItemInSols(0, 300, -1).found, 255);
}

class ItemBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = itemtest::MakeManager();
    // A potion (a plain, stackable type) and a sword.
    itemtest::AddItem(*manager_, 5001, 28);
    itemtest::AddItem(*manager_, 100, 1);
  }
  std::unique_ptr<cltItemManager> manager_;
};

TEST_F(ItemBoxTest, StacksRefusesOverflowAndReportsAFullBox) {
  auto record = std::make_unique<cltPersonInfo>();
  cltItem potion;
  potion.Init(5001);
  potion.SetCount(9990);
  EXPECT_EQ(record->AddToItemBox(*manager_, potion), cltItemBox12::kReasonOk);
  EXPECT_EQ(record->itemBox.flags[2], 1);
  cltItem more;
  more.Init(5001);
  more.SetCount(20);
  int reason = -1;
  EXPECT_EQ(record->itemBox.FindSlot(*manager_, more, &reason), -1);
  EXPECT_EQ(reason, cltItemBox12::kReasonTooMany);
  EXPECT_EQ(record->AddToItemBox(*manager_, more), cltItemBox12::kReasonTooMany);
  EXPECT_EQ(record->itemBox.items[0].count, 9990);
  more.SetCount(10);
  EXPECT_EQ(record->AddToItemBox(*manager_, more), cltItemBox12::kReasonOk);
  EXPECT_EQ(record->itemBox.items[0].count, 10000);

  auto full = std::make_unique<cltPersonInfo>();
  for (int i = 0; i < cltItemBox12::kSlots; ++i) full->itemBox.items[i].Init(200 + i);
  cltItem sword;
  sword.Init(100);
  EXPECT_EQ(full->AddToItemBox(*manager_, sword), cltItemBox12::kReasonFull);
  EXPECT_FALSE(full->itemBox.PutAt(12, sword));
  EXPECT_EQ(full->itemBox.GetItem(12), nullptr);
}

}  // namespace

namespace {

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = itemtest::MakeManager();
    itemtest::AddItem(*manager_, 5001, 28, [](cltItemInfo& info) { info.useCode = 77; });
    itemtest::AddItem(*manager_, 100, 1);
    cltPersonInfo* p = set_.GetPersonInfo(1);
    p->sols[0].kind = 1;
    p->sols[1].kind = 2;
    for (int j = 15; j < 25; ++j) p->sols[0].items[j].Init(100);  // the hero's inventory is full of swords
    p->sols[1].items[18].Init(5001);
    p->sols[1].items[18].SetCount(9995);
  }
  std::unique_ptr<cltItemManager> manager_;
  cltPersonInfoSet set_;
};

TEST_F(PlacementTest, StacksWithinTenThousandElseTheFirstFreeSlot) {
  cltItem potion;
  potion.Init(5001);
  potion.SetCount(5);
  cltItemPlace place = set_.FindPlaceForItem(*manager_, 1, &potion, -1);
  EXPECT_EQ(place.slot, 1);
  EXPECT_EQ(place.itemSlot, 18);
  EXPECT_EQ(place.item.count, 10000);
  potion.SetCount(6);
  place = set_.FindPlaceForItem(*manager_, 1, &potion, -1);
  EXPECT_EQ(place.slot, 1);
  EXPECT_EQ(place.itemSlot, 15);
  EXPECT_EQ(place.item.count, 6);
  // Swords do not stack; with slot 1 excluded nothing is free.
  cltItem sword;
  sword.Init(100);
  place = set_.FindPlaceForItem(*manager_, 1, &sword, 1);
  EXPECT_EQ(place.slot, 0);
  EXPECT_EQ(place.itemSlot, 0);
  EXPECT_EQ(place.item.unique, 0);
  EXPECT_EQ(set_.FindPlaceForItem(*manager_, 1, nullptr, -1).itemSlot, 0);
}

TEST_F(PlacementTest, StackAndUseCodeSearches) {
  cltItem potion;
  potion.Init(5001);
  cltSolItemRef ref = set_.FindStackSlot(*manager_, 1, potion, false);
  EXPECT_EQ(ref.slot, 1);
  EXPECT_EQ(ref.itemSlot, 18);
  EXPECT_EQ(set_.FindStackSlot(*manager_, 1, potion, true).found, 255);  // counts differ
  EXPECT_EQ(set_.FindStackSlotInSol(*manager_, 1, 0, potion, false).found, 255);
  EXPECT_EQ(set_.FindStackSlotInSol(*manager_, 1, 1, potion, false).itemSlot, 18);
  EXPECT_EQ(set_.FindStackSlotInSol(*manager_, 1, 9, potion, false).found, 255);
  cltSolItemRef used = set_.FindItemByUseCode(*manager_, 1, 77);
  EXPECT_EQ(used.slot, 1);
  EXPECT_EQ(used.itemSlot, 18);
  EXPECT_EQ(set_.FindItemByUseCode(*manager_, 1, 78).found, 255);
}

}  // namespace

namespace {

TEST(PersonInfoTest, ItemsByLocation) {
  auto record = std::make_unique<cltPersonInfo>();
  record->sols[2].items[7].Init(300);
  record->sols[8].items[27].Init(301);
  platform::le::WriteI16(record->itemPages[3].entries[14], 302);
  platform::le::WriteI16(record->itemPages[3].entries[14] + 2, 9);
  cltItem out;
  cltItemPos plain;
  plain.slot = 2;
  plain.index = 7;
  ASSERT_TRUE(record->GetItemByLocation(&plain, &out));
  EXPECT_EQ(out.unique, 300);
  plain.index = 0x107;  // only the low 8 bits count
  ASSERT_TRUE(record->GetItemByLocation(&plain, &out));
  EXPECT_EQ(out.unique, 300);
  cltItemPos quick;
  quick.quick = 1;
  quick.slot = 8;
  quick.index = 2;
  ASSERT_TRUE(record->GetItemByLocation(&quick, &out));
  EXPECT_EQ(out.unique, 301);
  cltItemPos page;
  page.extra = 1;
  page.slot = 3;
  page.index = 14;
  ASSERT_TRUE(record->GetItemByLocation(&page, &out));
  EXPECT_EQ(out.unique, 302);
  EXPECT_EQ(out.count, 9);
  // Outside the ranges: false with a cleared item.
  for (cltItemPos bad :
       {cltItemPos{0, 1, 0, 4, 0, 0}, cltItemPos{0, 0, 1, 0, 5, 0}, cltItemPos{0, 0, 0, 9, 0, 0},
        cltItemPos{0, 0, 0, -1, 0, 0}, cltItemPos{0, 0, 0, 0, 25, 0}}) {
    EXPECT_FALSE(record->GetItemByLocation(&bad, &out));
    EXPECT_EQ(out.unique, 0);
  }
  EXPECT_FALSE(record->GetItemByLocation(nullptr, &out));
  cltItemPos copy;
  copy.CopyFrom(&page);
  EXPECT_EQ(copy.valid, 1);
  EXPECT_EQ(copy.index, 14);
  copy.CopyFrom(nullptr);
  EXPECT_EQ(copy.extra, 1);
}

}  // namespace
