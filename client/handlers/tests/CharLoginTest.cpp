// Characters coming into view: the own entry's map change, the queued
// entries and their pacing, the visibility rule and the buffer's limit.
#include <algorithm>

#include "client/handlers/tests/HandlerFixture.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/map/cltMapManager.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "ui/manager/cltDUIManager.h"

namespace handlertest {
namespace {

class CharLoginTest : public HandlerFixture {
 protected:
  void SetUp() override {
    HandlerFixture::SetUp();
    Receive(343, WorldSettingsPayload(kServiceCode, 0));
    ASSERT_TRUE(client->GetWorldSettings().received);
  }
  void EnterOwn(std::int16_t map) {
    CharEntry own;
    own.unique = kHeroPersonId;
    own.map = map;
    Receive(401, CharEntryBytes(own));
  }
  std::vector<std::uint8_t> Entries(std::initializer_list<CharEntry> entries) {
    std::vector<std::uint8_t> out;
    for (const CharEntry& e : entries) {
      const auto bytes = CharEntryBytes(e);
      out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
  }
  bool Placed(std::int32_t unique) const {
    const int id = client->pclCM->GetIDByUnique(unique);
    return id != 0 && client->pclCM->IsValidID(id);
  }
};

TEST_F(CharLoginTest, FirstOwnEntryLoadsTheMapAndAsksForTheRecord) {
  EnterOwn(1);
  EXPECT_EQ(client->pclMapManager->GetCurrentMap(), 1);
  EXPECT_TRUE(client->pclCM->IsValidID(cltCharManager::kHeroID));
  const auto numbers = client->SentNumbers();
  const auto at27 = std::find(numbers.begin(), numbers.end(), 27);
  ASSERT_NE(at27, numbers.end());
  ASSERT_NE(at27 + 1, numbers.end());
  EXPECT_EQ(*(at27 + 1), 796);
  const auto& reply = client->sent[static_cast<std::size_t>(at27 + 1 - numbers.begin())];
  EXPECT_EQ(platform::le::ReadI32(reply.data() + 5), 1);
  EXPECT_EQ(client->GetCharBufferCount(), 0u);
}

TEST_F(CharLoginTest, LaterOwnEntryKeepsTheHeroRecordAndSendsNeither) {
  EnterOwn(1);
  client->SetPersonInfoFlag(true);
  client->pclPIF->GetPersonInfo(cltCharManager::kHeroID)->sols[0].exp = 123456;
  client->sent.clear();
  EnterOwn(2);
  EXPECT_EQ(client->pclMapManager->GetCurrentMap(), 2);
  const auto numbers = client->SentNumbers();
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 27), 0);
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 796), 0);
  const cltPersonInfo* record = client->pclPIF->GetPersonInfo(cltCharManager::kHeroID);
  EXPECT_EQ(record->sols[0].exp, 123456);
  EXPECT_EQ(record->basic.position.map, 2);
  EXPECT_FALSE(client->IsBackupWaiting());
}

TEST_F(CharLoginTest, ListEntriesArePlacedOnePer100Ms) {
  EnterOwn(1);
  CharEntry a, b;
  a.unique = 4001;
  b.unique = 4002;
  b.kind = 2;
  Receive(402, Entries({a, b}));
  ASSERT_EQ(client->GetCharBufferCount(), 2u);
  Advance(101);
  client->SetCharReservedChar(0);
  EXPECT_TRUE(Placed(4001));
  EXPECT_FALSE(Placed(4002));
  // The same frame again, then 100 ms later: still waiting.
  client->SetCharReservedChar(0);
  Advance(100);
  client->SetCharReservedChar(0);
  EXPECT_FALSE(Placed(4002));
  Advance(1);
  client->SetCharReservedChar(0);
  EXPECT_TRUE(Placed(4002));
}

TEST_F(CharLoginTest, ListWalksWholeRecordsOnly) {
  CharEntry a;
  a.unique = 4001;
  std::vector<std::uint8_t> bytes = Entries({a, a});
  bytes.resize(bytes.size() - 1);
  Receive(402, bytes);
  EXPECT_EQ(client->GetCharBufferCount(), 1u);
}

TEST_F(CharLoginTest, HiddenEntryNeedsAGradeAbove100) {
  EnterOwn(1);
  CharEntry hidden;
  hidden.unique = 4100;
  hidden.flags = 2048;
  struct Case {
    std::int32_t grade;
    std::size_t queued;
  };
  for (const Case c : {Case{100, 0}, Case{101, 1}}) {
    SCOPED_TRACE(c.grade);
    client->ClearCharBuffer();
    client->SetHeroIdentity(kHeroPersonId, 1, u"Hero", c.grade);
    Receive(401, CharEntryBytes(hidden));
    EXPECT_EQ(client->GetCharBufferCount(), c.queued);
    client->ClearCharBuffer();
    Receive(402, CharEntryBytes(hidden));
    EXPECT_EQ(client->GetCharBufferCount(), c.queued);
  }
}

TEST_F(CharLoginTest, LogoutRemovesAQueuedEntryAndTheLastTakesItsPlace) {
  CharEntry a, b, c;
  a.unique = 4001;
  b.unique = 4002;
  c.unique = 4003;
  Receive(402, Entries({a, b, c}));
  std::vector<std::uint8_t> out(4);
  platform::le::WriteI32(out.data(), 4001);
  Receive(399, out);
  ASSERT_EQ(client->GetCharBufferCount(), 2u);
  EXPECT_EQ(platform::le::ReadI32(client->GetCharBufferEntry(0).data() + 12), 4003);
  EXPECT_EQ(platform::le::ReadI32(client->GetCharBufferEntry(1).data() + 12), 4002);
}

TEST_F(CharLoginTest, LogoutOfAPlacedCharacterDeletesItButNotTheHero) {
  EnterOwn(1);
  CharEntry a;
  a.unique = 4001;
  Receive(401, CharEntryBytes(a));
  Advance(101);
  client->SetCharReservedChar(0);
  ASSERT_TRUE(Placed(4001));
  std::vector<std::uint8_t> out(4);
  platform::le::WriteI32(out.data(), 4001);
  Receive(399, out);
  EXPECT_FALSE(Placed(4001));
  platform::le::WriteI32(out.data(), kHeroPersonId);
  Receive(399, out);
  EXPECT_TRUE(client->pclCM->IsValidID(cltCharManager::kHeroID));
}

TEST_F(CharLoginTest, TheBufferHolds300AndTheOwnEntryStillGetsIn) {
  const std::string log = "Config/ErrorLog.txt";
  std::vector<std::uint8_t> before;
  platform::ReadWholeFile(log, before);
  CharEntry other;
  other.unique = 5000;
  for (int i = 0; i < 300; ++i) Receive(401, CharEntryBytes(other));
  EXPECT_EQ(client->GetCharBufferCount(), 300u);
  Receive(401, CharEntryBytes(other));
  EXPECT_EQ(client->GetCharBufferCount(), 300u);
  std::vector<std::uint8_t> after;
  ASSERT_TRUE(platform::ReadWholeFile(log, after));
  const std::string added(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end());
  EXPECT_NE(added.find("PushCharBufferFull"), std::string::npos) << added;

  EnterOwn(1);
  EXPECT_TRUE(client->pclCM->IsValidID(cltCharManager::kHeroID));
  EXPECT_EQ(client->pclCM->GetChar(cltCharManager::kHeroID)->GetCharUnique(), kHeroPersonId);
}

TEST_F(CharLoginTest, Map35OpensTheAutoMoveWindowAndLeavingClosesIt) {
  EnterOwn(35);
  cltHandlerWindow* window = ExistingWindow(388);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GetVisible());
  client->SetPersonInfoFlag(true);
  EnterOwn(1);
  client->GetDuiManager()->FlushClosedDialogs();
  EXPECT_EQ(ExistingWindow(388), nullptr);
}

class NoSettingsTest : public HandlerFixture {};

TEST_F(NoSettingsTest, NothingIsPlacedBeforeTheWorldSettings) {
  CharEntry a;
  a.unique = 4001;
  Receive(402, CharEntryBytes(a));
  EXPECT_EQ(client->SetCharReservedChar(2), 0);
  EXPECT_EQ(client->GetCharBufferCount(), 1u);
}

}  // namespace
}  // namespace handlertest
