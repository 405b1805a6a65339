// How work and nodes pass between threads: the lock-free node lists under
// concurrent use, a big job's blocks spread over the workers, small work run
// on the submitting thread, and many workflows completed through the
// workers' hand-over without a node lost or shared. Built with
// ThreadSanitizer these cases also check that nothing races.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "FloodgateTestSupport.h"
#include "engine/floodgate/NiFloodgateCompletion.h"
#include "engine/floodgate/NiFloodgateCompletionList.h"
#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/system/NiMemObject.h"
#include "platform/Thread.h"

namespace enginetest {
namespace {

constexpr std::uint32_t kNodes = 8;

// Nodes made with the engine allocator, as the manager makes them; each
// carries its number in its spare word.
std::vector<NiFloodgateCompletion*> MakeNodes(NiFloodgateCompletionList& list) {
  std::vector<NiFloodgateCompletion*> nodes;
  for (std::uint32_t i = 0; i < kNodes; ++i) {
    auto* node = new (NiRawAlloc(sizeof(NiFloodgateCompletion))) NiFloodgateCompletion;
    node->m_uiSpare = i;
    nodes.push_back(node);
    list.Push(node);
  }
  return nodes;
}

TEST(FloodgateCompletionList, ConcurrentTakersNeverShareOrLoseANode) {
  NiFloodgateCompletionList list;
  const std::vector<NiFloodgateCompletion*> nodes = MakeNodes(list);
  // Who holds each node now: a node handed to two threads at once shows
  // up as a second holder.
  std::atomic<int> holders[kNodes] = {};
  std::atomic<bool> shared{false}, foreign{false};
  // Set when a node is lost to the test: the others stop instead of
  // waiting for it.
  std::atomic<bool> broken{false};
  std::atomic<std::uint32_t> taken{0};
  const auto hold = [&](NiFloodgateCompletion* node) {
    if (node->m_uiSpare >= kNodes || nodes[node->m_uiSpare] != node) {
      foreign = true;
      broken = true;
      return false;
    }
    if (holders[node->m_uiSpare].fetch_add(1) != 0) shared = true;
    return true;
  };
  const auto letGo = [&](NiFloodgateCompletion* node) { holders[node->m_uiSpare].fetch_sub(1); };

  constexpr int kTakers = 6;
  constexpr int kTakesEach = 2000;
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  // Workers: one node at a time, put back at once or after a pause, so
  // that a node taken and returned meanwhile meets a stale reader. Each
  // goes on until it has had its share of nodes, however often it found
  // the list empty.
  for (int t = 0; t < kTakers; ++t) {
    threads.emplace_back([&, t] {
      for (int took = 0; took < kTakesEach && !broken.load();) {
        NiFloodgateCompletion* node = list.Pop();
        if (node == nullptr) {
          std::this_thread::yield();
          continue;
        }
        if (node->m_pkNext != nullptr) shared = true;  // a taken node is unlinked
        if (!hold(node)) break;
        taken.fetch_add(1);
        if ((++took + t) % 3 == 0) std::this_thread::yield();
        letGo(node);
        list.Push(node);
      }
      finished.fetch_add(1);
    });
  }
  // The submit thread's way, while the workers run: the whole chain at
  // once, put back node by node.
  threads.emplace_back([&] {
    while (finished.load() < kTakers) {
      NiFloodgateCompletion* chain = list.TakeAll();
      std::vector<NiFloodgateCompletion*> held;
      for (NiFloodgateCompletion* node = chain; node != nullptr; node = node->m_pkNext) {
        if (held.size() == kNodes) shared = true;  // a cycle: a node is there twice
        if (held.size() == kNodes || !hold(node)) {
          broken = true;
          return;
        }
        held.push_back(node);
      }
      for (NiFloodgateCompletion* node : held) {
        letGo(node);
        list.Push(node);
      }
      std::this_thread::yield();
    }
  });
  for (auto& thread : threads) thread.join();

  EXPECT_FALSE(shared.load()) << "a node was held by two threads at once";
  EXPECT_FALSE(foreign.load()) << "the list handed out something it was never given";
  EXPECT_EQ(taken.load(), static_cast<std::uint32_t>(kTakers * kTakesEach));
  // Every node is back, once.
  EXPECT_EQ(list.CountWhileIdle(), kNodes);
  std::set<NiFloodgateCompletion*> back;
  for (NiFloodgateCompletion* node = list.TakeAll(); node != nullptr;) {
    NiFloodgateCompletion* next = node->m_pkNext;
    back.insert(node);
    list.Push(node);
    node = next;
  }
  EXPECT_EQ(back, std::set<NiFloodgateCompletion*>(nodes.begin(), nodes.end()));
  list.FreeAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Pop(), nullptr);
}

using FloodgateHandOverTest = FloodgateTest;

// Counts the runs of its workflow's one block.
class CountKernel : public NiFloodgateKernel {
 public:
  CountKernel() : NiFloodgateKernel("CountKernel") {}
  void Execute(NiFloodgateBlock& block) override {
    auto* out = block.GetOutputFirst<std::int32_t>(0);
    for (std::uint32_t i = 0; i < block.GetOutput(0)->m_uiCount; ++i) out[i] += 1;
    m_uiRuns.fetch_add(1);
  }
  std::atomic<std::uint32_t> m_uiRuns{0};
};

TEST_F(FloodgateHandOverTest, ManyWorkflowsCompleteOnceEachAndEveryNodeComesBack) {
  UseWorkers(7);
  constexpr int kSubmitters = 2;
  constexpr int kWorkflows = 24;  // per submitter, all in flight at once
  constexpr int kRounds = 25;
  struct Item {
    std::vector<std::int32_t> data = std::vector<std::int32_t>(8, 0);
    NiFloodgateStream stream{data.data(), 4, 8};
    CountKernel kernel;
    NiFloodgateWorkflowPtr workflow;
    NiFloodgateTaskPtr task;
  };
  std::vector<std::unique_ptr<Item>> items;
  for (int i = 0; i < kSubmitters * kWorkflows; ++i) {
    auto item = std::make_unique<Item>();
    item->workflow = m_pkManager->AcquireWorkflow();
    item->task = AddTask(item->workflow, &item->kernel, {}, {&item->stream});
    items.push_back(std::move(item));
  }
  std::atomic<bool> failed{false};
  std::vector<std::thread> submitters;
  for (int s = 0; s < kSubmitters; ++s) {
    submitters.emplace_back([&, s] {
      for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kWorkflows; ++i) {
          if (!m_pkManager->Submit(items[s * kWorkflows + i]->workflow, (i + round) % 4)) failed = true;
        }
        for (int i = 0; i < kWorkflows; ++i) {
          if (!m_pkManager->Wait(items[s * kWorkflows + i]->workflow)) failed = true;
        }
      }
    });
  }
  for (auto& thread : submitters) thread.join();
  ASSERT_FALSE(failed.load());
  for (const auto& item : items) {
    EXPECT_EQ(item->workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
    EXPECT_EQ(item->kernel.m_uiRuns.load(), static_cast<std::uint32_t>(kRounds));
    EXPECT_EQ(item->data, std::vector<std::int32_t>(8, kRounds));
  }
  // Everything is complete, so every node made is back on the free list.
  EXPECT_EQ(m_pkManager->GetFreeNodeCount(), m_pkManager->GetNodesMade());
  EXPECT_GE(m_pkManager->GetNodesMade(), 32u);
  EXPECT_EQ(m_pkManager->IsBusy(), 0u);
}

// Notes the threads that run its blocks. The first block waits (within a
// generous limit) until a second thread has joined in, which only happens
// when the job's blocks are shared out.
class SpreadKernel : public NiFloodgateKernel {
 public:
  SpreadKernel() : NiFloodgateKernel("SpreadKernel") {}
  void Execute(NiFloodgateBlock& block) override {
    std::uint32_t threads = 0;
    {
      std::lock_guard<std::mutex> guard(m_kLock);
      m_kThreads.insert(platform::CurrentThreadId());
      threads = static_cast<std::uint32_t>(m_kThreads.size());
    }
    if (block.GetStart() == 0) {
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (threads < 2 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::yield();
        std::lock_guard<std::mutex> guard(m_kLock);
        threads = static_cast<std::uint32_t>(m_kThreads.size());
      }
    }
    auto* out = block.GetOutputFirst<std::int32_t>(0);
    for (std::uint32_t i = 0; i < block.GetOutput(0)->m_uiCount; ++i) {
      out[i] += static_cast<std::int32_t>(block.GetStart() + i);
    }
  }
  std::mutex m_kLock;
  std::set<std::uint32_t> m_kThreads;
};

TEST_F(FloodgateHandOverTest, TheBlocksOfOneJobAreSharedByTheWorkers) {
  UseWorkers(4);
  // 1 MiB in 64 blocks: worth a share for each worker.
  const std::uint32_t n = 64 * 4096;
  std::vector<std::int32_t> out(n, 0);
  NiFloodgateStream output(out.data(), 4, n);
  SpreadKernel kernel;
  NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
  NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {}, {&output}, 4096);
  for (int run = 1; run <= 3; ++run) {
    ASSERT_TRUE(m_pkManager->Submit(workflow, 1));
    ASSERT_TRUE(m_pkManager->Wait(workflow));
    // Still one job of 64 blocks, as inline; every block ran once per run.
    ASSERT_EQ(task->GetJobCount(), 1u);
    EXPECT_EQ(task->GetJob(0)->GetBlockCount(), 64u);
    EXPECT_TRUE(task->GetJob(0)->IsDone());
    bool right = true;
    for (std::uint32_t i = 0; i < n; ++i) right &= out[i] == static_cast<std::int32_t>(i) * run;
    EXPECT_TRUE(right) << "run " << run;
  }
  std::lock_guard<std::mutex> guard(kernel.m_kLock);
  EXPECT_GE(kernel.m_kThreads.size(), 2u);
  EXPECT_EQ(kernel.m_kThreads.count(platform::CurrentThreadId()), 0u);
}

// Records the thread it ran on.
class ThreadKernel : public NiFloodgateKernel {
 public:
  ThreadKernel() : NiFloodgateKernel("ThreadKernel") {}
  void Execute(NiFloodgateBlock&) override { m_uiThread.store(platform::CurrentThreadId()); }
  std::atomic<std::uint32_t> m_uiThread{0};
};

TEST_F(FloodgateHandOverTest, SmallWorkRunsOnTheSubmittingThread) {
  UseWorkers(3);
  m_pkManager->SetInlineWorkLimit(NiFloodgateManager::kDefaultInlineWorkLimit);
  struct Case {
    std::uint32_t elements;
    bool inlined;
  };
  // One input and one output of 4 bytes: 8 bytes an element.
  const std::uint32_t limitElements =
      static_cast<std::uint32_t>(NiFloodgateManager::kDefaultInlineWorkLimit / 8);
  const Case cases[] = {
      {1, true}, {limitElements - 1, true}, {limitElements, false}, {limitElements * 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elements);
    std::vector<std::int32_t> in(c.elements), out(c.elements);
    NiFloodgateStream input(in.data(), 4, c.elements), output(out.data(), 4, c.elements);
    ThreadKernel kernel;
    NiFloodgateWorkflowPtr workflow = m_pkManager->AcquireWorkflow();
    NiFloodgateTaskPtr task = AddTask(workflow, &kernel, {&input}, {&output});
    EXPECT_EQ(workflow->GetWorkSize(), std::uint64_t{c.elements} * 8);
    ASSERT_TRUE(m_pkManager->Submit(workflow, 1));
    if (c.inlined) {
      EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
      EXPECT_EQ(kernel.m_uiThread.load(), platform::CurrentThreadId());
    } else {
      ASSERT_TRUE(m_pkManager->Wait(workflow));
      EXPECT_NE(kernel.m_uiThread.load(), platform::CurrentThreadId());
    }
  }
  // A limit of 0 sends even an empty workflow to the threads.
  m_pkManager->SetInlineWorkLimit(0);
  NiFloodgateWorkflowPtr empty = m_pkManager->AcquireWorkflow();
  EXPECT_EQ(empty->GetWorkSize(), 0u);
  ASSERT_TRUE(m_pkManager->Submit(empty, 0));
  ASSERT_TRUE(m_pkManager->Wait(empty));
  ASSERT_GT(empty->GetJobCount(), 0u);
  EXPECT_TRUE(empty->GetJob(0)->IsSync());
}

TEST(FloodgateWorkerCount, OneProcessorMeansNoWorkers) {
  EXPECT_EQ(NiFloodgateManager::WorkerCountFor(0), 0u);
  EXPECT_EQ(NiFloodgateManager::WorkerCountFor(1), 0u);
  EXPECT_EQ(NiFloodgateManager::WorkerCountFor(2), 1u);
  EXPECT_EQ(NiFloodgateManager::WorkerCountFor(8), 7u);
}

}  // namespace
}  // namespace enginetest
