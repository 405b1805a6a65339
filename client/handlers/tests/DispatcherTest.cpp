// The dispatcher: the arrival stamp, the greeting and its answer, the
// numbers taken without effect, the lengths of the switch's cases, and the
// session, slot, village and structure cases of the switch.
#include "client/ProcessGlobals.h"
#include "client/common/cltVillageManager.h"
#include "client/handlers/tests/HandlerFixture.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/villages/cltStructureManager.h"
#include "game/villages/cltVillage.h"
#include "game/villages/cltVillageStructureSet.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "presentation/cltTextMotion.h"
#include "ui/manager/cltDUIManager.h"

namespace handlertest {
namespace {

using L = std::vector<std::string>;
constexpr int kChatDialog = 4;

// The numbers of the switch with the payload each case reads.
const std::pair<std::uint16_t, std::size_t> kSwitch[] = {
    {406, 8},    {25, 24}, {32, 52},  {34, 56},  {266, 266}, {268, 142}, {352, 2},  {396, 3},  {408, 145},
    {411, 145},  {413, 8}, {422, 4},  {574, 12}, {348, 452}, {349, 4},   {351, 9},  {353, 20}, {359, 4},
    {361, 2476}, {369, 2}, {372, 12}, {374, 12}, {377, 13},  {381, 12},  {383, 12}, {604, 4},
};

class DispatcherTest : public HandlerFixture {
 protected:
  void SetUp() override {
    HandlerFixture::SetUp();
    if (!client->pclVillageManager->IsActiveVillage(1))
      client->pclVillageManager->SetVillage(1, new cltVillage(u"Alba"));
  }
  int Dispatch(std::uint16_t number, const std::vector<std::uint8_t>& payload) {
    const auto message = logintest::MakeMessage(number, payload);
    return client->DoMsg(message.data(), 1);
  }
  std::vector<std::uint8_t> Hello(std::int32_t unique, std::int16_t version) {
    Bytes p(8);
    p.I32(0, unique).U8(4, 0x12).U8(5, 0x34).I16(6, version);
    return p.Get();
  }
  std::vector<platform::MessageBoxRecord> Boxes() const { return platform::MessageBoxLog(); }
  std::string BoxText(std::size_t i) const { return platform::Utf16ToUtf8(Boxes()[i].text); }
  std::string BoxCaption(std::size_t i) const { return platform::Utf16ToUtf8(Boxes()[i].caption); }
};

TEST_F(DispatcherTest, GreetingAnswersWithTheLoginCheckRecord) {
  std::array<std::uint8_t, 16> check{};
  for (std::size_t i = 0; i < check.size(); ++i) check[i] = static_cast<std::uint8_t>(i + 1);
  client->SetLoginCheckInfo(check);
  EXPECT_EQ(Dispatch(406, Hello(5150, static_cast<std::int16_t>(client->GetGameVersion()))), 1);
  EXPECT_EQ(client->GetHeroUnique(), 5150);
  EXPECT_TRUE(client->IsGameReady());
  ASSERT_EQ(client->SentNumbers(), std::vector<std::uint16_t>{410});
  const auto& sent = client->sent[0];
  ASSERT_EQ(sent.size(), 21u);
  EXPECT_TRUE(std::equal(check.begin(), check.end(), sent.begin() + 5));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(g_dwQuitRequestTime, 0u);
}

TEST_F(DispatcherTest, NewerServerVersionShowsTheBoxAndEndsTheClient) {
  const std::int32_t version = client->GetGameVersion();
  Dispatch(406, Hello(5150, static_cast<std::int16_t>(version + 1)));
  EXPECT_TRUE(client->sent.empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(BoxCaption(0), "M157");
  EXPECT_EQ(BoxText(0), "need " + std::to_string(version) + " have " + std::to_string(version + 1));
  EXPECT_EQ(g_dwQuitRequestTime, 1u);
  EXPECT_TRUE(client->IsGameReady());
}

TEST_F(DispatcherTest, GreetingClearsTheServerCloseNotice) {
  Dispatch(1422, {});
  EXPECT_TRUE(client->GetServerCloseNotice());
  Dispatch(406, Hello(5150, 0));
  EXPECT_FALSE(client->GetServerCloseNotice());
  Dispatch(1509, {});
  EXPECT_FALSE(client->GetServerCloseNotice());
  Dispatch(1508, {});
  EXPECT_TRUE(client->GetServerCloseNotice());
}

TEST_F(DispatcherTest, EveryMessageIsStampedWhateverHandlesIt) {
  // Table-bound, above the table, switch, ignored and unknown numbers.
  const std::pair<std::uint16_t, int> cases[] = {{343, 1}, {1535, 1}, {4000, 1}, {376, 1}, {435, 1}, {606, 1},
                                                 {623, 1}, {697, 1},  {699, 1},  {701, 1}, {703, 1}, {738, 1},
                                                 {38, 1},  {1525, 1}, {6, 1},    {400, 0}, {1534, 0}};
  for (const auto& [number, result] : cases) {
    SCOPED_TRACE(number);
    Advance(7);
    EXPECT_EQ(Dispatch(number,
                       number == 343 ? WorldSettingsPayload(kServiceCode, 0) : std::vector<std::uint8_t>(4)),
              result);
    EXPECT_EQ(client->GetLastGameMsgTime(), now);
  }
}

TEST_F(DispatcherTest, SwitchCasesOneByteShortChangeNothing) {
  for (const auto& [number, payload] : kSwitch) {
    SCOPED_TRACE(number);
    EXPECT_EQ(cltClient::GetSwitchPayloadSize(number), payload);
    const std::size_t sent = client->sent.size();
    const std::size_t sounds = client->sounds.size();
    const std::size_t boxes = Boxes().size();
    const std::size_t notices = Notices(front).size();
    EXPECT_EQ(Dispatch(number, std::vector<std::uint8_t>(payload - 1, 0x01)), 1);
    EXPECT_EQ(client->sent.size(), sent);
    EXPECT_EQ(client->sounds.size(), sounds);
    EXPECT_EQ(Boxes().size(), boxes);
    EXPECT_EQ(Notices(front).size(), notices);
    EXPECT_EQ(client->GetHeroUnique(), 0);
  }
}

// Message 266: a name of n characters, then the text, in 256 shared bytes.
std::vector<std::uint8_t> Broadcast(std::int32_t n, const std::u16string& name, const std::u16string& text,
                                    std::uint8_t plain) {
  Bytes p(266);
  p.I32(4, n);
  std::size_t at = 8;
  for (char16_t c : name) {
    p.U16(at, c);
    at += 2;
  }
  for (char16_t c : text) {
    p.U16(at, c);
    at += 2;
  }
  p.U8(265, plain);
  return p.Get();
}

TEST_F(DispatcherTest, BroadcastChatNameLengthIsChecked) {
  client->GetDialog(kChatDialog);
  auto* chat = ExistingWindow(kChatDialog);
  ASSERT_NE(chat, nullptr);
  Dispatch(266, Broadcast(0, u"", u"hello", 1));
  EXPECT_TRUE(chat->HasCall("AddChatLine 6 |hello"));
  Dispatch(266, Broadcast(3, u"Bob", u"hi", 0));
  EXPECT_TRUE(chat->HasCall("AddBroadcast Bob|hi"));
  const std::size_t calls = chat->Calls().size();
  Dispatch(266, Broadcast(-1, u"", u"bad", 1));
  Dispatch(266, Broadcast(200, u"", u"bad", 1));
  EXPECT_EQ(chat->Calls().size(), calls);
}

TEST_F(DispatcherTest, CharacterSlotsWithinTheirRanges) {
  Bytes slot(145);
  slot.U8(0, 8).I32(4, 99).U16(8, u'Z').I32(100, 12).I16(104, 40);
  Dispatch(408, slot.Get());
  const std::uint8_t* entry = client->CharListEntry(8);
  EXPECT_EQ(entry[0], 8);
  EXPECT_EQ(platform::le::ReadI32(entry + 4), 99);
  EXPECT_EQ(platform::le::ReadI32(entry + 100), 12);
  EXPECT_EQ(platform::le::ReadI16(entry + 104), 40);

  // Slot 2 rebuilds the selection window, slot 1 does not.
  client->CreateDialog(34, 0);
  auto* select = ExistingWindow(34);
  ASSERT_NE(select, nullptr);
  slot.U8(0, 1);
  Dispatch(411, slot.Get());
  EXPECT_EQ(select->CountCalls("Refresh"), 0u);
  slot.U8(0, 2);
  Dispatch(408, slot.Get());
  EXPECT_EQ(select->CountCalls("Refresh"), 1u);

  for (std::int8_t bad : {3, -1}) {
    Bytes deletion(8);
    deletion.U8(1, static_cast<std::uint8_t>(bad)).I32(4, 5);
    Dispatch(413, deletion.Get());
  }
  EXPECT_EQ(select->CountCalls("Refresh"), 1u);
  Bytes deletion(8);
  deletion.U8(1, 1).I32(4, 5);
  Dispatch(413, deletion.Get());
  EXPECT_EQ(platform::le::ReadI32(client->CharListEntry(1) + 136), 5);
  EXPECT_EQ(select->CountCalls("Refresh"), 2u);

  Bytes clear(3);
  clear.U8(2, 1);
  Dispatch(396, clear.Get());
  EXPECT_EQ(platform::le::ReadI32(client->CharListEntry(1) + 4), 0);
  EXPECT_EQ(platform::le::ReadI16(client->CharListEntry(1) + 62), -1);
}

TEST_F(DispatcherTest, VillageIndexOutsideItsRangeShowsTheBox) {
  for (std::int16_t village : {0, 100}) {
    platform::ClearMessageBoxLog();
    Bytes p(452);
    p.I16(0, village);
    Dispatch(348, p.Get());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxCaption(0), "fd0284");
    EXPECT_EQ(BoxText(0), "villageunique:" + std::to_string(village));
  }
  EXPECT_EQ(ExistingWindow(155), nullptr);
}

TEST_F(DispatcherTest, VillagePointBonusUsesTheMercenariesAverageLevel) {
  ASSERT_TRUE(client->pclVillageManager->IsActiveVillage(1));
  cltPersonInfo* hero = client->pclPIF->GetPersonInfo(1);
  client->GetDialog(kChatDialog);
  auto* chat = ExistingWindow(kChatDialog);
  ASSERT_NE(chat, nullptr);
  const std::u16string villageName = client->pclVillageManager->GetVillage(1)->GetName();
  const struct {
    std::int16_t level;
    std::int32_t amount;
    std::uint8_t noBonus;
    std::string bonus;  // empty: no bonus line
    int sound;
  } cases[] = {{7, 5, 0, "bonus 10", 42}, {30, 5, 0, "bonus 30", 42}, {30, 5, 1, "", 42}, {30, -5, 0, "", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    hero->sols[0].kind = 1;
    hero->sols[0].level = c.level;
    hero->sols[1].kind = 2;
    hero->sols[1].level = c.level;
    const std::size_t before = chat->Calls().size();
    Bytes p(13);
    p.U8(0, 1).I32(4, c.amount).I32(8, 1).U8(12, c.noBonus);
    Dispatch(377, p.Get());
    const auto& calls = chat->Calls();
    ASSERT_EQ(calls.size() - before, c.bonus.empty() ? 1u : 2u);
    EXPECT_EQ(calls[before], "AddChatLine 6 I249|" + platform::Utf16ToUtf8(villageName) + " 5" +
                                 (c.amount > 0 ? " up" : " down"));
    if (!c.bonus.empty()) {
      EXPECT_EQ(calls[before + 1], "AddChatLine 1 I249|" + c.bonus);
    }
    EXPECT_EQ(client->sounds.back(), c.sound);
  }
}

TEST_F(DispatcherTest, StructureInfoOfAnUnknownRankTypeShowsTheBox) {
  Bytes p(8);
  p.I32(0, 3);
  Dispatch(604, p.Get());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(BoxCaption(0), "GAMEMSG_RESPONSE_STRINFO");
  EXPECT_EQ(BoxText(0), "NoStr:3");
  p.I32(0, 2);
  Dispatch(604, p.Get());
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(client->GetStructureManager(2)->GetStrInfo().size(), 8u);
}

TEST_F(DispatcherTest, StructuresAreBuiltOnlyInEmptySlotsAndAskForTheBlock) {
  ASSERT_TRUE(client->pclVillageStructureSet->AddEntry({0x10005, 3, u"Bank"}));
  cltVillage* village = client->pclVillageManager->GetVillage(1);
  Bytes p(12);
  p.I32(0, 1).I16(4, 2).I32(8, 0x10005);
  Dispatch(383, p.Get());
  EXPECT_EQ(village->GetStructureKind(2), 5);
  EXPECT_EQ(village->GetBuiltFlag(3), 1);
  ASSERT_EQ(client->SentNumbers(), std::vector<std::uint16_t>{347});
  EXPECT_EQ(platform::le::ReadI32(client->sent[0].data() + 5), 1);
  ASSERT_FALSE(Notices(front).empty());
  // The slot is taken: nothing changes, the request and the notice follow.
  p.I16(4, 2).I32(8, 0x10007);
  Dispatch(383, p.Get());
  EXPECT_EQ(village->GetStructureKind(2), 5);
  EXPECT_EQ(client->sent.size(), 2u);
  // Slots outside 0..8 and villages that do not exist are refused.
  p.I16(4, 9);
  Dispatch(381, p.Get());
  p.I32(0, 98).I16(4, 2);
  Dispatch(381, p.Get());
  EXPECT_EQ(client->sent.size(), 2u);
  p.I32(0, 1).I16(4, 2);
  Dispatch(381, p.Get());
  EXPECT_EQ(village->GetStructureKind(2), 0);
  EXPECT_EQ(village->GetBuiltFlag(3), 0);
}

TEST_F(DispatcherTest, FieldObjectSlotsOutsideTheBlockAreRefused) {
  cltVillage* village = client->pclVillageManager->GetVillage(1);
  Bytes p(12);
  p.I16(0, 4).I16(2, 5).U16(4, 49).I16(6, 70).I32(8, 1);
  Dispatch(372, p.Get());
  EXPECT_EQ(village->GetFieldObject(49)[2], 70);
  EXPECT_TRUE(client->GetObjectKindBanner());
  const auto block = village->GetStructureBlock();
  p.U16(4, 50);
  Dispatch(372, p.Get());
  EXPECT_EQ(village->GetStructureBlock(), block);
  p.U16(4, 49);
  Dispatch(374, p.Get());
  EXPECT_EQ(village->GetFieldObject(49)[2], 0);
  EXPECT_FALSE(client->GetObjectKindBanner());
}

TEST_F(DispatcherTest, VillageNoticeIsReadWithinThePayload) {
  // A text without a terminator ends with the message.
  Bytes p(4 + 6);
  p.U16(4, u'a').U16(6, u'b').U16(8, u'c');
  Dispatch(359, p.Get());
  EXPECT_EQ(client->GetVillageNoticeText(), u"abc");
  Bytes gate(4 + 4);
  gate.I32(0, 2).U16(4, u'G').U16(6, u'x');
  Dispatch(349, gate.Get());
  EXPECT_EQ(client->GetTextMotion()->GetTitleIndex(), 2);
  ASSERT_NE(ExistingWindow(155), nullptr);
  EXPECT_TRUE(ExistingWindow(155)->HasCall("SetIndex 2"));
}

}  // namespace
}  // namespace handlertest
