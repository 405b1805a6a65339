// The player's records and the entry into the world: the person record,
// the mercenary blocks, the community block, the time gauge, "pd.dat" and
// the scripted game server's world entry.
#include <fstream>
#include <sstream>

#include "client/common/cltPCRoomManager.h"
#include "client/handlers/tests/HandlerFixture.h"
#include "client/login/cltLoginProcedure.h"
#include "client/tests/LoginClientFixture.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace handlertest {
namespace {

constexpr std::size_t kBasicSize = 9328;
constexpr std::size_t kSolInfoSize = 12564;
constexpr std::size_t kCommunitySize = 10296;

// The payload of message 29 with a mercenary of a kind in each of the
// first slots, a status word and a service grade.
std::vector<std::uint8_t> SolInfo(std::uint32_t status, std::int32_t grade, int sols) {
  Bytes p(kSolInfoSize);
  p.I32(0, static_cast<std::int32_t>(status));
  for (int slot = 0; slot < sols; ++slot) {
    cltSolInfo sol;
    sol.kind = 10 + slot;
    sol.level = static_cast<std::int16_t>(5 + slot);
    sol.SetName(u"Sol");
    std::vector<std::uint8_t> block(cltSolInfo::kWireSize);
    sol.WriteWire(block.data());
    p.Block(104 + cltSolInfo::kWireSize * static_cast<std::size_t>(slot), block);
  }
  p.I32(kSolInfoSize - 4, grade);
  return p.Get();
}

class WorldEntryTest : public HandlerFixture {
 protected:
  void SetUp() override {
    HandlerFixture::SetUp();
    dumpPath = platform::TempDirectory() + "/vm_pd_" + std::to_string(platform::CurrentProcessId()) + ".dat";
    client->SetPositionDumpPath(dumpPath);
  }
  void TearDown() override {
    platform::RemoveFile(dumpPath);
    HandlerFixture::TearDown();
  }
  void EnterOwn() {
    Receive(343, WorldSettingsPayload(kServiceCode, 0));
    CharEntry own;
    own.unique = kHeroPersonId;
    Receive(401, CharEntryBytes(own));
    ASSERT_NE(client->pclCM->GetChar(cltCharManager::kHeroID), nullptr);
    client->sent.clear();
  }
  std::vector<std::string> DumpLines() const {
    std::ifstream in(dumpPath, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = all.str();
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  std::string dumpPath;
};

TEST_F(WorldEntryTest, SolInfoEntersTheWorldAndWritesThePositionDump) {
  EnterOwn();
  cltPersonInfo* hero = client->pclPIF->GetPersonInfo(1);
  CopyRecordText(hero->basic.secondText, cltPersonBasicInfo::kSecondTextLength, u"/order");
  hero->basic.person.personId = 4321;
  client->Hero().battleIndex = 3;
  EXPECT_FALSE(client->IsInWorld());
  Receive(29, SolInfo(0x200, 2, 3));
  EXPECT_TRUE(client->IsInWorld());
  EXPECT_EQ(hero->sols[2].kind, 12);
  EXPECT_EQ(hero->sols[2].level, 7);
  EXPECT_EQ(hero->serviceTier, 2);
  EXPECT_EQ(client->pclPCRoomManager->GetRefreshCount(), 1u);
  EXPECT_TRUE(client->pclPCRoomManager->GetLastEventFlag());

  // The stored chat order goes back as message 273.
  ASSERT_EQ(client->SentNumbers(), std::vector<std::uint16_t>{273});
  const auto& order = client->sent[0];
  EXPECT_EQ(platform::le::ReadI16(order.data() + 5), 2 * 6 + 10);
  EXPECT_EQ(platform::le::ReadI16(order.data() + 7), 12);
  EXPECT_EQ(platform::le::ReadI32(order.data() + 9), 0);
  EXPECT_EQ(order.size(), 5u + 8u + 2u * 7u);

  const auto lines = DumpLines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "4321");
  EXPECT_EQ(lines[1], "-1 -1 -1 -1 3");
  EXPECT_EQ(lines[2], "      ");
  EXPECT_EQ(lines[4], "         ");
  EXPECT_EQ(lines[5], "0");
  EXPECT_EQ(lines[6],
            std::to_string(client->GetGameVersion()) + " " + std::to_string(client->GetLiteCheck() > 0));
}

TEST_F(WorldEntryTest, SolInfoWithoutAChatOrderSendsNothing) {
  EnterOwn();
  Receive(29, SolInfo(0, 9, 1));
  EXPECT_TRUE(client->sent.empty());
  // A service grade outside 0..4 is not stored.
  EXPECT_EQ(client->pclPIF->GetPersonInfo(1)->serviceTier, 0);
  EXPECT_FALSE(client->pclPCRoomManager->GetLastEventFlag());
}

TEST_F(WorldEntryTest, RecordsWithoutAHeroShowTheErrorBox) {
  const struct {
    std::uint16_t number;
    std::size_t size;
    const char* text;
  } cases[] = {{28, kBasicSize, "A459"}, {29, kSolInfoSize, "A459"}, {30, kCommunitySize, "A4590"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    platform::ClearMessageBoxLog();
    Receive(c.number, std::vector<std::uint8_t>(c.size, 0));
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_EQ(platform::Utf16ToUtf8(boxes[0].text), c.text);
  }
  // Message 29 still sets the in-world flag, and writes no dump.
  EXPECT_TRUE(client->IsInWorld());
  EXPECT_TRUE(DumpLines().empty());
}

TEST_F(WorldEntryTest, TimeGaugeNeedsTheHero) {
  Bytes p(4);
  p.I32(0, 100);
  const std::uint32_t stamp = client->GetGaugeStamp();
  Receive(40, p.Get());
  Receive(39, p.Get());
  EXPECT_EQ(client->GetGaugeStamp(), stamp);
  EnterOwn();
  Receive(40, p.Get());
  EXPECT_EQ(client->GetGaugeSeconds(), 600);
  // 39 with 0 keeps the present fill; with 50 the gauge loses half.
  Advance(1000);
  p.I32(0, 0);
  Receive(39, p.Get());
  EXPECT_EQ(client->GetGaugeSeconds(), 600);
  p.I32(0, 50);
  Receive(39, p.Get());
  EXPECT_EQ(client->GetGaugeSeconds(), 300);
}

TEST_F(WorldEntryTest, CommunityBlockAndSingleValues) {
  EnterOwn();
  Bytes community(kCommunitySize);
  community.I32(52, 808).Text(56, u"Friend").I32(9500, 55).Text(9504, u"Mentor").Text(9552, u"hi there");
  community.I32(10244, 66);
  Receive(30, community.Get());
  const cltPersonInfo* hero = client->pclPIF->GetPersonInfo(1);
  EXPECT_EQ(hero->community.friends[1].personId, 808);
  EXPECT_EQ(std::u16string(hero->community.friends[1].name), u"Friend");
  EXPECT_EQ(hero->community.mentor.personId, 55);
  EXPECT_EQ(std::u16string(hero->community.mentorText), u"hi there");
  EXPECT_EQ(hero->community.recommender.personId, 66);

  Bytes bag(12);
  bag.U8(0, 2).I32(4, 7).I32(8, 9);
  Receive(212, bag.Get());
  EXPECT_EQ(platform::le::ReadI32(hero->itemPages[2].header), 7);
  bag.U8(0, 4).I32(4, 1);
  Receive(212, bag.Get());
  EXPECT_EQ(platform::le::ReadI32(hero->itemPages[2].header), 7);

  // The seen-scene set: 1060 starts a scene only while its bit is clear.
  Bytes scene(9);
  scene.I16(0, static_cast<std::int16_t>(kHeroPersonId)).I32(4, 5).U8(8, 1);
  Receive(190, scene.Get());
  Bytes start(4);
  start.I32(0, 5);
  Receive(1060, start.Get());
  EXPECT_EQ(client->GetStartedEventScene(), -1);
  start.I32(0, 70);
  Receive(1060, start.Get());
  EXPECT_EQ(client->GetStartedEventScene(), 70);
}

}  // namespace

// The scripted game server's world entry: greeting, the person record,
// the mercenaries, the community block and the own character.
class ScriptedWorldEntryTest : public logintest::LoginClientFixture {};

TEST_F(ScriptedWorldEntryTest, WorldEntryReachesGameState10) {
  ReachWorldList();
  ReachGameSession(777, 0x31, 0x47);
  // The greeting's answer leaves scrambled with the greeting's seeds.
  nettest::DecodedMessage check;
  ASSERT_TRUE(game.ReceiveNumber(410, check, 3000));
  EXPECT_EQ(check.payload.size(), 16u);
  client->SetCharLoginPauseMs(0);
  client->SetHeroIdentity(777, 1, u"Hero", 0);
  client->SetPositionDumpPath(platform::TempDirectory() + "/vm_pd_scripted_" +
                              std::to_string(platform::CurrentProcessId()) + ".dat");
  client->SetGameState(7);
  CharEntry own;
  own.unique = 777;
  ASSERT_TRUE(game.SendMessage(343, WorldSettingsPayload(2, 0)));
  ASSERT_TRUE(game.SendMessage(401, CharEntryBytes(own)));
  ASSERT_TRUE(RunUntil([&] { return client->pclCM->GetChar(cltCharManager::kHeroID) != nullptr; }));
  ASSERT_TRUE(game.SendMessage(28, std::vector<std::uint8_t>(kBasicSize, 0)));
  ASSERT_TRUE(game.SendMessage(29, SolInfo(0, 1, 2)));
  ASSERT_TRUE(game.SendMessage(30, std::vector<std::uint8_t>(kCommunitySize, 0)));
  ASSERT_TRUE(RunUntil([&] { return client->IsInWorld(); }));
  // The character slots, slot 2 last; then the player enters.
  for (std::uint8_t slot : {0, 1, 2}) {
    Bytes record(145);
    record.U8(0, slot).I32(4, 100 + slot);
    ASSERT_TRUE(game.SendMessage(408, record.Get()));
  }
  ASSERT_TRUE(RunUntil([&] { return client->CharListEntry(2)[0] == 2; }));
  Mgr().RequestEnterGame();
  ASSERT_TRUE(RunUntil([&] {
    client->UpdateGameLogic();
    return client->GetGameState() == cltClient::kGameStateInWorld;
  }));
  EXPECT_EQ(client->pclPIF->GetPersonInfo(1)->sols[1].kind, 11);
  platform::RemoveFile(platform::TempDirectory() + "/vm_pd_scripted_" +
                       std::to_string(platform::CurrentProcessId()) + ".dat");
}

}  // namespace handlertest
