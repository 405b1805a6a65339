// Character and person basics, mercenary records and values, the diary
// counters and the item change.
#include "client/handlers/tests/HandlerFixture.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/quest/cltQuestManager.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/Process.h"
#include "presentation/cltTextMotion.h"

namespace handlertest {
namespace {

using L = std::vector<std::string>;

class RecordsTest : public HandlerFixture {
 protected:
  void EnterOwn() {
    Receive(343, WorldSettingsPayload(kServiceCode, 0));
    CharEntry own;
    own.unique = kHeroPersonId;
    Receive(401, CharEntryBytes(own));
    ASSERT_NE(client->pclCM->GetChar(cltCharManager::kHeroID), nullptr);
    hero = client->pclPIF->GetPersonInfo(1);
    client->sent.clear();
    client->sounds.clear();
  }
  // Message 406 makes a unique the hero's.
  void HeroUnique(std::int32_t unique) {
    Bytes p(8);
    p.I32(0, unique);
    Receive(406, p.Get());
    client->sent.clear();
  }
  cltPersonInfo* hero = nullptr;
};

TEST_F(RecordsTest, CharacterPositionIsOffsetByHalfTheUnique) {
  HeroUnique(1000);
  Bytes p(8);
  p.I16(0, 1000).I16(4, 1510).I16(6, 600);
  Receive(11, p.Get());
  EXPECT_EQ(client->GetHeroCellX(), 1010);
  EXPECT_EQ(client->GetHeroCellY(), 100);
}

TEST_F(RecordsTest, PlayTimeIsShownInItsUnits) {
  client->CreateDialog(17, 0);
  auto* config = ExistingWindow(17);
  ASSERT_NE(config, nullptr);
  Bytes p(4);
  p.I32(0, 2678400 + 90061);
  Receive(43, p.Get());
  EXPECT_EQ(client->GetPlayTime(), 2678400 + 90061);
  EXPECT_TRUE(config->HasCall("SetPlayTime 1 1 1 1 1"));
}

TEST_F(RecordsTest, MercenaryExperienceAndCraftTables) {
  EnterOwn();
  Bytes exp(16);
  exp.I16(0, static_cast<std::int16_t>(kHeroPersonId)).U8(3, 2).I64(8, -40);
  hero->sols[2].exp = 77;
  Receive(501, exp.Get());
  EXPECT_EQ(hero->sols[2].exp, 0);
  exp.I64(8, 1234567890123LL);
  Receive(501, exp.Get());
  EXPECT_EQ(hero->sols[2].exp, 1234567890123LL);
  exp.U8(3, 9).I64(8, 5);
  Receive(501, exp.Get());
  EXPECT_EQ(hero->sols[2].exp, 1234567890123LL);

  // Table indices: 0 names no entry, 50 (and 6 in the second table) is refused.
  const struct {
    std::uint16_t number;
    std::uint8_t index;
    bool stored;
  } cases[] = {{505, 49, true}, {505, 50, false}, {505, 0, false}, {1522, 5, true}, {1522, 6, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Bytes p(24);
    p.I16(0, static_cast<std::int16_t>(kHeroPersonId)).U8(3, c.index).U8(8, 7).I64(16, 900);
    std::vector<std::pair<int, std::int64_t>> before;
    for (const auto& e : hero->skillLevelsA) before.emplace_back(e.level, e.exp);
    for (const auto& e : hero->skillLevelsB) before.emplace_back(e.level, e.exp);
    Receive(c.number, p.Get());
    std::vector<std::pair<int, std::int64_t>> after;
    for (const auto& e : hero->skillLevelsA) after.emplace_back(e.level, e.exp);
    for (const auto& e : hero->skillLevelsB) after.emplace_back(e.level, e.exp);
    if (c.stored) {
      const cltSkillLevelEntry& e =
          c.number == 505 ? hero->skillLevelsA[c.index] : hero->skillLevelsB[c.index];
      EXPECT_EQ(e.level, 7);
      EXPECT_EQ(e.exp, 900);
    } else {
      EXPECT_EQ(after, before);
    }
  }
}

TEST_F(RecordsTest, ItemStateEnchantNotice) {
  EnterOwn();
  cltItem& item = hero->sols[1].items[3];
  item.unique = 901;
  const struct {
    std::uint8_t stored;
    std::uint8_t value;
    std::uint8_t forced;
    std::uint8_t previous;
    L lines;
  } cases[] = {{7, 9, 0, 0, {"2:Leather Cap|Leather Cap|2>4"}},
               {7, 6, 0, 0, {}},
               {7, 6, 1, 8, {"2:Leather Cap|Leather Cap|3>1"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    item.enchant = c.stored;
    client->GetTextMotion()->Clear();
    client->sounds.clear();
    Bytes p(15);
    p.I16(0, 0).U8(2, 1).I16(4, 3).U8(6, 4).U8(12, c.value).U8(13, c.forced).U8(14, c.previous);
    Receive(425, p.Get());
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(client->sounds, c.lines.empty() ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{10});
    EXPECT_EQ(item.enchant, c.value);
  }
  // Kind 1 changes only inventory items; item indices past 24 are refused.
  Bytes marker(15);
  marker.I16(0, 0).U8(2, 1).I16(4, 3).U8(6, 1).U8(12, 9);
  Receive(425, marker.Get());
  EXPECT_EQ(item.marker, 0);
  marker.I16(4, 20);
  Receive(425, marker.Get());
  EXPECT_EQ(hero->sols[1].items[20].marker, 9);
}

TEST_F(RecordsTest, DiaryCounterDistanceToGoal) {
  EnterOwn();
  client->SetDiaryGoal(12, 30);
  const struct {
    std::int16_t value;
    L lines;
  } cases[] = {{15, {}}, {20, {"0:left 10"}}, {25, {"0:left 5"}}, {10, {"0:left 20"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    client->GetTextMotion()->Clear();
    Bytes p(10);
    p.U8(0, 1).I32(4, 12).I16(8, c.value);
    Receive(497, p.Get());
    EXPECT_EQ(client->GetDiaryCounter(12), c.value);
    EXPECT_EQ(Lines(), c.lines);
  }
  Bytes p(10);
  p.U8(0, 1).I32(4, 23).I16(8, 4);
  const std::uint32_t refreshes = client->GetDiaryRefreshCount();
  Receive(497, p.Get());
  EXPECT_EQ(client->GetDiaryRefreshCount(), refreshes);
}

TEST_F(RecordsTest, ItemChangeStoresTheItemAndShowsTheWindow) {
  EnterOwn();
  client->CreateDialog(7, 0);
  auto* got = ExistingWindow(7);
  ASSERT_NE(got, nullptr);
  cltItem item;
  item.unique = 901;
  item.count = 1;
  std::vector<std::uint8_t> bytes(cltItem::kRecordSize);
  item.Write(bytes.data());
  Bytes p(60);
  p.I16(0, 0).U8(2, 0).I16(4, 20).I16(6, 1).I16(8, 3).Block(16, bytes);
  Receive(427, p.Get());
  EXPECT_EQ(hero->sols[0].items[20].unique, 901);
  EXPECT_TRUE(got->HasCall("ShowItem 901 3 0"));
  // Reason 22 shows its line whatever the count; slot 9 is refused.
  p.I16(6, 22).I16(8, 0);
  client->GetTextMotion()->Clear();
  Receive(427, p.Get());
  EXPECT_EQ(Lines(), L{"0:N1717"});
  p.U8(2, 9).I16(4, 21);
  Receive(427, p.Get());
  EXPECT_EQ(hero->sols[0].items[21].unique, 0);
}

}  // namespace
}  // namespace handlertest

namespace handlertest {
namespace {

class HeroBlockTest : public RecordsTest {};

TEST_F(HeroBlockTest, SolBlocksBindKeysForNewKinds) {
  EnterOwn();
  const std::string keys =
      platform::TempDirectory() + "/vm_keys_" + std::to_string(platform::CurrentProcessId());
  client->SetShortKeyPath(keys);
  auto bindings = [&] {
    std::vector<std::int32_t> out;
    for (int key = 1; key <= 9; ++key) out.push_back(client->GetShortKey(key));
    return out;
  };
  Bytes p(8 + 12 * cltSolInfo::kWireSize);
  p.I16(0, static_cast<std::int16_t>(kHeroPersonId));
  for (int slot = 0; slot < 12; ++slot)
    p.I32(8 + cltSolInfo::kWireSize * static_cast<std::size_t>(slot) + 8, hero->sols[slot].kind);
  p.I32(8 + cltSolInfo::kWireSize * 3 + 8, 44);
  Receive(175, p.Get());
  EXPECT_EQ(hero->sols[3].kind, 44);
  EXPECT_GT(client->FindShortKey(3), 0);
  // Slot 3 has a key now: a further new kind binds nothing more.
  const auto bound = bindings();
  p.I32(8 + cltSolInfo::kWireSize * 3 + 8, 45);
  Receive(175, p.Get());
  EXPECT_EQ(hero->sols[3].kind, 45);
  EXPECT_EQ(bindings(), bound);
  // A character that is not valid changes nothing.
  p.I16(0, 31000).I32(8 + cltSolInfo::kWireSize * 3 + 8, 46);
  Receive(175, p.Get());
  EXPECT_EQ(hero->sols[3].kind, 45);
  platform::RemoveFile(keys);
}

TEST_F(HeroBlockTest, SingleBlocksAndTheirRanges) {
  EnterOwn();
  Bytes skill(6);
  skill.I16(0, 4).U16(2, 321).U8(4, 3).U8(5, 1);
  Receive(178, skill.Get());
  EXPECT_EQ(hero->sols[0].skills[4].unique, 321);
  for (std::int16_t bad : {5, -1}) {
    skill.I16(0, bad).U16(2, 999);
    Receive(178, skill.Get());
  }
  for (const cltSolSkill& s : hero->sols[0].skills) EXPECT_NE(s.unique, 999);

  Bytes quests(4080);
  quests.I32(0, 17);
  const std::uint32_t refreshes = client->pclQuestManager->GetQuestWindowRefreshCount();
  Receive(180, quests.Get());
  EXPECT_EQ(hero->quest.value, 17);
  EXPECT_TRUE(client->pclQuestManager->GetQuestDataChanged());
  EXPECT_EQ(client->pclQuestManager->GetQuestWindowRefreshCount(), refreshes);
  quests.I16(80 + 16 * 3 + 4, 77);
  Receive(180, quests.Get());
  EXPECT_EQ(hero->quest.quests[3].questUnique, 77);
  EXPECT_EQ(client->pclQuestManager->GetQuestWindowRefreshCount(), refreshes + 1);

  Bytes swim(4);
  swim.I32(0, 1);
  Receive(41, swim.Get());
  EXPECT_EQ(client->GetSwimStart(), now);
  swim.I32(0, 0);
  Receive(41, swim.Get());
  EXPECT_EQ(client->GetSwimStart(), 0u);
}

}  // namespace
}  // namespace handlertest

namespace handlertest {
namespace {

class CollectionTest : public RecordsTest {};

TEST_F(CollectionTest, EmotionBitsNameTheFirstNewEmotion) {
  EnterOwn();
  client->SetEmotionName(0, 3, u"Wave");
  client->SetEmotionName(1, 0, u"Dance");
  Bytes p(112);
  p.I16(0, static_cast<std::int16_t>(kHeroPersonId)).I32(4, 0x8).I32(8, 0x1);
  client->GetTextMotion()->Clear();
  Receive(540, p.Get());
  EXPECT_EQ(Lines(), L{"0:N411"});
  // Only a cleared bit: no notice.
  p.I32(4, 0);
  client->GetTextMotion()->Clear();
  Receive(540, p.Get());
  EXPECT_EQ(Lines(), L{});
  Bytes bit(13);
  bit.I16(0, static_cast<std::int16_t>(kHeroPersonId)).I16(4, 2).I32(8, 31).U8(12, 1);
  Receive(541, bit.Get());
  EXPECT_EQ(platform::le::ReadU32(hero->emotion.bytes + 8), 0x80000000u);
  bit.I16(4, 4);
  Receive(541, bit.Get());
  EXPECT_EQ(platform::le::ReadU32(hero->emotion.bytes + 16), 0u);
}

TEST_F(CollectionTest, QuestItemBitsWithinTheirRange) {
  EnterOwn();
  Bytes p(9);
  p.I16(0, static_cast<std::int16_t>(kHeroPersonId)).I32(4, 223).U8(8, 1);
  Receive(509, p.Get());
  EXPECT_EQ(hero->titleBits[0][6], 0x80000000u);
  p.I32(4, 224);
  Receive(509, p.Get());
  EXPECT_EQ(hero->titleBits[1][0], 0u);
  p.I32(4, 223).U8(8, 0);
  Receive(509, p.Get());
  EXPECT_EQ(hero->titleBits[0][6], 0u);
}

}  // namespace
}  // namespace handlertest
