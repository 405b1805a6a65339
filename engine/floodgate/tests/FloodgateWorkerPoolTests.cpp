// The task system on its threads: the same results as inline work, stage
// order across workers, priorities and the submit thread's passes, resizing
// the pool and stopping with work pending. Workers are held at a gate where
// a test needs the submit thread to be busy; nothing waits on time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "FloodgateTestSupport.h"
#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgateWorker.h"
#include "engine/floodgate/NiFloodgateWorkerPool.h"
#include "engine/system/NiOSThread.h"
#include "platform/Thread.h"

namespace enginetest {
namespace {

using FloodgateThreadsTest = FloodgateTest;

// A small graph over n elements: A: b = a*2+1; B: c = b+3; C: d = b*c+k
// (k uniform); E: independent. Returns d and f.
struct Graph {
  explicit Graph(std::uint32_t n)
      : a(n),
        b(n),
        c(n),
        d(n),
        e(n),
        f(n),
        sa(nullptr, 4, n),
        sb(nullptr, 4, n),
        sc(nullptr, 4, n),
        sd(nullptr, 4, n),
        se(nullptr, 4, n),
        sf(nullptr, 4, n),
        constant(&k, 4, 1, true),
        ka(2, 1),
        kb(1, 3),
        ke(5, -2) {
    std::iota(a.begin(), a.end(), -100);
    std::iota(e.begin(), e.end(), 7);
    sa.SetData(a.data());
    sb.SetData(b.data());
    sc.SetData(c.data());
    sd.SetData(d.data());
    se.SetData(e.data());
    sf.SetData(f.data());
  }
  void Build(FloodgateTest& test, NiFloodgateWorkflow* workflow, std::int32_t blockSize) {
    tasks.push_back(test_AddTask(test, workflow, &kc, {&sb, &sc, &constant}, {&sd}, blockSize));
    tasks.push_back(test_AddTask(test, workflow, &kb, {&sb}, {&sc}, blockSize));
    tasks.push_back(test_AddTask(test, workflow, &ka, {&sa}, {&sb}, blockSize));
    tasks.push_back(test_AddTask(test, workflow, &ke, {&se}, {&sf}, blockSize));
  }
  static NiFloodgateTaskPtr test_AddTask(FloodgateTest& test, NiFloodgateWorkflow* workflow,
                                         NiFloodgateKernel* kernel,
                                         std::initializer_list<NiFloodgateStream*> in,
                                         std::initializer_list<NiFloodgateStream*> out,
                                         std::int32_t blockSize) {
    return test.AddTask(workflow, kernel, in, out, blockSize);
  }
  std::vector<std::int32_t> Expected() const {
    std::vector<std::int32_t> expected(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::int32_t bi = a[i] * 2 + 1, ci = bi + 3;
      expected[i] = bi * ci + k;
    }
    return expected;
  }
  std::vector<std::int32_t> a, b, c, d, e, f;
  std::int32_t k = 11;
  NiFloodgateStream sa, sb, sc, sd, se, sf, constant;
  AffineKernel ka, kb, ke;
  CombineKernel kc;
  std::vector<NiFloodgateTaskPtr> tasks;
};

TEST_F(FloodgateThreadsTest, WorkerPoolAndInlineRunsGiveTheSameResults) {
  const std::uint32_t n = 5000;
  const std::int32_t blockSizes[] = {-1, 1, 37, 1000};
  for (std::int32_t blockSize : blockSizes) {
    SCOPED_TRACE("block size " + std::to_string(blockSize));
    UseInline();
    Graph inlineGraph(n);
    NiFloodgateWorkflowPtr inlineWorkflow = m_pkManager->AcquireWorkflow();
    inlineGraph.Build(*this, inlineWorkflow, blockSize);
    ASSERT_TRUE(m_pkManager->Submit(inlineWorkflow, 1));
    ASSERT_EQ(inlineWorkflow->GetState(), NiFloodgateWorkflow::COMPLETED);

    UseWorkers(4);
    Graph threadedGraph(n);
    NiFloodgateWorkflowPtr threadedWorkflow = m_pkManager->AcquireWorkflow();
    threadedGraph.Build(*this, threadedWorkflow, blockSize);
    for (int run = 0; run < 3; ++run) {
      std::fill(threadedGraph.d.begin(), threadedGraph.d.end(), 0);
      ASSERT_TRUE(m_pkManager->Submit(threadedWorkflow, 1));
      ASSERT_TRUE(m_pkManager->Wait(threadedWorkflow));
      ASSERT_EQ(threadedWorkflow->GetState(), NiFloodgateWorkflow::COMPLETED);
      EXPECT_EQ(threadedGraph.d, inlineGraph.d);
      EXPECT_EQ(threadedGraph.f, inlineGraph.f);
    }
    EXPECT_EQ(inlineGraph.d, inlineGraph.Expected());
    // Every enabled task's jobs went to the workers, the sync job last.
    ASSERT_GT(threadedWorkflow->GetJobCount(), 0u);
    NiFloodgateJob* last = threadedWorkflow->GetJob(threadedWorkflow->GetJobCount() - 1);
    EXPECT_TRUE(last->IsSync());
    EXPECT_EQ(last->GetStage(), NiFloodgateJob::kSyncStage);
    for (std::uint32_t j = 0; j < threadedWorkflow->GetJobCount(); ++j) {
      EXPECT_TRUE(threadedWorkflow->GetJob(j)->IsDone());
      EXPECT_EQ(threadedWorkflow->GetJob(j)->GetWorkflow(), threadedWorkflow);
    }
  }
}

TEST_F(FloodgateThreadsTest, ManyWorkflowsInFlightAllComplete) {
  UseWorkers(3);
  std::vector<std::unique_ptr<Graph>> graphs;
  std::vector<NiFloodgateWorkflowPtr> workflows;
  for (int i = 0; i < 40; ++i) {
    graphs.push_back(std::make_unique<Graph>(300));
    workflows.push_back(m_pkManager->AcquireWorkflow());
    graphs.back()->Build(*this, workflows.back(), 16);
    ASSERT_TRUE(m_pkManager->Submit(workflows.back(), static_cast<std::uint32_t>(i % 4)));
  }
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(m_pkManager->Wait(workflows[i]));
    EXPECT_EQ(graphs[i]->d, graphs[i]->Expected()) << i;
  }
}

TEST_F(FloodgateThreadsTest, ACallerMayDropItsWorkflowRightAfterSubmitting) {
  UseWorkers(2);
  std::uint32_t freeWorkflows = 0;
  {
    NiFloodgateWorkflowPtr warm = m_pkManager->AcquireWorkflow();
    freeWorkflows = NiFloodgateWorkflow::GetPool()->GetFreeCount() + 1;
  }
  Graph graph(1000);
  {
    NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
    graph.Build(*this, workflow, 100);
    ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  }
  graph.tasks.clear();
  // The manager held the workflow (and it its tasks) to the end of the run;
  // then it goes back to the pool.
  while (NiFloodgateWorkflow::GetPool()->GetFreeCount() != freeWorkflows) platform::SleepMs(0);
  EXPECT_EQ(graph.d, graph.Expected());
}

// Runs `stage` of a workflow: the four first-stage tasks meet at a barrier,
// which they can only pass by running at the same time; the second-stage
// task notes how many first-stage tasks were still running when it began.
class StageKernel : public NiFloodgateKernel {
 public:
  StageKernel(std::atomic<int>& running, std::atomic<int>& arrived, int expected, bool first,
              std::atomic<int>& overlap)
      : NiFloodgateKernel("StageKernel"),
        m_running(running),
        m_arrived(arrived),
        m_iExpected(expected),
        m_bFirst(first),
        m_overlap(overlap) {}
  void Execute(NiFloodgateBlock& block) override {
    if (m_bFirst) {
      m_running.fetch_add(1);
      m_arrived.fetch_add(1);
      // Generous limit: only a broken pool (no parallel first stage) ends
      // here without all four.
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (m_arrived.load() < m_iExpected && std::chrono::steady_clock::now() < limit) {
        std::this_thread::yield();
      }
      if (m_arrived.load() >= m_iExpected) m_met.store(true);
      *block.GetOutputFirst<std::int32_t>(0) = 1;
      m_running.fetch_sub(1);
    } else {
      m_overlap.fetch_add(m_running.load());
      const auto* in = block.GetInputFirst<std::int32_t>(0);
      m_sum = in[0];
    }
  }
  std::atomic<int>& m_running;
  std::atomic<int>& m_arrived;
  int m_iExpected;
  bool m_bFirst;
  std::atomic<int>& m_overlap;
  std::atomic<bool> m_met{false};
  std::int32_t m_sum = 0;
};

TEST_F(FloodgateThreadsTest, FirstStageRunsInParallelAndTheSecondWaitsForIt) {
  UseWorkers(4);
  for (int round = 0; round < 5; ++round) {
    std::atomic<int> running{0}, arrived{0}, overlap{0};
    std::int32_t outs[4] = {};
    StageKernel first(running, arrived, 4, true, overlap);
    std::vector<std::unique_ptr<StageKernel>> seconds;
    std::vector<std::unique_ptr<NiFloodgateStream>> streams;
    NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
    std::vector<NiFloodgateTaskPtr> tasks;
    for (int i = 0; i < 4; ++i) {
      streams.push_back(std::make_unique<NiFloodgateStream>(&outs[i], 4, 1));
      tasks.push_back(AddTask(workflow, &first, {}, {streams.back().get()}));
    }
    for (int i = 0; i < 4; ++i) {
      seconds.push_back(std::make_unique<StageKernel>(running, arrived, 4, false, overlap));
      tasks.push_back(AddTask(workflow, seconds.back().get(), {streams[i].get()}, {}));
    }
    ASSERT_TRUE(m_pkManager->Submit(workflow, 2));
    ASSERT_TRUE(m_pkManager->Wait(workflow));
    EXPECT_TRUE(first.m_met.load()) << "the first stage did not run in parallel";
    EXPECT_EQ(overlap.load(), 0) << "a second-stage job started beside a first-stage one";
    for (auto& second : seconds) EXPECT_EQ(second->m_sum, 1);
  }
}

// Holds the only worker at a gate while the submit thread is still busy
// queueing the gate workflow's jobs (more than the job ring holds), so
// that everything submitted meanwhile reaches the submit thread together.
class HeldSubmitThread {
 public:
  HeldSubmitThread(FloodgateTest& test, NiFloodgateManager* manager) : m_pkManager(manager) {
    m_spWorkflow = manager->AcquireWorkflow();
    for (std::uint32_t i = 0; i < NiFloodgateWorkerPool::kJobRingCapacity + 2; ++i) {
      m_kTasks.push_back(test.AddTask(m_spWorkflow, &m_kGate, {&test.m_kOne}, {}));
    }
    EXPECT_TRUE(manager->Submit(m_spWorkflow, 3));
    m_kGate.m_kStarted.Wait();
  }
  void Release() {
    m_kGate.m_kRelease.Set();
    EXPECT_TRUE(m_pkManager->Wait(m_spWorkflow));
  }
  GateKernel m_kGate;

 private:
  NiFloodgateManager* m_pkManager;
  NiFloodgateWorkflowPtr m_spWorkflow;
  std::vector<NiFloodgateTaskPtr> m_kTasks;
};

TEST_F(FloodgateThreadsTest, HigherPrioritiesAreDispatchedFirst) {
  UseWorkers(1);
  std::vector<std::int32_t> order;
  std::mutex orderLock;
  HeldSubmitThread held(*this, m_pkManager);
  std::vector<std::unique_ptr<RecordingKernel>> kernels;
  std::vector<NiFloodgateWorkflowPtr> workflows;
  std::vector<NiFloodgateTaskPtr> tasks;
  for (std::uint32_t priority : {0u, 3u, 1u}) {
    kernels.push_back(std::make_unique<RecordingKernel>(priority, &order, &orderLock));
    workflows.push_back(m_pkManager->AcquireWorkflow());
    tasks.push_back(AddTask(workflows.back(), kernels.back().get(), {&m_kOne}, {}));
    ASSERT_TRUE(m_pkManager->Submit(workflows.back(), priority));
  }
  // Queued, not yet run: a look without waiting says so.
  EXPECT_FALSE(m_pkManager->Wait(workflows[0], 0));
  EXPECT_EQ(workflows[0]->GetState(), NiFloodgateWorkflow::QUEUED);
  // Submitting a queued workflow again, or adding to it, is refused.
  EXPECT_FALSE(m_pkManager->Submit(workflows[0], 0));
  NiFloodgateTaskPtr late = m_pkManager->AcquireTask(0, 0);
  EXPECT_FALSE(workflows[0]->Add(late));
  held.Release();
  for (auto& workflow : workflows) ASSERT_TRUE(m_pkManager->Wait(workflow));
  EXPECT_EQ(order, (std::vector<std::int32_t>{3, 1, 0}));
}

TEST_F(FloodgateThreadsTest, TheSubmitThreadTakesEightNewWorkflowsPerPass) {
  UseWorkers(1);
  std::vector<std::int32_t> order;
  std::mutex orderLock;
  HeldSubmitThread held(*this, m_pkManager);
  std::vector<std::unique_ptr<RecordingKernel>> kernels;
  std::vector<NiFloodgateWorkflowPtr> workflows;
  std::vector<NiFloodgateTaskPtr> tasks;
  for (std::int32_t i = 0; i < 20; ++i) {
    kernels.push_back(std::make_unique<RecordingKernel>(i, &order, &orderLock));
    workflows.push_back(m_pkManager->AcquireWorkflow());
    tasks.push_back(AddTask(workflows.back(), kernels.back().get(), {&m_kOne}, {}));
    // The first eight at the lowest priority: were all twenty taken in one
    // pass, the later ones would go first.
    ASSERT_TRUE(m_pkManager->Submit(workflows.back(), i < 8 ? 0 : 3));
  }
  held.Release();
  for (auto& workflow : workflows) ASSERT_TRUE(m_pkManager->Wait(workflow));
  // Each pass handles what it took from the last taken to the first.
  const std::vector<std::int32_t> expected = {7,  6,  5,  4,  3, 2, 1,  0,  15, 14,
                                              13, 12, 11, 10, 9, 8, 19, 18, 17, 16};
  EXPECT_EQ(order, expected);
}

TEST_F(FloodgateThreadsTest, AWorkflowCanBeRunAgainAfterItCompleted) {
  UseWorkers(2);
  Graph graph(2000);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  graph.Build(*this, workflow, 128);
  std::vector<NiFloodgateJob*> firstJobs;
  for (int run = 0; run < 4; ++run) {
    std::fill(graph.d.begin(), graph.d.end(), 0);
    ASSERT_TRUE(m_pkManager->Submit(workflow, 1));
    ASSERT_TRUE(m_pkManager->Wait(workflow));
    EXPECT_EQ(graph.d, graph.Expected());
    std::vector<NiFloodgateJob*> jobs;
    for (std::uint32_t j = 0; j < workflow->GetJobCount(); ++j) jobs.push_back(workflow->GetJob(j));
    if (run == 0) firstJobs = jobs;
    EXPECT_EQ(jobs, firstJobs);  // staged: the same jobs again
  }
}

TEST_F(FloodgateThreadsTest, ResizingThePoolKeepsTheQueuedWorkRunning) {
  UseWorkers(4);
  const std::uint32_t sizes[] = {1, 3, 2, 5, 1};
  for (std::uint32_t size : sizes) {
    SCOPED_TRACE("to " + std::to_string(size));
    std::vector<std::unique_ptr<Graph>> graphs;
    std::vector<NiFloodgateWorkflowPtr> workflows;
    for (int i = 0; i < 10; ++i) {
      graphs.push_back(std::make_unique<Graph>(500));
      workflows.push_back(m_pkManager->AcquireWorkflow());
      graphs.back()->Build(*this, workflows.back(), 10);
      ASSERT_TRUE(m_pkManager->Submit(workflows.back(), 1));
    }
    ASSERT_TRUE(m_pkManager->SetWorkerCount(size));
    EXPECT_EQ(m_pkManager->GetWorkerCount(), size);
    for (int i = 0; i < 10; ++i) {
      ASSERT_TRUE(m_pkManager->Wait(workflows[i]));
      EXPECT_EQ(graphs[i]->d, graphs[i]->Expected());
    }
    NiFloodgateWorkerPool* pool = m_pkManager->GetWorkerPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetPausedCount(), 0u);
    for (std::uint32_t w = 0; w < size; ++w) {
      EXPECT_EQ(pool->GetWorker(w)->GetIndex(), w);
      EXPECT_EQ(pool->GetThread(w)->GetPriority(), NiFloodgateWorkerPool::kWorkerPriority);
    }
  }
}

TEST_F(FloodgateThreadsTest, EndingMultithreadedWorkFinishesWhatIsQueuedFirst) {
  UseWorkers(1);
  auto held = std::make_unique<HeldSubmitThread>(*this, m_pkManager);
  std::vector<std::unique_ptr<Graph>> graphs;
  std::vector<NiFloodgateWorkflowPtr> workflows;
  for (int i = 0; i < 6; ++i) {
    graphs.push_back(std::make_unique<Graph>(200));
    workflows.push_back(m_pkManager->AcquireWorkflow());
    graphs.back()->Build(*this, workflows.back(), 50);
    ASSERT_TRUE(m_pkManager->Submit(workflows.back(), i % 4));
  }
  std::thread ending([&] { EXPECT_TRUE(m_pkManager->SetWorkerCount(0)); });
  // The switch has begun (new work would now run inline) while everything
  // queued is still held behind the gate.
  while (m_pkManager->IsMultithreaded()) platform::SleepMs(0);
  for (auto& workflow : workflows) {
    EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::QUEUED);
  }
  held->m_kGate.m_kRelease.Set();
  ending.join();
  EXPECT_EQ(m_pkManager->GetWorkerPool(), nullptr);
  EXPECT_EQ(m_pkManager->GetSubmitThread(), nullptr);
  EXPECT_EQ(m_pkManager->GetOutstandingSignals(), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(workflows[i]->GetState(), NiFloodgateWorkflow::COMPLETED);
    EXPECT_EQ(graphs[i]->d, graphs[i]->Expected());
  }
  held->Release();
  // Now inline: a submission completes at once.
  Graph graph(10);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  graph.Build(*this, workflow, -1);
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(graph.d, graph.Expected());
}

TEST_F(FloodgateThreadsTest, StoppingFinishesDispatchedWorkAndShutdownAbortsTheRest) {
  UseWorkers(1);
  auto held = std::make_unique<HeldSubmitThread>(*this, m_pkManager);
  Graph graph(100);
  NiFloodgateWorkflowPtr pending = m_pkManager->AcquireWorkflow();
  graph.Build(*this, pending, 10);
  ASSERT_TRUE(m_pkManager->Submit(pending, 2));

  std::thread stopping([&] { m_pkManager->Stop(); });
  while (m_pkManager->GetState() == NiFloodgateManager::RUNNING) platform::SleepMs(0);
  held->m_kGate.m_kRelease.Set();
  stopping.join();
  EXPECT_EQ(m_pkManager->GetState(), NiFloodgateManager::STOPPED);
  EXPECT_EQ(m_pkManager->GetSubmitThread(), nullptr);
  // The gate workflow was dispatched: it ran to the end. The later one
  // never reached the submit thread and is still queued.
  held->Release();
  EXPECT_EQ(held->m_kGate.m_uiRuns.load(), NiFloodgateWorkerPool::kJobRingCapacity + 2);
  EXPECT_EQ(pending->GetState(), NiFloodgateWorkflow::QUEUED);

  // Started again, the manager runs it.
  m_pkManager->Start();
  ASSERT_TRUE(m_pkManager->Wait(pending));
  EXPECT_EQ(pending->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(graph.d, graph.Expected());

  // Queued again while stopped and then shut down: aborted, never run.
  m_pkManager->Stop();
  std::fill(graph.d.begin(), graph.d.end(), 0);
  ASSERT_TRUE(m_pkManager->Submit(pending, 2));
  EXPECT_FALSE(m_pkManager->Wait(pending, 0));
  m_pkManager->ShutdownThreads();
  EXPECT_EQ(pending->GetState(), NiFloodgateWorkflow::ABORTED);
  EXPECT_TRUE(m_pkManager->Wait(pending));
  EXPECT_EQ(graph.d, std::vector<std::int32_t>(100, 0));
  EXPECT_FALSE(m_pkManager->IsMultithreaded());
  // An aborted workflow can be run again.
  ASSERT_TRUE(m_pkManager->Submit(pending, 2));
  EXPECT_EQ(pending->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(graph.d, graph.Expected());
}

TEST_F(FloodgateThreadsTest, WaitWithATimeoutGivesUpOnHeldWork) {
  UseWorkers(1);
  HeldSubmitThread held(*this, m_pkManager);
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  ASSERT_TRUE(m_pkManager->Submit(workflow, 0));
  EXPECT_FALSE(m_pkManager->Wait(workflow, 1000));
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::QUEUED);
  held.Release();
  EXPECT_TRUE(m_pkManager->Wait(workflow, NiFloodgateManager::kWaitForever));
}

}  // namespace
}  // namespace enginetest
