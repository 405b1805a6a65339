// The task system run inline: cutting tasks into jobs and blocks, the
// ranges kernels see, stage order, the sync task, reuse of staged work and
// the lockable stream owners.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "FloodgateTestSupport.h"
#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgatePartitioner.h"
#include "engine/floodgate/NiFloodgateStreamOwner.h"
#include "engine/floodgate/NiNopKernel.h"
#include "platform/DebugOutput.h"

namespace enginetest {
namespace {

class FloodgateInlineTest : public FloodgateTest {
 protected:
  void SetUp() override {
    FloodgateTest::SetUp();
    UseInline();
  }
};

std::vector<std::int32_t> Iota(std::size_t count, std::int32_t first = 0) {
  std::vector<std::int32_t> values(count);
  std::iota(values.begin(), values.end(), first);
  return values;
}

TEST_F(FloodgateInlineTest, BlockSizeCutsTheRangeIntoJobsAndBlocks) {
  struct Case {
    std::int32_t blockSize;
    std::uint32_t elements;
    std::vector<std::uint32_t> blocksPerJob;
    std::uint32_t lastBlockCount;
  };
  const Case cases[] = {
      {-1, 1000, {1}, 1000},        {100, 1000, {10}, 100},
      {300, 1000, {4}, 100},        {0, 1000, {1}, 1000},  // below 1 counts as one block
      {-7, 1000, {1}, 1000},        {100, 0, {0}, 0},      // nothing to cut: one empty job
      {1, 70000, {65536, 4464}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("block size " + std::to_string(c.blockSize) + ", elements " + std::to_string(c.elements));
    std::vector<std::int32_t> in(c.elements, 1), out(c.elements, 0);
    NiFloodgateStream input(in.data(), 4, c.elements);
    NiFloodgateStream output(out.data(), 4, c.elements);
    AffineKernel kernel(3, 1);
    NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
    NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {&input}, {&output}, c.blockSize);
    ASSERT_TRUE(m_pkManager->Submit(workflow, 1));
    EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);

    ASSERT_EQ(task->GetJobCount(), c.blocksPerJob.size());
    std::uint32_t blocks = 0;
    for (std::uint32_t j = 0; j < task->GetJobCount(); ++j) {
      EXPECT_EQ(task->GetJob(j)->GetBlockCount(), c.blocksPerJob[j]);
      blocks += task->GetJob(j)->GetBlockCount();
    }
    EXPECT_EQ(kernel.m_uiBlocks.load(), blocks);
    if (blocks > 0) {
      const NiFloodgateJob* last = task->GetJob(task->GetJobCount() - 1);
      EXPECT_EQ(last->GetBlock(last->GetBlockCount() - 1)->GetCount(), c.lastBlockCount);
    }
    EXPECT_EQ(out, std::vector<std::int32_t>(c.elements, 4));
  }
}

TEST_F(FloodgateInlineTest, BlocksSeeTheirShareOfEachStream) {
  std::vector<std::int32_t> in(250), uniform(3), out(250), shortOut(120);
  std::vector<std::uint8_t> bytes(300);
  NiFloodgateStream input(in.data(), 4, 250);
  NiFloodgateStream constants(uniform.data(), 4, 3, true);
  NiFloodgateStream withBase(bytes.data(), 1, 250);
  withBase.SetBaseOffset(16);
  NiFloodgateStream noData(nullptr, 8, 250);
  NiFloodgateStream output(out.data(), 4, 250);
  NiFloodgateStream shortOutput(shortOut.data(), 4, 120);
  RecordingKernel kernel;
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  // The uniform input comes first: the range is cut over the first input
  // that is not uniform.
  NiFloodgateTaskPtr task =
      AddTask(workflow, &kernel, {&constants, &input, &withBase, &noData}, {&output, &shortOutput}, 100);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));

  auto calls = kernel.Calls();
  ASSERT_EQ(calls.size(), 3u);
  std::sort(calls.begin(), calls.end(), [](auto& a, auto& b) { return a.start < b.start; });
  const std::uint32_t starts[] = {0, 100, 200};
  const std::uint32_t counts[] = {100, 100, 50};
  const std::uint32_t shortCounts[] = {100, 20, 0};
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE("block " + std::to_string(b));
    const auto& call = calls[b];
    EXPECT_EQ(call.start, starts[b]);
    EXPECT_EQ(call.count, counts[b]);
    ASSERT_EQ(call.inputs.size(), 4u);
    ASSERT_EQ(call.outputs.size(), 2u);
    // Uniform: the whole array from offset 0 in every block.
    EXPECT_EQ(call.inputs[0].m_pvData, uniform.data());
    EXPECT_EQ(call.inputs[0].m_uiOffset, 0u);
    EXPECT_EQ(call.inputs[0].m_uiCount, 3u);
    EXPECT_EQ(call.inputs[0].m_uiElementSize, 4u);
    EXPECT_EQ(call.inputs[1].m_pvData, in.data());
    EXPECT_EQ(call.inputs[1].m_uiOffset, starts[b] * 4);
    EXPECT_EQ(call.inputs[1].m_uiCount, counts[b]);
    EXPECT_EQ(call.inputs[2].m_pvData, bytes.data() + 16);
    EXPECT_EQ(call.inputs[2].m_uiOffset, starts[b]);
    EXPECT_EQ(call.inputs[3].m_pvData, nullptr);
    EXPECT_EQ(call.inputs[3].m_uiOffset, 0u);
    EXPECT_EQ(call.inputs[3].m_uiCount, 0u);
    EXPECT_EQ(call.inputs[3].m_uiElementSize, 0u);
    EXPECT_EQ(call.outputs[0].m_uiOffset, starts[b] * 4);
    // A stream shorter than the range: only the elements it has.
    EXPECT_EQ(call.outputs[1].m_uiCount, shortCounts[b]);
    EXPECT_EQ(call.outputs[1].m_uiOffset, shortCounts[b] > 0 ? starts[b] * 4 : 0u);
  }
}

TEST_F(FloodgateInlineTest, ShortOutputStreamIsNotWrittenPastItsEnd) {
  // Under AddressSanitizer a write past the short array's end would fail.
  std::vector<std::int32_t> in = Iota(300);
  std::vector<std::int32_t> out(130, -1);
  NiFloodgateStream input(in.data(), 4, 300);
  NiFloodgateStream output(out.data(), 4, 130);
  class CopyKernel : public NiFloodgateKernel {
   public:
    CopyKernel() : NiFloodgateKernel("CopyKernel") {}
    void Execute(NiFloodgateBlock& block) override {
      const auto* src = block.GetInputFirst<std::int32_t>(0);
      auto* dst = block.GetOutputFirst<std::int32_t>(0);
      for (std::uint32_t i = 0; i < block.GetOutput(0)->m_uiCount; ++i) dst[i] = src[i];
    }
  } kernel;
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {&input}, {&output}, 64);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(out, Iota(130));
}

TEST_F(FloodgateInlineTest, AWorkflowWithoutSyncTaskGetsOneThatRunsLast) {
  std::vector<std::int32_t> a(10, 1), b(10);
  NiFloodgateStream sa(a.data(), 4, 10), sb(b.data(), 4, 10);
  AffineKernel kernel(1, 1);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {&sa}, {&sb});
  ASSERT_EQ(workflow->GetTaskCount(), 1u);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 2));
  ASSERT_EQ(workflow->GetTaskCount(), 2u);
  NiFloodgateTask* sync = workflow->GetTask(1);
  EXPECT_TRUE(sync->IsSyncTask());
  EXPECT_EQ(sync->GetStage(), 999u);
  EXPECT_NE(sync->GetFlags() & NiFloodgateTask::SYNC, 0);
  EXPECT_STREQ(sync->GetKernel()->GetName(), "NiNopKernel");
  EXPECT_EQ(sync->GetKernel(), NiNopKernel::Get());
  EXPECT_EQ(sync->GetPartitioner(), nullptr);
  ASSERT_EQ(sync->GetJobCount(), 1u);
  EXPECT_EQ(sync->GetJob(0)->GetBlockCount(), 1u);
  EXPECT_EQ(sync->GetJob(0)->GetBlock(0)->GetInputCount() + sync->GetJob(0)->GetBlock(0)->GetOutputCount(),
            0);
  EXPECT_EQ(workflow->GetWorkflowId(), sync->GetTaskId());
  EXPECT_EQ(task->GetWorkflowId(), sync->GetTaskId());
  EXPECT_EQ(sync->GetTaskId(), static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(sync) & 0xFFFFFF));
  EXPECT_EQ(workflow->GetPriority(), 2u);

  // A second run keeps the same sync task.
  ASSERT_TRUE(m_pkManager->Submit(workflow, 2));
  EXPECT_EQ(workflow->GetTaskCount(), 2u);
  EXPECT_EQ(b, std::vector<std::int32_t>(10, 2));
}

TEST_F(FloodgateInlineTest, TasksRunAfterTheTasksThatProduceTheirInputs) {
  // a -> A -> b -> B -> c -> C -> d; b and c -> D -> e; and an unrelated E.
  const std::uint32_t n = 64;
  std::vector<std::int32_t> a = Iota(n), b(n), c(n), d(n), e(n), f(n, 5), g(n);
  NiFloodgateStream sa(a.data(), 4, n), sb(b.data(), 4, n), sc(c.data(), 4, n), sd(d.data(), 4, n),
      se(e.data(), 4, n), sf(f.data(), 4, n), sg(g.data(), 4, n);
  std::int32_t k = 7;
  NiFloodgateStream constant(&k, 4, 1, true);
  AffineKernel ka(2, 0), kb(1, 3), kc(3, 0), ke(1, 1);
  CombineKernel kd;
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  // Added in reverse of their order, so that the order must come from the
  // graph.
  NiFloodgateTaskPtr taskD = AddTask(workflow, &kd, {&sb, &sc, &constant}, {&se}, 10);
  NiFloodgateTaskPtr taskC = AddTask(workflow, &kc, {&sc}, {&sd}, 10);
  NiFloodgateTaskPtr taskB = AddTask(workflow, &kb, {&sb}, {&sc}, 10);
  NiFloodgateTaskPtr taskA = AddTask(workflow, &ka, {&sa}, {&sb}, 10);
  NiFloodgateTaskPtr taskE = AddTask(workflow, &ke, {&sf}, {&sg}, 10);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 1));

  EXPECT_EQ(taskA->GetStage(), 0u);
  EXPECT_EQ(taskE->GetStage(), 0u);
  EXPECT_EQ(taskB->GetStage(), 1u);
  EXPECT_EQ(taskC->GetStage(), 2u);
  EXPECT_EQ(taskD->GetStage(), 2u);
  for (std::uint32_t i = 1; i < workflow->GetTaskCount(); ++i) {
    EXPECT_LE(workflow->GetTask(i - 1)->GetStage(), workflow->GetTask(i)->GetStage());
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::int32_t bi = a[i] * 2, ci = bi + 3;
    ASSERT_EQ(d[i], ci * 3) << i;
    ASSERT_EQ(e[i], bi * ci + 7) << i;
    ASSERT_EQ(g[i], 6) << i;
  }
  // Producer and consumer marks.
  EXPECT_NE(taskA->GetFlags() & NiFloodgateTask::NO_PRODUCERS, 0);
  EXPECT_EQ(taskA->GetFlags() & NiFloodgateTask::NO_CONSUMERS, 0);
  EXPECT_EQ(taskB->GetFlags() & NiFloodgateTask::NO_PRODUCERS, 0);
  EXPECT_NE(taskC->GetFlags() & NiFloodgateTask::NO_CONSUMERS, 0);
  EXPECT_EQ(taskA->GetElementSizeSum(), 8u);
  EXPECT_EQ(taskD->GetElementSizeSum(), 16u);
}

TEST_F(FloodgateInlineTest, AStageChangeOfAProducerMovesItsStagedConsumers) {
  // B consumes A's output and is staged at 1; then A gets a producer of its
  // own. B must move behind A although B itself did not change.
  const std::uint32_t n = 16;
  std::vector<std::int32_t> x = Iota(n), a(n), b(n), z(n);
  NiFloodgateStream sx(x.data(), 4, n), sa(a.data(), 4, n), sb(b.data(), 4, n), sz(z.data(), 4, n);
  AffineKernel kz(1, 100), ka(2, 0), kb(1, 1);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr taskA = AddTask(workflow, &ka, {&sx}, {&sa});
  NiFloodgateTaskPtr taskB = AddTask(workflow, &kb, {&sa}, {&sb});
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(taskB->GetStage(), 1u);
  EXPECT_TRUE(taskB->IsStaged());

  ASSERT_TRUE(taskA->RemoveInput(&sx));
  ASSERT_TRUE(taskA->AddInput(&sz));
  NiFloodgateTaskPtr taskZ = AddTask(workflow, &kz, {&sx}, {&sz});
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(taskZ->GetStage(), 0u);
  EXPECT_EQ(taskA->GetStage(), 1u);
  EXPECT_EQ(taskB->GetStage(), 2u);
  for (std::uint32_t i = 0; i < n; ++i) ASSERT_EQ(b[i], (x[i] + 100) * 2 + 1) << i;
}

TEST_F(FloodgateInlineTest, ACycleIsReportedAndDoesNotHang) {
  std::vector<std::string> messages;
  platform::SetDebugOutputHook([&](std::string_view text) { messages.emplace_back(text); });
  std::vector<std::int32_t> a(8, 1), b(8, 1);
  NiFloodgateStream sa(a.data(), 4, 8), sb(b.data(), 4, 8);
  AffineKernel k1(1, 1), k2(1, 1);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr t1 = AddTask(workflow, &k1, {&sa}, {&sb});
  NiFloodgateTaskPtr t2 = AddTask(workflow, &k2, {&sb}, {&sa});
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  platform::SetDebugOutputHook(nullptr);
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(k1.m_uiBlocks.load(), 1u);
  EXPECT_EQ(k2.m_uiBlocks.load(), 1u);
  EXPECT_NE(t1->GetStage(), t2->GetStage());
  bool reported = false;
  for (const auto& m : messages) reported |= m.find("cycle") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(FloodgateInlineTest, AStagedWorkflowReusesItsJobsUntilAStreamChanges) {
  const std::uint32_t n = 400;
  std::vector<std::int32_t> in = Iota(n), out(n), other = Iota(n, 1000);
  NiFloodgateStream input(in.data(), 4, n), output(out.data(), 4, n);
  AffineKernel kernel(2, 0);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {&input}, {&output}, 50);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  ASSERT_TRUE(task->IsStaged());
  ASSERT_EQ(task->GetJobCount(), 1u);
  NiFloodgateJob* job = task->GetJob(0);
  NiFloodgateBlock* block = job->GetBlock(0);
  const std::uint32_t jobs = NiFloodgateJob::GetPool()->GetCreatedCount();
  const std::uint32_t blocks = NiFloodgateBlock::GetPool()->GetCreatedCount();
  const std::uint32_t tasks = NiFloodgateTask::GetPool()->GetCreatedCount();

  // Unchanged: the same job and blocks run again, nothing is made.
  for (int run = 0; run < 3; ++run) {
    std::fill(out.begin(), out.end(), 0);
    ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
    EXPECT_EQ(task->GetJob(0), job);
    EXPECT_EQ(task->GetJob(0)->GetBlock(0), block);
    EXPECT_EQ(out[399], 798);
  }
  EXPECT_EQ(NiFloodgateJob::GetPool()->GetCreatedCount(), jobs);
  EXPECT_EQ(NiFloodgateBlock::GetPool()->GetCreatedCount(), blocks);
  EXPECT_EQ(NiFloodgateTask::GetPool()->GetCreatedCount(), tasks);
  EXPECT_EQ(kernel.m_uiBlocks.load(), 32u);

  // A new data address drops the binding at once and the next run cuts the
  // task anew over the new data.
  input.SetData(other.data());
  EXPECT_FALSE(task->IsStaged());
  EXPECT_EQ(task->GetJobCount(), 0u);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_TRUE(task->IsStaged());
  EXPECT_EQ(out[0], 2000);
  EXPECT_EQ(out[399], 2798);
  // The same address again is no change.
  input.SetData(other.data());
  EXPECT_TRUE(task->IsStaged());
}

TEST_F(FloodgateInlineTest, ChangingATasksSetupTakesEffectAtTheNextRun) {
  const std::uint32_t n = 100;
  std::vector<std::int32_t> in = Iota(n), out(n), extra(n);
  NiFloodgateStream input(in.data(), 4, n), output(out.data(), 4, n), second(extra.data(), 4, n);
  AffineKernel doubler(2, 0), tripler(3, 0);
  RecordingKernel recorder;
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr task = AddTask(workflow, &doubler, {&input}, {&output});
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(out[10], 20);

  task->SetKernel(&tripler);
  EXPECT_FALSE(task->IsStaged());
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(out[10], 30);

  task->SetBlockSize(25);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(task->GetJob(0)->GetBlockCount(), 4u);

  task->SetKernel(&recorder);
  ASSERT_TRUE(task->AddOutput(&second));
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  auto calls = recorder.Calls();
  ASSERT_EQ(calls.size(), 4u);
  for (const auto& call : calls) {
    ASSERT_EQ(call.outputs.size(), 2u);
    EXPECT_EQ(call.outputs[1].m_pvData, extra.data());
  }
  ASSERT_TRUE(task->RemoveOutput(&output));
  EXPECT_FALSE(task->RemoveOutput(&output));
  EXPECT_FALSE(task->IsStaged());
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  calls = recorder.Calls();
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls.back().outputs.size(), 1u);
  EXPECT_EQ(calls.back().outputs[0].m_pvData, extra.data());
}

TEST_F(FloodgateInlineTest, DisabledTasksAreSkipped) {
  std::vector<std::int32_t> a = Iota(10), b(10, -1), c(10, -1);
  NiFloodgateStream sa(a.data(), 4, 10), sb(b.data(), 4, 10), sc(c.data(), 4, 10);
  AffineKernel k1(1, 1), k2(1, 1);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr producer = AddTask(workflow, &k1, {&sa}, {&sb});
  NiFloodgateTaskPtr consumer = AddTask(workflow, &k2, {&sb}, {&sc});
  producer->SetEnabled(false);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(k1.m_uiBlocks.load(), 0u);
  EXPECT_EQ(k2.m_uiBlocks.load(), 1u);
  EXPECT_EQ(consumer->GetStage(), 0u);  // a disabled producer orders nothing
  EXPECT_EQ(c, std::vector<std::int32_t>(10, 0));
  producer->SetEnabled(true);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(consumer->GetStage(), 1u);
  EXPECT_EQ(c, Iota(10, 2));
}

// A data source that hands out one of two buffers and counts its locks.
class TwoBufferOwner : public NiFloodgateStreamOwner {
 public:
  std::uint32_t GetCount(std::uint32_t key) override {
    ++counts;
    return key == 0 ? count : 0;
  }
  void* Lock(std::uint32_t) override {
    ++locks;
    lockedNow = true;
    return useSecond ? second.data() : first.data();
  }
  void Unlock(std::uint32_t) override {
    ++unlocks;
    lockedNow = false;
  }
  std::vector<std::int32_t> first = Iota(64), second = Iota(64, 500);
  bool useSecond = false;
  bool lockedNow = false;
  std::uint32_t count = 64;
  int locks = 0, unlocks = 0, counts = 0;
};

TEST_F(FloodgateInlineTest, OwnedStreamsAreLockedForTheRunAndFollowTheOwner) {
  TwoBufferOwner owner;
  std::vector<std::int32_t> out(64, -1);
  NiFloodgateStream input(nullptr, 4, 0);
  input.SetOwner(&owner, 0, true);
  NiFloodgateStream output(out.data(), 4, 64);
  class CheckingKernel : public AffineKernel {
   public:
    explicit CheckingKernel(TwoBufferOwner& o) : AffineKernel(1, 0), owner(o) {}
    void Execute(NiFloodgateBlock& block) override {
      lockedDuringRun &= owner.lockedNow;
      AffineKernel::Execute(block);
    }
    TwoBufferOwner& owner;
    bool lockedDuringRun = true;
  } kernel(owner);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {&input}, {&output}, 16);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_TRUE(kernel.lockedDuringRun);
  EXPECT_EQ(owner.locks, 1);
  EXPECT_EQ(owner.unlocks, 1);
  EXPECT_FALSE(input.IsLocked());
  EXPECT_EQ(input.GetData(), owner.first.data());
  EXPECT_EQ(input.GetElementCount(), 64u);
  EXPECT_EQ(out, owner.first);

  // Same address and count: the jobs stay.
  NiFloodgateJob* job = task->GetJob(0);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(task->GetJob(0), job);
  EXPECT_EQ(owner.locks, 2);
  EXPECT_EQ(owner.unlocks, 2);

  // The owner hands out the other buffer with fewer elements: the run uses
  // both at once.
  owner.useSecond = true;
  owner.count = 40;
  std::fill(out.begin(), out.end(), -1);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(input.GetElementCount(), 40u);
  EXPECT_EQ(task->GetJob(0)->GetBlockCount(), 3u);
  for (std::uint32_t i = 0; i < 64; ++i) ASSERT_EQ(out[i], i < 40 ? 500 + std::int32_t(i) : -1);
  EXPECT_EQ(owner.locks, 3);
  EXPECT_EQ(owner.unlocks, 3);
}

TEST_F(FloodgateInlineTest, FlagsDescribeTheStreams) {
  alignas(128) static std::int32_t aligned[64];
  std::vector<std::int32_t> plain(65);
  NiFloodgateStream a(aligned, 4, 64), b(aligned, 4, 64), c(plain.data() + 1, 4, 64);
  AffineKernel kernel(1, 0);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr alignedTask = AddTask(workflow, &kernel, {&a}, {&b});
  EXPECT_EQ(alignedTask->GetFlags(), NiFloodgateTask::INITIAL_FLAGS);
  NiFloodgateTaskPtr mixed = AddTask(workflow, &kernel, {&b}, {&c});
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_NE(alignedTask->GetFlags() & NiFloodgateTask::ALIGNED, 0);
  EXPECT_EQ(mixed->GetFlags() & NiFloodgateTask::ALIGNED, 0);
  EXPECT_EQ(alignedTask->GetFlags() & NiFloodgateTask::FRESH, 0);
  EXPECT_NE(alignedTask->GetFlags() & NiFloodgateTask::STAGED, 0);
  EXPECT_EQ(b.GetTotalSize(), 256u);
}

TEST_F(FloodgateInlineTest, WaitAndStatesOfAnInlineRun) {
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::IDLE);
  EXPECT_TRUE(m_pkManager->Wait(workflow, 0));  // never submitted
  EXPECT_TRUE(m_pkManager->Wait(nullptr));
  EXPECT_TRUE(m_pkManager->Submit(nullptr, 1));
  EXPECT_EQ(m_pkManager->IsBusy(), 0u);
  // An empty workflow runs its sync task only.
  ASSERT_TRUE(m_pkManager->Submit(workflow, 3));
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_TRUE(m_pkManager->Wait(workflow));
  EXPECT_EQ(workflow->GetTaskCount(), 1u);
}

TEST_F(FloodgateInlineTest, BadRequestsAreRefused) {
  std::vector<std::string> messages;
  platform::SetDebugOutputHook([&](std::string_view text) { messages.emplace_back(text); });
  std::vector<std::int32_t> a(4, 1), b(4);
  NiFloodgateStream sa(a.data(), 4, 4), sb(b.data(), 4, 4);
  AffineKernel kernel(1, 0);
  NiFloodgateWorkflowPtr first = m_pkManager->AcquireWorkflow();
  NiFloodgateWorkflowPtr second = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr task = AddTask(first, &kernel, {&sa}, {&sb});

  EXPECT_FALSE(second->Add(task));  // belongs to the first
  EXPECT_FALSE(first->Add(task));   // already there
  EXPECT_FALSE(first->Add(nullptr));
  EXPECT_FALSE(task->AddInput(nullptr));
  EXPECT_FALSE(task->RemoveInput(&sb));
  EXPECT_FALSE(m_pkManager->Submit(first, 4));
  EXPECT_EQ(first->GetState(), NiFloodgateWorkflow::IDLE);
  EXPECT_EQ(kernel.m_uiBlocks.load(), 0u);

  // A task without a kernel runs nothing; the rest of its workflow runs.
  NiFloodgateTaskPtr empty = AddTask(first, nullptr, {&sa}, {&sb});
  ASSERT_TRUE(m_pkManager->Submit(first, 0));
  EXPECT_EQ(first->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(kernel.m_uiBlocks.load(), 1u);
  platform::SetDebugOutputHook(nullptr);
  bool reported = false;
  for (const auto& m : messages) reported |= m.find("without a kernel") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(FloodgateInlineTest, ReleasedTasksAndWorkflowsGoBackToTheirPools) {
  std::vector<std::int32_t> a(4), b(4);
  auto* sa = new NiFloodgateStream(a.data(), 4, 4);
  NiFloodgateStream sb(b.data(), 4, 4);
  AffineKernel kernel(1, 0);
  {
    // Enough free tasks that the counts below do not include a new block.
    NiFloodgateTaskPtr warm1 = m_pkManager->AcquireTask(0, 0);
    NiFloodgateTaskPtr warm2 = m_pkManager->AcquireTask(0, 0);
    NiFloodgateWorkflowPtr warm3 = m_pkManager->AcquireWorkflow();
  }
  const std::uint32_t freeTasks = NiFloodgateTask::GetPool()->GetFreeCount();
  const std::uint32_t freeWorkflows = NiFloodgateWorkflow::GetPool()->GetFreeCount();
  {
    NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
    NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {sa}, {&sb});
    EXPECT_EQ(task->GetRefCount(), 2u);  // ours and the workflow's
    EXPECT_TRUE(sa->HasConsumer(task));
    EXPECT_TRUE(sb.HasProducer(task));
    ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
    EXPECT_EQ(NiFloodgateTask::GetPool()->GetFreeCount(), freeTasks - 2);  // with the sync task

    // Destroying a stream takes it out of its tasks.
    delete sa;
    EXPECT_EQ(task->GetInputCount(), 0u);
    EXPECT_FALSE(task->IsStaged());
    EXPECT_EQ(task->GetWorkflow(), workflow);
  }
  EXPECT_EQ(NiFloodgateTask::GetPool()->GetFreeCount(), freeTasks);
  EXPECT_EQ(NiFloodgateWorkflow::GetPool()->GetFreeCount(), freeWorkflows);
  EXPECT_EQ(sb.GetProducerCount(), 0u);

  // The next task from the pool starts clean.
  NiFloodgateTaskPtr again = m_pkManager->AcquireTask(5, 3);
  EXPECT_EQ(again->GetFlags(), NiFloodgateTask::INITIAL_FLAGS);
  EXPECT_EQ(again->GetInputCount(), 0u);
  EXPECT_GE(again->GetInputCapacity(), 5u);
  EXPECT_GE(again->GetOutputCapacity(), 3u);
  EXPECT_EQ(again->GetKernel(), nullptr);
  EXPECT_EQ(again->GetBlockSize(), -1);
  EXPECT_EQ(again->GetWorkflow(), nullptr);
  EXPECT_FALSE(again->IsSyncTask());
}

TEST_F(FloodgateInlineTest, PoolsGrowByDoublingBlocks) {
  NiTFloodgatePool<NiFloodgatePartitioner> pool(4);
  EXPECT_EQ(pool.GetCreatedCount(), 0u);
  std::vector<NiFloodgatePartitioner*> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(pool.Acquire());
  EXPECT_EQ(pool.GetCreatedCount(), 12u);  // 4, then 8
  EXPECT_EQ(pool.GetGrowthSize(), 16u);
  EXPECT_EQ(pool.GetFreeCount(), 7u);
  for (auto* p : taken) pool.Release(p);
  EXPECT_EQ(pool.GetFreeCount(), 12u);
  for (int i = 0; i < 12; ++i) pool.Acquire();
  EXPECT_EQ(pool.GetCreatedCount(), 12u);
}

}  // namespace
}  // namespace enginetest
