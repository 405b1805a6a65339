// Orders, the automatic walk, the repair slots, mail boxes, the diary and
// the bonus-time table.
#include "client/handlers/tests/HandlerFixture.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/housing/cltSkillMasterManager.h"
#include "game/villages/cltPostOfficeManager.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"
#include "presentation/cltClientBonusTimeManager.h"

namespace handlertest {
namespace {

using L = std::vector<std::string>;

class OtherHandlersTest : public HandlerFixture {
 protected:
  void MakeHero() {
    Receive(343, WorldSettingsPayload(kServiceCode, 0));
    CharEntry own;
    own.unique = kHeroPersonId;
    Receive(401, CharEntryBytes(own));
    ASSERT_TRUE(client->pclCM->IsValidID(cltCharManager::kHeroID));
    client->sent.clear();
  }
};

TEST_F(OtherHandlersTest, AutoMoveStoresADestinationOnlyBelowSlot30) {
  MakeHero();
  for (const std::uint8_t slot : {std::uint8_t{29}, std::uint8_t{30}}) {
    logintest::Payload p(32);
    p.U8(0, 1).U8(1, slot).I32(4, 0x11223344).I32(20, 1).I32(24, 7).I32(28, 8);
    Receive(1032, p.Bytes());
    EXPECT_EQ(client->GetAutoMoveTarget().x, 7);
  }
  EXPECT_EQ(platform::le::ReadI32(client->GetDestination(29).data()), 0x11223344);
  for (std::size_t s = 0; s < cltClient::kDestinationSlots; ++s) {
    if (s != 29) {
      EXPECT_EQ(platform::le::ReadI32(client->GetDestination(s).data()), 0) << s;
    }
  }
  logintest::Payload refuse(32);
  refuse.U8(0, 0).U8(1, 30);
  Receive(1032, refuse.Bytes());
  EXPECT_EQ(Lines().back(), "1:N427");
  EXPECT_EQ(client->GetAutoMoveTarget().map, -1);
}

TEST_F(OtherHandlersTest, OrderTypesAndTheInternalBox) {
  MakeHero();
  struct Case {
    std::uint8_t type;
    bool box;
    int code;
  };
  for (const Case c : {Case{2, false, 2}, Case{26, false, 26}, Case{3, true, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    platform::ClearMessageBoxLog();
    logintest::Payload p(10);
    p.U16(0, static_cast<std::uint16_t>(kHeroPersonId)).U8(4, c.type).U8(5, 4);
    Receive(284, p.Bytes());
    const auto boxes = platform::MessageBoxLog();
    if (c.box) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption, u"CommonLogic-SetChar");
      EXPECT_EQ(boxes[0].text, u"order:3");
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(client->pclCM->GetChar(cltCharManager::kHeroID)->GetOrder().code, c.code);
    }
  }
}

TEST_F(OtherHandlersTest, RepairSlotOneWithoutSlotZeroSendsNothing) {
  Receive(236, logintest::Payload(66).I32(0, 0).I32(4, 11).I32(8, 12).I32(12, 99).Text(18, u"Smith").Bytes());
  ASSERT_NE(ExistingWindow(126), nullptr);
  EXPECT_EQ(client->pclSkillMasterManager->GetPartner(), 12);
  auto entry = [](std::int32_t slot, std::int16_t unique, std::int16_t dura, std::int16_t maxDura) {
    logintest::Payload p(72);
    p.U16(20, static_cast<std::uint16_t>(unique)).U16(42, static_cast<std::uint16_t>(dura));
    p.U16(44, static_cast<std::uint16_t>(maxDura)).I32(56, 1).I32(60, slot).I32(64, 500);
    return p.Bytes();
  };
  Receive(233, entry(1, 300, 0, 0));
  EXPECT_TRUE(client->sent.empty());
  Receive(233, entry(0, 200, 5, 40));
  ASSERT_EQ(client->SentNumbers(), (std::vector<std::uint16_t>{239}));
  EXPECT_EQ(client->sent[0].size(), 5u + 40u);
  EXPECT_EQ(platform::le::ReadI16(client->sent[0].data() + 5), 200);
  EXPECT_EQ(platform::le::ReadI16(client->sent[0].data() + 5 + 2), 1);
  // Slots outside 0..1 are refused, by both the put and the update.
  Receive(233, entry(2, 300, 0, 0));
  Receive(233, entry(-1, 300, 0, 0));
  Receive(240, logintest::Payload(48).I32(36, 7).Bytes());
  EXPECT_EQ(client->sent.size(), 1u);
  Receive(233, entry(1, 300, 0, 0));
  ASSERT_EQ(client->sent.size(), 2u);
  // Material count of (40 - 5 - 1) / 10 + 1 = 4.
  EXPECT_EQ(platform::le::ReadI16(client->sent[1].data() + 5 + 2), 4);
}

TEST_F(OtherHandlersTest, MailBoxesOtherThanZeroAndOneAreRefused) {
  cltPostOfficeManager::Letter letter{};
  platform::le::WriteI32(letter.data(), 42);
  ASSERT_TRUE(client->pclPostOfficeManager->SetLetter(1, 3, letter));
  client->CreateDialog(162, 0);
  Receive(617, logintest::Payload(13).I32(0, 10).I32(4, 42).U8(12, 2).Bytes());
  Receive(616, logintest::Payload(5).I32(0, 10).U8(4, 2).Bytes());
  EXPECT_EQ(client->pclPostOfficeManager->GetLetterId(1, 3), 42);
  Receive(617, logintest::Payload(13).I32(0, 10).I32(4, 42).U8(12, 1).Bytes());
  EXPECT_EQ(client->pclPostOfficeManager->GetLetterId(1, 3), 0);
  EXPECT_TRUE(client->pclPostOfficeManager->IsChanged(1));
  EXPECT_FALSE(client->pclPostOfficeManager->IsChanged(0));
}

TEST_F(OtherHandlersTest, DiaryListKeepsAtMost20Entries) {
  std::vector<std::uint8_t> payload(8 + 23 * cltClient::kDiaryEntrySize, 0);
  platform::le::WriteI32(payload.data(), 23);
  for (std::size_t i = 0; i < 23; ++i)
    payload[8 + i * cltClient::kDiaryEntrySize] = static_cast<std::uint8_t>(i + 1);
  Receive(1425, payload);
  EXPECT_EQ(client->GetDiaryCount(), 20);
  EXPECT_EQ(client->GetDiaryEntry(19)[0], 20);
  cltHandlerWindow* ball = ExistingWindow(598);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->GetVisible());
  EXPECT_EQ(ball->CountCalls("AddEntry"), 20u);
  // A count beyond the entries that came: only whole entries are read.
  std::vector<std::uint8_t> shortList(8 + cltClient::kDiaryEntrySize, 0);
  platform::le::WriteI32(shortList.data(), 5);
  Receive(1425, shortList);
  EXPECT_EQ(client->GetDiaryCount(), 1);
}

TEST_F(OtherHandlersTest, BonusTimeTable) {
  cltClientBonusTimeManager* bonus = client->GetBonusTimeManager();
  std::vector<std::uint8_t> all(868, 0);
  all[0] = 0x5A;
  platform::le::WriteI32(all.data() + 864, 9);
  Receive(319, all);
  EXPECT_FALSE(bonus->IsReceived());
  EXPECT_EQ(bonus->GetEntry(0)[0], 0);
  platform::le::WriteI32(all.data() + 864, 1);
  Receive(319, all);
  EXPECT_TRUE(bonus->IsReceived());
  EXPECT_EQ(bonus->GetEntry(0)[0], 0x5A);
  EXPECT_EQ(bonus->GetStartStamp(7), now);
  struct Case {
    std::int32_t index;
    bool stored;
  };
  for (const Case c : {Case{7, true}, Case{8, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.index);
    const std::uint32_t rebuilds = bonus->GetRebuildCount();
    std::vector<std::uint8_t> one(108, 0x33);
    platform::le::WriteI32(one.data(), c.index);
    Receive(320, one);
    EXPECT_EQ(bonus->GetRebuildCount() - rebuilds, c.stored ? 1u : 0u);
  }
  EXPECT_EQ(bonus->GetEntry(7)[4], 0x33);
}

}  // namespace
}  // namespace handlertest
