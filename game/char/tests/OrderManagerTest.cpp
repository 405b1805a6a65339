#include <gtest/gtest.h>

#include <cstring>

#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltOrderManager.h"
#include "platform/MessageBox.h"

namespace {

cltOrder Numbered(int code, int marker) {
  cltOrder order;
  order.Set(code, 9, nullptr);
  order.SetParam32(4, marker);
  return order;
}

TEST(OrderManagerTest, NamesAndWords) {
  EXPECT_EQ(cltOrderManager::GetOrderCodeByName(u"move"), 27);
  EXPECT_EQ(cltOrderManager::GetOrderCodeByName(u"MOVE"), 27);
  EXPECT_EQ(cltOrderManager::GetOrderCodeByName(u"SEATING"), -1);
  EXPECT_EQ(cltOrderManager::GetOrderCodeByName(u"magic_helper6"), 385);
  EXPECT_EQ(cltOrderManager::GetOrderCodeByName(u"TBS_NETTRAP"), 374);
  EXPECT_EQ(std::u16string(cltOrderManager::GetOrderName(36)), u"REVIVE");
  EXPECT_EQ(cltOrderManager::GetOrderName(4), nullptr);
  EXPECT_EQ(cltOrderManager::GetClassByWord(u"goods"), 512);
  EXPECT_EQ(cltOrderManager::GetClassByWord(u"NONE"), -1);
  EXPECT_EQ(cltOrderManager::GetObjectByWord(u"object1"), 1);
  cltOrderManager manager;
  int c = 0, v = 0;
  EXPECT_FALSE(manager.GetOrderClass(386, &c, &v));
  EXPECT_FALSE(manager.GetOrderClass(0, &c, &v));
  EXPECT_TRUE(manager.GetOrderClass(5, &c, &v));  // infos are zero before loading
  EXPECT_EQ(manager.GetOrderIndex(12345), 0);
}

TEST(OrderManagerTest, QueueTakesTheLowestSlot) {
  cltOrderManager manager;
  for (int i = 1; i <= 3; ++i) ASSERT_EQ(manager.PushOrder(Numbered(2, i)), 1);
  cltOrder out;
  ASSERT_EQ(manager.PopOrder(&out), 1);
  EXPECT_EQ(out.GetParam32(4), 1);
  EXPECT_EQ(out.value, 0);  // pushing clears the value byte
  ASSERT_EQ(manager.PushOrder(Numbered(2, 4)), 1);
  ASSERT_EQ(manager.PopOrder(&out), 1);
  EXPECT_EQ(out.GetParam32(4), 4);
  EXPECT_EQ(manager.PopOrder(&out), 1);
  EXPECT_EQ(manager.PopOrder(&out), 1);
  EXPECT_EQ(manager.PopOrder(&out), 0);

  for (int i = 0; i < cltOrderManager::kQueued; ++i) ASSERT_EQ(manager.PushOrder(Numbered(2, i)), 1);
  EXPECT_EQ(manager.PushOrder(Numbered(2, 99)), 0);

  cltOrderManager reserved;
  for (int i = 1; i <= 4; ++i) reserved.AddReservedOrder(Numbered(2, i));
  EXPECT_EQ(reserved.GetReservedCount(), 3);
  int seen = 0;
  while (reserved.NextOrder(&out) == 1) EXPECT_EQ(out.GetParam32(4), ++seen);
  EXPECT_EQ(seen, 3);
}

class Hero : public cltCharCommon {};

TEST(OrderManagerTest, InputOrdersCarryTheHerosCharUnique) {
  cltCharManager characters;
  Hero hero;
  characters.LinkChar(1, &hero);
  ASSERT_TRUE(hero.SetChar(characters, 1, 1, 1234));
  ASSERT_TRUE(characters.GetChar(20)->SetChar(characters, 20, 7, 0x12345));
  cltOrderManager manager;
  manager.SetCharManager(&characters);
  manager.MakeInputOrder(cltOrderManager::kMove, 30, 40, 0);
  manager.MakeInputOrder(cltOrderManager::kAttack, 0, 0, 20);
  cltOrder out;
  ASSERT_EQ(manager.NextOrder(&out), 1);
  EXPECT_EQ(out.code, 27);
  EXPECT_EQ(out.GetParam16(4), 30);
  EXPECT_EQ(out.GetParam16(6), 40);
  EXPECT_EQ(out.issuer, 1234);
  ASSERT_EQ(manager.NextOrder(&out), 1);
  EXPECT_EQ(out.code, 29);
  EXPECT_EQ(out.GetParam16(4), 0x2345);

  // A dead hero issues with 0; an unknown code still goes in after the box.
  cltOrder dead;
  cltOrderManager::MakeStop(&dead, cltOrderManager::kDie, 0);
  hero.SetOrder(dead);
  platform::ClearMessageBoxLog();
  manager.MakeInputOrder(3, 0, 0, 0);
  ASSERT_EQ(manager.NextOrder(&out), 1);
  EXPECT_EQ(out.issuer, 0);
  EXPECT_EQ(platform::MessageBoxLog().size(), 1u);

  // Giving orders to field characters.
  EXPECT_EQ(manager.OrderCharMove(20, 5, 6, 1), 1);
  EXPECT_EQ(characters.GetChar(20)->GetOrder().code, 27);
  EXPECT_EQ(manager.OrderChar(21, 1), 0);
  characters.LinkChar(1, nullptr);
}

TEST(OrderManagerTest, WireLayoutOfTheOrderMessage) {
  cltOrder order;
  cltOrderTargetInfo target{0x01020304, 7, -2};
  cltOrderManager::MakeAttack(&order, 0x0A0B, 3, 4, 6, &target);
  order.issuer = 99;
  order.carried[0] = 0xEE;
  std::uint8_t wire[cltOrder::kWireSize];
  order.Write(wire);
  EXPECT_EQ(wire[0], 29);
  EXPECT_EQ(wire[1], 6);
  EXPECT_EQ(wire[4], 0x0B);
  EXPECT_EQ(wire[5], 0x0A);
  EXPECT_EQ(wire[6], 3);
  EXPECT_EQ(wire[7], 4);
  EXPECT_EQ(wire[24], 0xEE);
  EXPECT_EQ(wire[44], 0x04);
  EXPECT_EQ(wire[48], 7);
  EXPECT_EQ(wire[50], 0xFE);
  EXPECT_EQ(wire[52], 99);
  cltOrder back;
  back.Read(wire);
  EXPECT_EQ(std::memcmp(&back, &order, sizeof(order)), 0);
  // Copying leaves the carried bytes and the issuer alone.
  cltOrder copy;
  copy.CopyFrom(order);
  EXPECT_EQ(copy.carried[0], 0);
  EXPECT_EQ(copy.issuer, 0);
  EXPECT_EQ(copy.target.value, 0x01020304);
}

}  // namespace
