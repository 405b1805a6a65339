// The security card, the waiting queue and the back-to-login window.
#include <gtest/gtest.h>

#include "dialogs/frontend/CFBackToLoginDlg.h"
#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/CFNewSelectWorldListDlg.h"
#include "dialogs/frontend/CFSecurityCardDlg.h"
#include "dialogs/frontend/CFWaitPersonDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/tests/FrontEndTestSupport.h"
#include "platform/LittleEndian.h"

namespace frontendtest {
namespace {

class FrontEndFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFrontEndTexts();
    frontend::SetHost(&host);
  }
  void TearDown() override { frontend::SetHost(nullptr); }
  RecordingHost host;
};

using SecurityCardTest = FrontEndFixture;

TEST_F(SecurityCardTest, CellsNameTheirColumnLetterAndRow) {
  CFSecurityCardDlg card;
  const struct {
    std::int32_t cell;
    const char* label;
  } cases[] = {{0, "A-1"}, {8, "I-1"}, {9, "A-2"}, {17, "I-2"}, {80, "I-9"}};
  for (const auto& c : cases) {
    card.SetCell(1, c.cell);
    EXPECT_EQ(U8(card.GetCellLabel(1)), c.label) << c.cell;
    EXPECT_EQ(card.GetCell(1), c.cell);
  }
  card.SetCell(3, 5);  // no fourth cell
  EXPECT_EQ(U8(card.GetCellLabel(0)), "");
}

TEST_F(SecurityCardTest, OkSendsTheThreeNumbersOnlyWhenNoBoxIsEmpty) {
  CFSecurityCardDlg card;
  card.Create();
  card.SetInput(0, u"12");
  card.SetInput(1, u"x5");
  card.OnEvent(CFSecurityCardDlg::kOkButton, 0x0101);
  EXPECT_TRUE(host.sent.empty());
  card.SetInput(2, u"0789");  // at most three characters
  EXPECT_EQ(card.GetInput(2), u"078");
  card.OnEvent(CFSecurityCardDlg::kOkButton, 0x0101);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].number, 20006);
  ASSERT_EQ(host.sent[0].payload.size() + 5, 17u);
  const auto& p = host.sent[0].payload;
  EXPECT_EQ(platform::le::ReadI32(p.data()), 12);
  EXPECT_EQ(platform::le::ReadI32(p.data() + 4), 0);  // letters read as 0
  EXPECT_EQ(platform::le::ReadI32(p.data() + 8), 78);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(card.GetInput(i).empty());
  // Tab walks the boxes round.
  card.OnEvent(6137, 0x0603);
  EXPECT_EQ(card.GetFocusedInput(), 0);
  card.OnEvent(6135, 0x0603);
  EXPECT_EQ(card.GetFocusedInput(), 1);
}

TEST_F(SecurityCardTest, TheCardGivesUpAfterThreeHundredSecondsBackAtTheLogin) {
  TempInstall install;
  CFLoginDlg login(install.Folder());
  host.dialogs[33] = &login;
  CFSecurityCardDlg card;
  host.now = 5000;
  card.Create();
  EXPECT_TRUE(card.IsVisible());
  EXPECT_EQ(card.GetOpenTime(), 5000u);
  // The check runs every 6000 ms.
  host.now = 5000 + 300000;
  card.Action(host.now);
  EXPECT_TRUE(card.IsVisible());
  host.now += 1;
  card.Action(host.now);  // within 6000 ms of the last check: not run
  EXPECT_TRUE(card.IsVisible());
  host.now += 6000;
  card.Action(host.now);
  EXPECT_FALSE(card.IsVisible());
  EXPECT_TRUE(host.Has("close:481"));
  EXPECT_TRUE(host.Has("logo"));
  EXPECT_TRUE(login.IsVisible());
  EXPECT_EQ(U8(login.GetMessageLine()), "N200");
}

TEST_F(SecurityCardTest, CancelOrCloseGoBackOnlyBeforeTheGame) {
  for (int control : {CFSecurityCardDlg::kCancelButton, 1}) {
    host.lines.clear();
    CFSecurityCardDlg card;
    card.Create();
    host.step = 10;
    card.OnEvent(control, 0x0101);
    EXPECT_FALSE(card.IsVisible());
    EXPECT_FALSE(host.Has("logo"));
    EXPECT_TRUE(host.Has("close:481"));
    host.step = 4;
  }
}

using WaitPersonTest = FrontEndFixture;

TEST_F(WaitPersonTest, QuestionsWaitLongerForLaterPlacesAndTheFirstTime) {
  CFNewSelectWorldListDlg worlds;
  host.dialogs[31] = &worlds;
  CFWaitPersonDlg queue;
  queue.Create();
  EXPECT_FALSE(queue.IsVisible());
  host.now = 10000;
  queue.SetQueuePlace(25);
  EXPECT_TRUE(queue.IsVisible());
  // The first question after 6000 + 2000 ms.
  for (std::uint32_t t = 1000; t < 8000; t += 1000) {
    host.now = 10000 + t;
    queue.OnAction();
    EXPECT_TRUE(host.sent.empty()) << t;
  }
  host.now = 18000;
  queue.OnAction();
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].number, 11);
  EXPECT_EQ(host.sent[0].payload.size(), 2u);
  EXPECT_EQ(U8(queue.GetPlaceText()), "place 26");
  // The answer restarts the wait: the next question 2000 + 2000 ms later.
  host.now = 18500;
  queue.SetQueuePlace(25);
  for (std::uint32_t t = 1000; t < 4000; t += 1000) {
    host.now = 18500 + t;
    queue.OnAction();
  }
  EXPECT_EQ(host.sent.size(), 1u);
  host.now = 22500;
  queue.OnAction();
  EXPECT_EQ(host.sent.size(), 2u);
}

TEST_F(WaitPersonTest, FrontPlacesAskEverySecondAndNegativePlacesShowOne) {
  CFNewSelectWorldListDlg worlds;
  host.dialogs[31] = &worlds;
  CFWaitPersonDlg queue;
  queue.Create();
  queue.SetQueuePlace(-3);
  host.now += 1000;
  queue.OnAction();
  EXPECT_EQ(U8(queue.GetPlaceText()), "place 1");
  EXPECT_EQ(host.sent.size(), 1u);
  // Unanswered: nothing until 20000 ms have passed, then asked again.
  host.now += 19999;
  queue.OnAction();
  EXPECT_TRUE(queue.IsQuestionSent());
  host.now += 1;
  queue.OnAction();
  EXPECT_FALSE(queue.IsQuestionSent());
  queue.OnAction();
  EXPECT_EQ(host.sent.size(), 2u);
  // An entered world stops the questions.
  queue.SetQueuePlace(1);
  queue.MarkEntered();
  host.now += 1000;
  queue.OnAction();
  EXPECT_EQ(host.sent.size(), 2u);
}

TEST_F(WaitPersonTest, NoWorldListLeavesAndTheButtonsLeaveOrQuit) {
  CFWaitPersonDlg queue;
  queue.Create();
  queue.SetQueuePlace(0);
  host.now += 1000;
  queue.OnAction();
  EXPECT_EQ(host.leaves, (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(host.sent.empty());
  queue.OnEvent(CFWaitPersonDlg::kLoginButton, 0x0101);
  EXPECT_EQ(host.leaves.size(), 2u);
  queue.OnEvent(CFWaitPersonDlg::kExitButton, 0x0101);
  EXPECT_EQ(host.step, 11);
}

using BackToLoginTest = FrontEndFixture;

TEST_F(BackToLoginTest, CountsDownSixtySecondsThenLeaves) {
  CFBackToLoginDlg back;
  back.Create();
  EXPECT_TRUE(back.IsVisible());
  EXPECT_EQ(U8(back.GetCountText()), "back in 60");
  back.OnAction();
  EXPECT_EQ(U8(back.GetCountText()), "back in 59");
  // Minimising does not stop the count.
  back.OnEvent(2, 0x0101);
  EXPECT_TRUE(back.IsMinimisedFlag());
  for (int i = 2; i < 60; ++i) back.OnAction();
  EXPECT_TRUE(host.leaves.empty());
  EXPECT_EQ(U8(back.GetCountText()), "back in 1");
  back.OnAction();
  EXPECT_EQ(host.leaves, (std::vector<std::int32_t>{0}));
  EXPECT_FALSE(back.IsVisible());
  EXPECT_FALSE(back.IsActionEnabled());
  EXPECT_EQ(back.GetSecondsCounted(), 0);
  // A second start closes it.
  back.Create();
  EXPECT_TRUE(host.Has("close:489"));
}

}  // namespace
}  // namespace frontendtest
