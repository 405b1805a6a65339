// The person data message and the order message over a real game
// connection: the scripted game server sends message 28, whose payload
// fills the player's person record field by field (a short one is refused),
// and records the orders the client sends as message 33.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/net/cltMsgReader.h"
#include "client/tests/LoginTestSupport.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltOrderManager.h"
#include "game/char/cltPersonInfoSet.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "net/tests/server/TestNetClient.h"
#include "platform/LittleEndian.h"

namespace logintest {
namespace {

constexpr std::uint32_t kWait = 10000;
constexpr std::int32_t kGame = 0;

class Hero : public cltCharCommon {};

TEST(PersonDataAndOrders, TravelOverTheGameConnection) {
  ScriptedGameServer server;
  nettest::TestNetClient client;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(client.Start());
  ITZSession* session = client.Connect(kGame, "127.0.0.1", server.Port(), kWait);
  ASSERT_NE(session, nullptr);
  ASSERT_TRUE(server.Accept(kWait));
  ASSERT_TRUE(client.RunUntil([&] { return session->GetState() == ITZSession::kEstablished; }, kWait));
  ASSERT_TRUE(server.SendGameHello(777, 0x21, 0x43));

  // Every message the client takes, in order.
  std::vector<std::vector<std::uint8_t>> taken;
  auto take = [&](std::size_t count) {
    return client.RunUntil(
        [&] {
          for (auto& m : client.TakeMessages(kGame)) taken.push_back(std::move(m));
          return taken.size() >= count;
        },
        kWait);
  };
  ASSERT_TRUE(take(1));
  session->Scrambler()->SetSeeds(taken[0][9], taken[0][10]);

  std::vector<std::uint8_t> payload(cltPersonInfo::kPersonDataSize, 0);
  platform::le::WriteI32(&payload[0], 4321);
  platform::le::WriteI64(&payload[144], 5000000000LL);
  platform::le::WriteI32(&payload[188], 777);
  payload[9327] = 0x5A;
  ASSERT_TRUE(server.SendPersonData(payload));
  ASSERT_TRUE(server.SendPersonData(std::vector<std::uint8_t>(100, 0x41)));
  ASSERT_TRUE(take(3));

  cltPersonInfoSet persons;
  cltPersonInfo* player = persons.GetPersonInfo(1);
  const cltMsgReader full(taken[1].data());
  ASSERT_EQ(full.Number(), 28);
  ASSERT_TRUE(player->ReadPersonData(full.Payload(), full.PayloadSize()));
  EXPECT_EQ(player->basic.recordKey, 4321);
  EXPECT_EQ(player->basic.money, 5000000000LL);
  EXPECT_EQ(player->basic.person.personId, 777);
  EXPECT_EQ(player->records40[14][39], 0x5A);
  const cltMsgReader shortMessage(taken[2].data());
  EXPECT_FALSE(player->ReadPersonData(shortMessage.Payload(), shortMessage.PayloadSize()));
  EXPECT_EQ(player->basic.recordKey, 4321);

  // Orders from player input leave as message 33 with the 56-byte record.
  cltCharManager characters(&persons);
  Hero hero;
  characters.LinkChar(cltCharManager::kHeroID, &hero);
  ASSERT_TRUE(hero.SetChar(characters, cltCharManager::kHeroID, 1, 777));
  cltOrderManager orders;
  orders.SetCharManager(&characters);
  orders.MakeInputOrder(cltOrderManager::kMove, 31, 42, 0);
  cltOrder next;
  ASSERT_EQ(orders.NextOrder(&next), 1);
  std::uint8_t wire[cltOrder::kWireSize];
  next.Write(wire);
  ASSERT_TRUE(client.Send(kGame, cltMsg(ScriptedGameServer::kOrderMessage, cltOrder::kWireSize, wire)));
  ASSERT_TRUE(server.ReceiveOrder(kWait));
  ASSERT_EQ(server.orders.size(), 1u);
  ASSERT_EQ(server.orders[0].size(), static_cast<std::size_t>(cltOrder::kWireSize));
  cltOrder received;
  received.Read(server.orders[0].data());
  EXPECT_EQ(received.code, cltOrderManager::kMove);
  EXPECT_EQ(received.GetParam16(4), 31);
  EXPECT_EQ(received.GetParam16(6), 42);
  EXPECT_EQ(received.issuer, 777);
  characters.LinkChar(cltCharManager::kHeroID, nullptr);
}

}  // namespace
}  // namespace logintest
