// The handlers behind a real game session: the scripted game server on
// loopback sends rows of messages and checks the client's answers.
#include "client/handlers/tests/HandlerFixture.h"
#include "client/tests/LoginClientFixture.h"
#include "game/char/cltCharManager.h"
#include "game/map/cltMapManager.h"
#include "platform/LittleEndian.h"

namespace handlertest {
namespace {

class ScriptedGameServerTest : public logintest::LoginClientFixture {};

TEST_F(ScriptedGameServerTest, RowsReplayedOverLoopback) {
  ReachWorldList();
  ReachGameSession(777, 0x31, 0x47);
  client->SetCharLoginPauseMs(0);
  client->SetHeroIdentity(777, 1, u"Hero", 0);
  client->SetSystemReportSource([] {
    cltClient::SystemReport r;
    r.os = u"OS";
    r.cpuCount = 2;
    return r;
  });
  client->SetShaderProfileSource([] { return std::make_pair(std::string("vs_2_0"), std::string("ps_2_0")); });

  CharEntry own;
  own.unique = 777;
  logintest::Payload ask(4);
  ask.I32(0, 5);
  logintest::Payload askAgain(4);
  askAgain.I32(0, 6);
  struct Row {
    std::uint16_t number;
    std::vector<std::uint8_t> payload;
    std::vector<std::uint16_t> replies;  // the numbers to wait for, in order
    std::int32_t requestId = 0;          // what an answer 752 carries
  };
  const Row rows[] = {
      {343, WorldSettingsPayload(2, 0), {}},
      {401, CharEntryBytes(own), {27, 796}},
      {751, ask.Bytes(), {752}, 5},
      {1407, {}, {1406}},
      // One byte short: dropped, so the next answer is the next row's.
      {751, std::vector<std::uint8_t>(3, 0), {}},
      {751, askAgain.Bytes(), {752}, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    ASSERT_TRUE(game.SendMessage(row.number, row.payload));
    RunFor(50);
    for (const std::uint16_t reply : row.replies) {
      // The answers leave with the frame that handled the row.
      nettest::DecodedMessage m;
      ASSERT_TRUE(game.ReceiveNumber(reply, m, 3000));
      if (reply == 796) {
        EXPECT_EQ(platform::le::ReadI32(m.payload.data()), 1);
      }
      if (reply == 752) {
        ASSERT_EQ(m.payload.size(), 804u);
        EXPECT_EQ(platform::le::ReadI32(m.payload.data()), row.requestId);
        EXPECT_EQ(platform::le::ReadI32(m.payload.data() + 4 + 516), 2);
      }
      if (reply == 1406) {
        EXPECT_EQ(m.payload.size(), 768u);
      }
    }
    if (row.replies.empty()) RunFor(30);
  }
  EXPECT_EQ(client->pclMapManager->GetCurrentMap(), 1);
  EXPECT_TRUE(client->pclCM->IsValidID(cltCharManager::kHeroID));
}

}  // namespace
}  // namespace handlertest
