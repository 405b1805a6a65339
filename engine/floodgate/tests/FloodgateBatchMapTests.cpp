// Collecting tasks per sync point: thresholds, flushing full batches and
// submitting everything whose key agrees with a sync point.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "FloodgateTestSupport.h"
#include "engine/floodgate/NiFloodgateBatch.h"
#include "engine/floodgate/NiFloodgateBatchMap.h"

namespace enginetest {
namespace {

class FloodgateBatchMapTest : public FloodgateTest {
 protected:
  void SetUp() override {
    FloodgateTest::SetUp();
    UseInline();  // submitted workflows complete at once
  }
  // A task that adds one to the counter's single element.
  NiFloodgateTaskPtr CountingTask() { return AddTask(nullptr, &m_kKernel, {&m_kOne}, {}); }

  class CountingKernel : public NiFloodgateKernel {
   public:
    CountingKernel() : NiFloodgateKernel("CountingKernel") {}
    void Execute(NiFloodgateBlock&) override { ++m_iRuns; }
    int m_iRuns = 0;
  } m_kKernel;
};

TEST_F(FloodgateBatchMapTest, TheClientsMapsUseTheirDefaults) {
  NiFloodgateBatchMap map;
  EXPECT_EQ(map.GetBucketCount(), 3u);
  EXPECT_EQ(map.GetPriority(), 1u);
  EXPECT_EQ(map.GetThreshold(), 64u);
  EXPECT_EQ(map.GetEntryCount(), 0u);
  NiFloodgateBatchMap noBuckets(4, 2, 0);
  EXPECT_EQ(noBuckets.GetBucketCount(), 1u);
}

TEST_F(FloodgateBatchMapTest, AFullImmediateBatchIsSubmittedByTheNextFlush) {
  NiFloodgateBatchMap map(64, 2, 3);
  std::vector<NiFloodgateTaskPtr> tasks;
  NiFloodgateWorkflowPtr workflow;
  for (int i = 0; i < 63; ++i) {
    tasks.push_back(CountingTask());
    NiFloodgateWorkflowPtr added = map.AddTask(tasks.back(), 0x5, false);
    ASSERT_NE(added, nullptr);
    if (workflow == nullptr) workflow = added;
    EXPECT_EQ(added, workflow);  // one workflow collects them
  }
  EXPECT_EQ(map.GetEntryCount(), 1u);
  NiFloodgateBatch* batch = map.GetBatch(0x5);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->GetPriority(), 2u);
  EXPECT_EQ(batch->GetThreshold(), 64u);
  EXPECT_EQ(batch->GetImmediateCount(), 63u);

  // Below the threshold a flush submits nothing.
  map.FlushFull(0x5);
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::IDLE);
  EXPECT_EQ(m_kKernel.m_iRuns, 0);

  tasks.push_back(CountingTask());
  ASSERT_EQ(map.AddTask(tasks.back(), 0x5, false), workflow);
  map.FlushFull(0x5);
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(workflow->GetPriority(), 2u);
  EXPECT_EQ(m_kKernel.m_iRuns, 64);
  EXPECT_EQ(batch->GetImmediate(), nullptr);
  EXPECT_EQ(batch->GetImmediateCount(), 0u);

  // The next task starts a new workflow.
  tasks.push_back(CountingTask());
  NiFloodgateWorkflowPtr next = map.AddTask(tasks.back(), 0x5, false);
  EXPECT_NE(next, workflow);
  EXPECT_EQ(batch->GetImmediateCount(), 1u);
}

TEST_F(FloodgateBatchMapTest, SubmitAllSubmitsWhatIsNotFullToo) {
  NiFloodgateBatchMap map(64, 1, 3);
  std::vector<NiFloodgateTaskPtr> tasks;
  tasks.push_back(CountingTask());
  NiFloodgateWorkflowPtr immediate = map.AddTask(tasks.back(), 7, false);
  tasks.push_back(CountingTask());
  NiFloodgateWorkflowPtr deferred = map.AddTask(tasks.back(), 7, true);
  ASSERT_NE(immediate, deferred);
  EXPECT_TRUE(map.SubmitAll(7));
  EXPECT_EQ(immediate->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(deferred->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(m_kKernel.m_iRuns, 2);
  EXPECT_EQ(map.GetBatch(7)->GetImmediate(), nullptr);
  EXPECT_EQ(map.GetBatch(7)->GetDeferred(), nullptr);
  // Nothing left: the entry is still handled; an unknown key is not.
  EXPECT_TRUE(map.SubmitAll(7));
  EXPECT_FALSE(map.SubmitAll(8));
  EXPECT_EQ(m_kKernel.m_iRuns, 2);
}

TEST_F(FloodgateBatchMapTest, FullDeferredBatchesWaitForTheSyncPointLastFirst) {
  NiFloodgateBatchMap map(2, 0, 3);
  std::vector<NiFloodgateTaskPtr> tasks;
  std::vector<NiFloodgateWorkflowPtr> full;
  for (int round = 0; round < 3; ++round) {
    NiFloodgateWorkflowPtr workflow;
    for (int i = 0; i < 2; ++i) {
      tasks.push_back(CountingTask());
      workflow = map.AddTask(tasks.back(), 1, true);
    }
    full.push_back(workflow);
    map.FlushFull(1);
    EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::IDLE);  // listed, not submitted
  }
  NiFloodgateBatch* batch = map.GetBatch(1);
  ASSERT_EQ(batch->GetFullCount(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(batch->GetFull(i), full[i]);
  EXPECT_EQ(batch->GetDeferred(), nullptr);
  EXPECT_EQ(m_kKernel.m_iRuns, 0);

  EXPECT_TRUE(map.SubmitAll(1));
  EXPECT_EQ(batch->GetFullCount(), 0u);
  EXPECT_EQ(m_kKernel.m_iRuns, 6);
  for (auto& workflow : full) EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
}

TEST_F(FloodgateBatchMapTest, AMaskSelectsEveryKeyThatAgreesInItsBits) {
  NiFloodgateBatchMap map(1, 1, 3);
  const std::uint32_t keys[] = {0x01, 0x03, 0x11, 0x02, 0x10};
  std::vector<NiFloodgateTaskPtr> tasks;
  std::vector<NiFloodgateWorkflowPtr> workflows;
  for (std::uint32_t key : keys) {
    tasks.push_back(CountingTask());
    workflows.push_back(map.AddTask(tasks.back(), key, false));
  }
  EXPECT_EQ(map.GetEntryCount(), 5u);
  // Bit 0 set: 0x01, 0x03 and 0x11.
  map.FlushFull(0x01, 0x01);
  const bool expected[] = {true, true, true, false, false};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(workflows[i]->GetState() == NiFloodgateWorkflow::COMPLETED, expected[i]) << i;
  }
  // Bits 0 and 4 clear: 0x02 only.
  EXPECT_TRUE(map.SubmitAll(0x00, 0x11));
  EXPECT_EQ(workflows[3]->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(workflows[4]->GetState(), NiFloodgateWorkflow::IDLE);
  EXPECT_FALSE(map.SubmitAll(0x100, 0x100));
  EXPECT_EQ(m_kKernel.m_iRuns, 4);
}

TEST_F(FloodgateBatchMapTest, DestroyingTheMapDropsWhatItHolds) {
  const std::uint32_t freeWorkflows = [&] {
    NiFloodgateWorkflowPtr a = m_pkManager->AcquireWorkflow();
    NiFloodgateWorkflowPtr b = m_pkManager->AcquireWorkflow();
    NiFloodgateWorkflowPtr c = m_pkManager->AcquireWorkflow();
    return NiFloodgateWorkflow::GetPool()->GetFreeCount() + 3;
  }();
  NiFloodgateTaskPtr task = CountingTask();
  {
    NiFloodgateBatchMap map(64, 1, 3);
    EXPECT_NE(map.AddTask(task, 3, false), nullptr);
    NiFloodgateTaskPtr other = CountingTask();
    EXPECT_NE(map.AddTask(other, 4, true), nullptr);
    // A task that already belongs to a workflow is refused.
    EXPECT_EQ(map.AddTask(task, 4, false), nullptr);
    EXPECT_EQ(map.AddTask(nullptr, 4, false), nullptr);
    EXPECT_NE(task->GetWorkflow(), nullptr);
  }
  EXPECT_EQ(task->GetWorkflow(), nullptr);
  EXPECT_EQ(NiFloodgateWorkflow::GetPool()->GetFreeCount(), freeWorkflows);
  EXPECT_EQ(m_kKernel.m_iRuns, 0);
}

}  // namespace
}  // namespace enginetest
