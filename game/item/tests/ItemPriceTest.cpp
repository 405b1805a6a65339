// The price table and the coin interest.
#include <gtest/gtest.h>

#include "game/item/cltItemPriceTable.h"
#include "game/item/tests/ItemTestData.h"
#include "game/time/cltGameDate.h"

namespace {

using itemtest::AddItem;

constexpr int kCoin = 10;
constexpr int kInterestCoin = 11;

class ItemPrices : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    manager = itemtest::MakeManager();
    AddItem(*manager, 5, 1);
    AddItem(*manager, kCoin, 54, [](cltItemInfo& i) {
      i.useCode = 61;
      i.etcValue = 5;
    });
    AddItem(*manager, kInterestCoin, 54, [](cltItemInfo& i) {
      i.useCode = 61;
      i.useSubCode = 30;
      i.etcValue = 1024;
    });
    prices = std::make_unique<cltItemPriceTable>(*manager);
  }
  void LoadBands(const std::vector<std::u16string>& rows, const char16_t* world) {
    std::vector<std::u16string> lines = {u"<data>", u"World\tEnd1\tRate1\tEnd2\tRate2\tEnd3\tRate3"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back(u"<end>");
    const auto bytes = itemtest::Table(lines);
    prices->LoadCoinInterestMemory(bytes.data(), bytes.size(), world);
  }
  std::unique_ptr<cltItemManager> manager;
  std::unique_ptr<cltItemPriceTable> prices;
};

TEST_F(ItemPrices, EntriesTakeTheLastReportedPrice) {
  ASSERT_NE(prices->GetEntry(5), nullptr);
  EXPECT_EQ(prices->GetEntry(5)->priceUnique, 5);
  EXPECT_EQ(prices->GetEntry(99), nullptr);
  prices->RecordTradePrice(5, 1234567890123ll, 100);
  prices->RecordTradePrice(5, 70, 1);
  const cltItemPriceEntry* entry = prices->GetEntry(5);
  EXPECT_EQ(entry->price, 70);
  EXPECT_EQ(entry->sampleCount, 1);
  EXPECT_FLOAT_EQ(entry->averagePrice, 70.0f);
  prices->RecordTradePrice(99, 5, 1);  // ignored
  EXPECT_EQ(prices->GetEntry(99), nullptr);
}

TEST_F(ItemPrices, FlatInterestLiesJustBelowOnePercent) {
  struct Case {
    int years;
    std::int64_t amount, interest;
  };
  const Case cases[] = {{3, 1000, 29},
                        {3, 1024, 30},
                        {1, 1000, 9},
                        {0, 1000, 0},
                        {-4, 1000, 0},
                        {1, 100, 0},
                        {100, 1000000000, 999999977}};
  for (const Case& c : cases) EXPECT_EQ(prices->CoinInterest(c.years, c.amount), c.interest) << c.years;
}

TEST_F(ItemPrices, BandedInterest) {
  LoadBands(
      {u"Other\t60\t90\t70\t90\t80\t90", u"Home\t51\t25\t54\t50\t59\t75", u"Home\t99\t99\t99\t99\t99\t99"},
      u"Home");
  ASSERT_TRUE(prices->IsCoinInterestLoaded());
  EXPECT_EQ(prices->GetBand(0).endYear, 2);
  EXPECT_FLOAT_EQ(prices->GetBand(2).rate, 0.75f);
  struct Case {
    int years;
    std::int64_t interest;
  };
  const Case cases[] = {{1, 256}, {2, 512}, {4, 1536}, {10, 5888}, {12, 7424}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(prices->CoinInterest(c.years, 1024), c.interest) << c.years;
  LoadBands({u"Home\t50\t1\t50\t0\t50\t0"}, u"Home");
  EXPECT_EQ(prices->CoinInterest(1, 1000), 9);       // 1 % is stored just below 0.01
  EXPECT_EQ(prices->CoinInterest(5, 1000), 9 + 39);  // later years at the last known rate, cut once
}

TEST_F(ItemPrices, BandsThatDoNotRiseTakeNoYears) {
  LoadBands({u"Home\t55\t10\t-2147483648\t50\t52\t20"}, u"Home");
  EXPECT_EQ(prices->GetBand(1).endYear, -2147483647 - 1);  // cut, not wrapped
  // band 1 takes 6 years at 10 %, the others none; 4 more years at 20 %.
  EXPECT_EQ(prices->CoinInterest(10, 1000), 600 + 800);
}

TEST_F(ItemPrices, UnknownWorldOrMissingFileKeepsTheFlatRule) {
  LoadBands({u"Other\t51\t25\t54\t50\t59\t75"}, u"Home");
  EXPECT_FALSE(prices->IsCoinInterestLoaded());
  EXPECT_EQ(prices->CoinInterest(3, 1000), 29);
  LoadBands({u"Home\t51\t25\t54\t50\t59\t75"}, u"Home");
  EXPECT_TRUE(prices->IsCoinInterestLoaded());
  ItemDataServices services;
  services.root = itemtest::TempFolder("noprices");
  auto other = itemtest::MakeManager(services);
  cltItemPriceTable table(*other);
  table.LoadCoinInterest(u"Home");
  EXPECT_FALSE(table.IsCoinInterestLoaded());
}

TEST_F(ItemPrices, CoinInterestFileFallsBackToTheDefaultLanguage) {
  ItemDataServices services;
  services.root = itemtest::TempFolder("prices");
  services.language = u"KOR";
  services.defaultLanguage = u"ENG";
  itemtest::WriteFile(services.root + "/LANG/ENG/Item/VMCoinInterestInfo.ndt",
                      itemtest::Table({u"<data>", u"heading", u"Home\t51\t25\t54\t50\t59\t75", u"<end>"}));
  auto other = itemtest::MakeManager(services);
  cltItemPriceTable table(*other);
  table.LoadCoinInterest(u"Home");
  EXPECT_TRUE(table.IsCoinInterestLoaded());
  EXPECT_EQ(table.CoinInterest(1, 1024), 256);
}

TEST_F(ItemPrices, NpcBuyingPrice) {
  EXPECT_EQ(prices->GetNPCBuyingPrice(kCoin, 1), 10);  // worth 5: at least 10
  manager->GetItemInfo(kCoin)->etcValue = 500;
  EXPECT_EQ(prices->GetNPCBuyingPrice(kCoin, 1), 500);
  EXPECT_EQ(prices->GetNPCBuyingPrice(kCoin, 0), 10);
  EXPECT_EQ(prices->GetNPCBuyingPrice(5, 1), 10);
  EXPECT_EQ(prices->GetNPCBuyingPrice(999, 1), 10);
  EXPECT_EQ(prices->GetNPCBuyingPrice(kInterestCoin, 1), 1024);  // no clock: no years
  cltGameDate clock;
  clock.Set(52, 1, 1, 0, 0);
  manager->SetGameClock(&clock);
  EXPECT_EQ(prices->GetNPCBuyingPrice(kInterestCoin, 1), 1024 + 30);
  manager->GetItemInfo(kInterestCoin)->etcValue = 2147483647;
  EXPECT_EQ(prices->GetNPCBuyingPrice(kInterestCoin, 1), 2100000000);
}

}  // namespace
