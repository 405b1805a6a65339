#include "n3d/process/NProcessDistributor.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "n3d/process/NProcessUpdater.h"

namespace {

// A counter the test moves by hand: 1000 ticks a second, so the default
// budget of 0.3 seconds is 300 ticks.
std::int64_t g_now = 0;
std::int64_t ReadNow() { return g_now; }
constexpr std::int64_t kFrequency = 1000;

struct Trace {
  std::vector<std::string> runs;       // "name@time" or "name@time/skipped"
  std::vector<std::int64_t> executed;  // ticks reported to OnExecuted
  int deleted = 0;
};

// Takes `cost` ticks of the counter each time it runs.
class CostUpdater : public NProcessUpdater {
 public:
  CostUpdater(const char* name, std::int64_t cost, Trace& trace)
      : NProcessUpdater(name), cost_(cost), trace_(trace) {}
  ~CostUpdater() override { ++trace_.deleted; }
  void Update(float time, bool skipped) override {
    skipped_ = skipped;
    NProcessUpdater::Update(time, skipped);
  }
  void Execute(float time) override {
    g_now += cost_;
    std::string entry = std::string(GetName()) + "@" + std::to_string(std::lround(time * 1000.0f));
    if (skipped_) entry += "/skipped";
    trace_.runs.push_back(entry);
  }
  void OnExecuted(std::int64_t ticks) override { trace_.executed.push_back(ticks); }

 private:
  std::int64_t cost_;
  bool skipped_ = false;
  Trace& trace_;
};

class DistributorTest : public ::testing::Test {
 protected:
  void SetUp() override { g_now = 5000; }
  NProcessDistributor::CounterSource Counter() { return {&ReadNow, kFrequency}; }
  void AddMain(NProcessDistributor& d, const char* name, std::int64_t cost) {
    d.AddUpdater(new CostUpdater(name, cost, trace));
  }
  void AddAfter(NProcessDistributor& d, const char* name, std::int64_t cost) {
    d.AddAfterRenderUpdater(new CostUpdater(name, cost, trace));
  }
  Trace trace;
};

TEST_F(DistributorTest, BudgetIsClampedAndHeldInCounterTicks) {
  NProcessDistributor d(Counter());
  EXPECT_EQ(d.GetTimeBudgetTicks(), 300);
  const struct {
    float seconds;
    std::int64_t ticks;
  } cases[] = {{0.05f, 100}, {0.1f, 100}, {0.25f, 250}, {0.5f, 500}, {0.9f, 500}};
  for (const auto& c : cases) {
    d.SetTimeBudget(c.seconds);
    EXPECT_EQ(d.GetTimeBudgetTicks(), c.ticks) << c.seconds;
  }
}

TEST_F(DistributorTest, AccountCarriesFromTheMainListIntoTheAfterRenderList) {
  NProcessDistributor d(Counter());
  AddMain(d, "A", 100);
  AddMain(d, "B", 100);
  AddAfter(d, "C", 150);
  AddAfter(d, "D", 10);
  d.SetTime(1.0f);
  EXPECT_FALSE(d.IsReadyToDraw());
  d.Update();  // 200 ticks: within the budget, the account keeps them
  EXPECT_EQ(d.GetSpentTicks(), 200);
  EXPECT_TRUE(d.IsReadyToDraw());
  d.UpdateAfterRender();  // C brings the account to 350: stop after C
  EXPECT_EQ(d.GetSpentTicks(), 0);
  EXPECT_EQ(trace.runs, (std::vector<std::string>{"A@1000", "B@1000", "C@1000"}));
  EXPECT_FALSE(d.IsReadyToDraw());

  // Next pass: the main list waits for the after-render list to finish.
  d.SetTime(1.1f);
  d.Update();
  EXPECT_EQ(trace.runs.size(), 3u);
  EXPECT_FALSE(d.IsReadyToDraw());
  d.UpdateAfterRender();
  EXPECT_EQ(trace.runs.back(), "D@1100");
  EXPECT_EQ(d.GetSpentTicks(), 10);
  // The lists are done: the main list starts again with the 10 ticks of D
  // already counted against it.
  d.SetTime(1.2f);
  d.Update();
  EXPECT_EQ(d.GetSpentTicks(), 210);
  EXPECT_EQ(trace.executed, (std::vector<std::int64_t>{100, 100, 150, 10, 100, 100}));
}

TEST_F(DistributorTest, AnUpdaterOverTheBudgetCompletesAndTheNextCallResumesAfterIt) {
  NProcessDistributor d(Counter());
  AddMain(d, "Slow", 1000);
  AddMain(d, "Next", 1);
  AddAfter(d, "After", 1);
  d.SetTime(2.0f);
  d.Update();
  EXPECT_EQ(trace.runs, (std::vector<std::string>{"Slow@2000"}));
  EXPECT_EQ(d.GetSpentTicks(), 0);
  EXPECT_FALSE(d.IsReadyToDraw());
  d.UpdateAfterRender();  // not armed yet: nothing runs
  EXPECT_EQ(trace.runs.size(), 1u);
  d.SetTime(2.1f);
  d.Update();
  EXPECT_EQ(trace.runs.back(), "Next@2100");
  EXPECT_TRUE(d.IsReadyToDraw());
}

TEST_F(DistributorTest, ReadyToDrawOnlyBetweenTheTwoLists) {
  NProcessDistributor d(Counter());
  AddMain(d, "M", 1);
  AddAfter(d, "R", 1);
  // Per pass: ready after Update, not after UpdateAfterRender; three cycles.
  for (int cycle = 0; cycle < 3; ++cycle) {
    d.SetTime(static_cast<float>(cycle));
    EXPECT_FALSE(d.IsReadyToDraw()) << cycle;
    d.Update();
    EXPECT_TRUE(d.IsReadyToDraw()) << cycle;
    d.UpdateAfterRender();
    EXPECT_FALSE(d.IsReadyToDraw()) << cycle;
  }
  EXPECT_EQ(trace.runs.size(), 6u);
}

TEST_F(DistributorTest, WithoutAfterRenderUpdatersEveryCompletedMainListIsDrawn) {
  NProcessDistributor d(Counter());
  AddMain(d, "M1", 400);  // each alone goes over the budget
  AddMain(d, "M2", 400);
  int drawn = 0;
  for (int pass = 0; pass < 6; ++pass) {
    d.SetTime(static_cast<float>(pass));
    d.Update();
    if (d.IsReadyToDraw()) ++drawn;
    d.UpdateAfterRender();
  }
  // M1 and M2 run on alternate passes, so every second pass completes a
  // cycle and draws.
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(trace.runs,
            (std::vector<std::string>{"M1@0", "M2@1000", "M1@2000", "M2@3000", "M1@4000", "M2@5000"}));
}

TEST_F(DistributorTest, SkipIsDecidedAtTheStartOfACycleOnly) {
  NProcessDistributor d(Counter());
  d.SetTimeBudget(0.1f);  // 100 ticks
  d.SetFrameRate(20.0f);  // 0.05 seconds
  AddMain(d, "M1", 150);  // each main updater fills the budget: one per pass
  AddMain(d, "M2", 150);
  AddAfter(d, "R", 1);

  d.SetTime(1.0f);  // first cycle: 1.0 - 0 is over the interval
  EXPECT_FALSE(d.IsFrameSkipped());
  d.Update();
  d.UpdateAfterRender();
  d.SetTime(1.01f);  // same cycle, second pass
  d.Update();
  d.UpdateAfterRender();
  ASSERT_TRUE(d.IsReadyToDraw() == false);
  // Cycle 2 starts 0.02 s after cycle 1 started: skipped, and the flag holds
  // for the whole cycle even once the interval has passed.
  d.SetTime(1.02f);
  EXPECT_TRUE(d.IsFrameSkipped());
  d.Update();
  d.UpdateAfterRender();
  d.SetTime(1.2f);
  EXPECT_TRUE(d.IsFrameSkipped());
  d.Update();
  d.UpdateAfterRender();
  // Cycle 3 compares with the start of cycle 1, the last unskipped one.
  d.SetTime(1.04f);
  EXPECT_TRUE(d.IsFrameSkipped());
  d.Update();
  d.Update();
  d.UpdateAfterRender();
  d.SetTime(1.3f);
  EXPECT_FALSE(d.IsFrameSkipped());
  d.Update();
  EXPECT_EQ(trace.runs, (std::vector<std::string>{"M1@1000", "M2@1010", "R@1010", "M1@1020/skipped",
                                                  "M2@1200/skipped", "R@1200/skipped", "M1@1040/skipped",
                                                  "M2@1040/skipped", "R@1040/skipped", "M1@1300"}));
  EXPECT_FLOAT_EQ(d.GetDelta(), 1.3f - 1.04f);
}

TEST_F(DistributorTest, AddingArmsTheMainCursorOnlyForTheFirstUpdater) {
  NProcessDistributor d(Counter());
  d.SetTime(1.0f);
  d.Update();  // empty lists: nothing to run, the frame counts as ready
  EXPECT_TRUE(d.IsReadyToDraw());
  AddAfter(d, "R", 1);  // the after-render cursor does not move
  EXPECT_FALSE(d.IsReadyToDraw());
  AddMain(d, "M1", 150);
  AddMain(d, "M2", 160);
  AddMain(d, "M3", 1);
  d.Update();  // M1, then M2 goes over the budget
  // Joins the running cycle because the cursor has not reached the end.
  AddMain(d, "M4", 1);
  d.Update();
  d.UpdateAfterRender();
  EXPECT_EQ(trace.runs, (std::vector<std::string>{"M1@1000", "M2@1000", "M3@1000", "M4@1000", "R@1000"}));
}

TEST_F(DistributorTest, RemoveAllDeletesEveryUpdater) {
  {
    NProcessDistributor d(Counter());
    AddMain(d, "M1", 1);
    AddMain(d, "M2", 1);
    AddAfter(d, "R", 1);
    d.RemoveAll();
    EXPECT_EQ(trace.deleted, 3);
    d.SetTime(1.0f);
    d.Update();
    d.UpdateAfterRender();
    EXPECT_TRUE(trace.runs.empty());
    AddMain(d, "Again", 1);
  }
  EXPECT_EQ(trace.deleted, 4);  // the destructor deletes what is left
}

TEST_F(DistributorTest, ProcessInstanceIsCreatedOnce) {
  NProcessDistributor* first = NProcessDistributor::Create();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NProcessDistributor::Create(), first);
  EXPECT_EQ(NProcessDistributor::Get(), first);
  EXPECT_GT(first->GetTimeBudgetTicks(), 0);
  NProcessDistributor::Destroy();
  EXPECT_EQ(NProcessDistributor::Get(), nullptr);
}

}  // namespace
