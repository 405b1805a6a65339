#include "game/villages/cltMarketManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/common/tests/GameDataFixture.h"
#include "platform/MessageBox.h"

namespace {

struct Explain : cltStructureDialog {
  void ShowExplain(const char16_t* text, bool second) override { shown.emplace_back(text, second); }
  std::vector<std::pair<std::u16string, bool>> shown;
};

struct Calls {
  std::vector<int> sounds;
  std::vector<std::int32_t> requests;
  std::vector<std::pair<int, std::int32_t>> progress;

  cltMarketManager::Services Services() {
    cltMarketManager::Services services;
    services.playSound = [this](int effect, int a, int b) {
      EXPECT_EQ(a, 0);
      EXPECT_EQ(b, 0);
      sounds.push_back(effect);
    };
    services.marketRequestByValue = [this](std::int32_t value) {
      requests.push_back(value);
      return true;
    };
    services.sendQuestProgress = [this](int condition, std::int32_t value) {
      progress.emplace_back(condition, value);
    };
    return services;
  }
};

void LoadMarketTexts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  gametest::LoadTexts(kTextGlobal,
                      u"29\tSold out.\r\n178\tRequest sent.\r\n179\tAt most #itemnum# items.\r\n"
                      u"180\tDone.\r\n");
  gametest::LoadTexts(kTextStructure, u"7\tNot enough money.\r\n17\tRegistered.\r\n");
  gametest::LoadTexts(kTextNotify, u"266\tMarket closed.\r\n");
}

class MarketManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadMarketTexts();
    platform::ClearMessageBoxLog();
  }

  // Runs one pending return value through the market with its dialog open.
  void Return(std::int32_t kind, std::int32_t code) {
    market_.PendingReturn() = {kind, code};
    market_.ServerRtnValOperate();
  }

  Calls calls_;
  Explain dialog_;
  int owner_ = 0;
  cltMarketManager market_{&owner_, cltMarketManager::kStructureKind, nullptr, calls_.Services()};
};

TEST(MarketSaleSlots, TwelveBelowNinetyThenOnePerTenLevelsUpToSixteen) {
  const std::pair<int, int> cases[] = {{0, 12},   {89, 12},  {90, 13},  {99, 13},
                                       {100, 14}, {119, 15}, {120, 16}, {250, 16}};
  for (const auto& [level, slots] : cases)
    EXPECT_EQ(cltMarketManager::GetSaleSlotCount(level), slots) << level;
}

TEST_F(MarketManagerTest, ConstructionAndEntryList) {
  EXPECT_EQ(market_.GetStructureKind(), 4);
  EXPECT_EQ(market_.GetOwner(), &owner_);
  EXPECT_TRUE(market_.GetName().empty());
  EXPECT_TRUE(market_.IsListChanged());
  EXPECT_FALSE(market_.IsListComplete());
  EXPECT_EQ(market_.GetRequestValue(), 0);

  market_.SetListChanged(false);
  cltMarketManager::Entry entry{};
  for (int i = 0; i < cltMarketManager::kMaxEntries; ++i) {
    entry[0] = static_cast<std::uint8_t>(i);
    ASSERT_TRUE(market_.AppendEntry(entry.data()));
  }
  EXPECT_TRUE(market_.IsListChanged());
  entry[0] = 0xEE;
  EXPECT_FALSE(market_.AppendEntry(entry.data()));  // the 101st is dropped
  EXPECT_EQ(market_.GetEntryCount(), 100);
  EXPECT_EQ((*market_.GetEntry(99))[0], 99);
  EXPECT_EQ(market_.GetEntry(100), nullptr);
  EXPECT_EQ(market_.GetEntry(-1), nullptr);
}

TEST_F(MarketManagerTest, ReturnCodesBecomeTextsAndSounds) {
  market_.SetDialog(&dialog_);
  Return(168, 1);
  Return(168, 10);
  Return(168, 201);
  Return(168, 300);
  Return(168, 301);
  Return(168, 10000);
  const std::vector<std::pair<std::u16string, bool>> expected = {
      {u"Registered.", false},    {u"Not enough money.", false}, {u"At most 10,000 items.", false},
      {u"Market closed.", false}, {u"Sold out.", false},         {u"Done.", false}};
  EXPECT_EQ(dialog_.shown, expected);
  EXPECT_EQ(calls_.sounds, (std::vector<int>{3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(market_.PendingReturn().kind, 0);
  EXPECT_EQ(market_.CommonReturnCount(), 6);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST_F(MarketManagerTest, RequestAnswerHandsTheKeptValueOn) {
  market_.SetDialog(&dialog_);
  market_.SetRequestValue(77);
  Return(168, 124);
  ASSERT_EQ(dialog_.shown.size(), 1u);
  EXPECT_EQ(dialog_.shown[0].first, u"Request sent.");
  EXPECT_EQ(calls_.sounds, std::vector<int>{4});
  EXPECT_EQ(calls_.requests, std::vector<std::int32_t>{77});
  EXPECT_EQ(calls_.progress, (std::vector<std::pair<int, std::int32_t>>{{16, 77}}));
}

TEST_F(MarketManagerTest, UnknownCodesOtherKindsAndAClosedDialog) {
  market_.SetDialog(&dialog_);
  Return(168, 999);
  const auto boxes = gametest::TakeMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"F3dfd");
  EXPECT_EQ(boxes[0].text, u"Fdsf3effd:999");
  EXPECT_EQ(market_.PendingReturn().kind, 0);  // cleared after the report
  EXPECT_TRUE(dialog_.shown.empty());
  EXPECT_TRUE(calls_.sounds.empty());

  // Another kind is left to the common handling.
  Return(169, 1);
  EXPECT_EQ(market_.PendingReturn().kind, 169);
  EXPECT_EQ(market_.PendingReturn().code, 1);
  EXPECT_TRUE(dialog_.shown.empty());
  EXPECT_EQ(market_.CommonReturnCount(), 2);

  // Without the dialog the market's kind is cleared and nothing is shown.
  market_.SetDialog(nullptr);
  Return(168, 1);
  EXPECT_EQ(market_.PendingReturn().kind, 0);
  EXPECT_TRUE(dialog_.shown.empty());
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(market_.CommonReturnCount(), 3);
}

}  // namespace
