// Return-code notices: the generic line, codes that show nothing, filled
// templates, and the rate limit of codes 486 and 487.
#include "client/handlers/cltServerRtnVal.h"
#include "client/handlers/tests/HandlerFixture.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/quest/cltQuestManager.h"
#include "presentation/cltTextMotion.h"

namespace handlertest {
namespace {

class ReturnCodeTest : public HandlerFixture {
 protected:
  std::vector<std::string> Show(std::int32_t code, std::int32_t p1 = 0, std::int32_t p2 = 0,
                                std::int32_t p3 = 0) {
    client->GetTextMotion()->Clear();
    cltServerRtnVal value;
    value.SetInt4(code, p1, p2, p3);
    client->ServerReturnNotice(&value, 0);
    return Lines();
  }
  using L = std::vector<std::string>;
};

TEST_F(ReturnCodeTest, LinesOfCodes) {
  struct Case {
    std::int32_t code, p1, p2, p3;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {591, 0, 0, 0, {"0:N214"}},
      {-1, 0, 0, 0, {"0:N214"}},
      {83, 0, 0, 0, {"0:N214"}},
      {0, 0, 0, 0, {"0:N215"}},
      {6, 0, 0, 0, {"0:N221"}},
      {62, 0, 0, 0, {"1:N1145"}},
      {31, 0, 0, 0, {}},
      {253, 0, 0, 0, {}},
      {282, 0, 0, 0, {}},
      {393, 0, 0, 0, {}},
      {507, 0, 0, 0, {}},
      {508, 0, 0, 0, {}},
      {36, 42, 0, 0, {"2:n=42"}},
      {190, 5543, 25, 3, {"3:v=2"}},
      {190, 5543, 25, 26, {"3:v=250"}},
      {190, 5543, 25, 8, {"3:v=25"}},
      {190, 3342, 0, 0, {"3:N679"}},
      {190, 1, 0, 0, {}},
      {224, 0, 0, 0, {"0:30/30"}},
      {116, 1, 0, 0, {"0:N1387"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Show(c.code, c.p1, c.p2, c.p3), c.lines);
  }
}

TEST_F(ReturnCodeTest, ExperienceIsShownWithDigitGrouping) {
  client->pclCM->GetIDManager().AddChar(cltCharManager::kHeroID, 1, true);
  cltPersonInfo* record = client->pclPIF->GetPersonInfo(cltCharManager::kHeroID);
  ASSERT_NE(record, nullptr);
  const std::u16string name = u"Aria";
  std::copy(name.begin(), name.end(), record->sols[2].name);
  EXPECT_EQ(Show(107, 2, 1234567), L{"0:Aria got 1,234,567"});
  EXPECT_EQ(client->sounds.back(), 4);
  // A slot without a name shows nothing.
  EXPECT_EQ(Show(108, 3, 1), L{});
}

TEST_F(ReturnCodeTest, DurationInMinutesAndSecondsGoesToTheNoticeWindow) {
  Show(332, 125000);
  cltHandlerWindow* notice = ExistingWindow(6);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->HasCall("ShowMsg M583|2 min 5 s"));
  EXPECT_TRUE(notice->GetVisible());
}

TEST_F(ReturnCodeTest, LimitedCodesShowOncePerMinuteBelowLevel100) {
  client->pclQuestManager->AddQuestUnit(12, u"Rescue");
  EXPECT_EQ(Show(486, 1, 0x10000 + 12), L{"1: Rescue"});
  Advance(59999);
  EXPECT_EQ(Show(486, 1, 12), L{});
  EXPECT_EQ(Show(487, 9), L{});
  Advance(1);
  EXPECT_EQ(Show(487, 9), L{"1:lv 9"});
  // Without a quest unit nothing is shown and the moment is kept.
  Advance(60000);
  const std::uint32_t last = client->GetLastLimitedNoticeTime();
  EXPECT_EQ(Show(486, 1, 99), L{});
  EXPECT_EQ(client->GetLastLimitedNoticeTime(), last);
}

TEST_F(ReturnCodeTest, LimitedCodesWaitHalfAnHourFromLevel100) {
  client->pclCM->GetIDManager().AddChar(cltCharManager::kHeroID, 1, true);
  client->pclPIF->GetPersonInfo(cltCharManager::kHeroID)->sols[0].level = 100;
  EXPECT_EQ(Show(487, 1), L{"1:lv 1"});
  Advance(1799999);
  EXPECT_EQ(Show(487, 1), L{});
  Advance(1);
  EXPECT_EQ(Show(487, 1), L{"1:lv 1"});
}

TEST_F(ReturnCodeTest, NotifyKind108CarriesTheCode) {
  logintest::Payload p(28);
  p.I32(0, 108).I32(4, 9);
  client->GetTextMotion()->Clear();
  Receive(270, p.Bytes());
  EXPECT_EQ(Lines(), L{"0:N100"});
  p.I32(0, 107);
  client->GetTextMotion()->Clear();
  Receive(270, p.Bytes());
  EXPECT_EQ(Lines(), L{});
}

}  // namespace
}  // namespace handlertest
