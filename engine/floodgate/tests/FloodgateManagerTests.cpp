// The task system as an engine library: what the start options select,
// the hooks, the threads it starts, and switching between inline and
// worker-pool work.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "FloodgateTestSupport.h"
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/floodgate/NiFloodgateWorkerPool.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiStaticDataManager.h"
#include "engine/main/tests/EngineTestEnvironment.h"
#include "engine/system/NiOSThread.h"
#include "platform/Thread.h"

namespace enginetest {
namespace {

TEST(FloodgateLibrary, StartsWithTheEngineAsTheDefaultsAsk) {
  EXPECT_TRUE(NiFloodgateSDM::IsInitialized());
  EXPECT_STREQ(NiFloodgateSDM::GetDependencies(), "NiMain");
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetState(), NiFloodgateManager::RUNNING);
  EXPECT_EQ(manager->GetQueueSize(), 512u);
  const std::uint32_t workers = NiFloodgateManager::DefaultWorkerCount(nullptr);
  EXPECT_EQ(workers, platform::ProcessorCount() > 1 ? platform::ProcessorCount() - 1 : 0u);
  EXPECT_EQ(manager->GetWorkerCount(), workers);
  EXPECT_EQ(manager->IsMultithreaded(), workers > 0);
  if (workers == 0) return;

  NiOSThread* submit = manager->GetSubmitThread();
  ASSERT_NE(submit, nullptr);
  EXPECT_STREQ(submit->GetName(), "Floodgate: Submit Thread");
  EXPECT_EQ(submit->GetStatus(), NiOSThread::RUNNING);
  if ((platform::ProcessAffinityMask() & 1) != 0) {
    EXPECT_EQ(submit->GetAffinity().m_uiAffinityMask, 1u);
  }
  // 512 / 16 nodes at the start, more only where a worker found none free;
  // with nothing in flight all are back.
  EXPECT_GE(manager->GetNodesMade(), 32u);
  EXPECT_EQ(manager->GetFreeNodeCount(), manager->GetNodesMade());
  EXPECT_EQ(manager->IsBusy(), 0u);
}

TEST(FloodgateLibrary, IsGoneBetweenShutdownAndTheNextStart) {
  NiShutdown();
  EXPECT_FALSE(NiFloodgateSDM::IsInitialized());
  EXPECT_EQ(NiFloodgateManager::Get(), nullptr);
  EXPECT_EQ(NiFloodgateTask::GetPool(), nullptr);
  ASSERT_TRUE(NiInit(nullptr));
  ASSERT_NE(NiFloodgateManager::Get(), nullptr);
  if (NiFloodgateManager::Get()->IsMultithreaded()) {
    EXPECT_EQ(NiFloodgateManager::Get()->GetFreeNodeCount(), 32u);  // 512 / 16
    EXPECT_EQ(NiFloodgateManager::Get()->GetNodesMade(), 32u);
  }
  EXPECT_NE(NiFloodgateTask::GetPool(), nullptr);
}

// Records what the hooks were asked.
struct HookLog {
  std::mutex lock;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> workers;
  int submitCalls = 0;
  std::uint32_t workerCount = 2;
  const NiInitOptions* seenOptions = nullptr;
};
HookLog* g_log = nullptr;

class FloodgateOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &m_kLog;
    m_spOptions = std::make_unique<NiInitOptions>();
  }
  void TearDown() override {
    RestartEngine(nullptr);
    g_log = nullptr;
  }
  void Restart() { RestartEngine(m_spOptions.get()); }

  static std::uint32_t WorkerCount(const NiInitOptions* options) {
    g_log->seenOptions = options;
    return g_log->workerCount;
  }
  static void SubmitAffinity(NiProcessorAffinity& affinity) {
    ++g_log->submitCalls;
    EXPECT_EQ(affinity.m_uiAffinityMask, 0xFFFFFFFFu);  // preset to -1, -1
    EXPECT_EQ(affinity.m_uiIdealProcessor, 0xFFFFFFFFu);
  }
  static void WorkerAffinity(std::uint32_t index, std::uint32_t count, NiProcessorAffinity&) {
    std::lock_guard<std::mutex> guard(g_log->lock);
    g_log->workers.emplace_back(index, count);
  }

  HookLog m_kLog;
  std::unique_ptr<NiInitOptions> m_spOptions;
};

TEST_F(FloodgateOptionsTest, SingleThreadedStartRunsEverythingInline) {
  m_spOptions->SetFloodgateMultithreaded(false);
  Restart();
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->IsMultithreaded());
  EXPECT_EQ(manager->GetWorkerPool(), nullptr);
  EXPECT_EQ(manager->GetSubmitThread(), nullptr);
  EXPECT_EQ(manager->GetState(), NiFloodgateManager::RUNNING);

  std::vector<std::int32_t> in(100, 3), out(100);
  NiFloodgateStream input(in.data(), 4, 100), output(out.data(), 4, 100);
  AffineKernel kernel(2, 0);
  NiFloodgateWorkflowPtr workflow = manager->AcquireWorkflow();
  NiFloodgateTaskPtr task = manager->AcquireTask(1, 1);
  task->AddInput(&input);
  task->AddOutput(&output);
  task->SetKernel(&kernel);
  ASSERT_TRUE(workflow->Add(task));
  ASSERT_TRUE(manager->Submit(workflow, 1));
  EXPECT_EQ(workflow->GetState(), NiFloodgateWorkflow::COMPLETED);
  EXPECT_EQ(out, std::vector<std::int32_t>(100, 6));

  // Running single-threaded, switching on is refused; a worker count is not.
  EXPECT_FALSE(manager->SetMultithreaded(true));
  ASSERT_TRUE(manager->SetWorkerCount(2));
  EXPECT_TRUE(manager->IsMultithreaded());
  EXPECT_EQ(manager->GetWorkerCount(), 2u);
  std::fill(out.begin(), out.end(), 0);
  ASSERT_TRUE(manager->Submit(workflow, 1));
  ASSERT_TRUE(manager->Wait(workflow));
  EXPECT_EQ(out, std::vector<std::int32_t>(100, 6));
  ASSERT_TRUE(manager->SetMultithreaded(false));
  EXPECT_FALSE(manager->IsMultithreaded());
  EXPECT_EQ(manager->GetWorkerPool(), nullptr);
  // Not running now: switching on asks the worker-count hook (default).
  EXPECT_EQ(manager->GetState(), NiFloodgateManager::STOPPED);
  if (NiFloodgateManager::DefaultWorkerCount(nullptr) > 0) {
    EXPECT_TRUE(manager->SetMultithreaded(true));
    EXPECT_EQ(manager->GetWorkerCount(), NiFloodgateManager::DefaultWorkerCount(nullptr));
    EXPECT_EQ(manager->GetState(), NiFloodgateManager::RUNNING);
  }
}

TEST_F(FloodgateOptionsTest, TheHooksChooseWorkersAndTheirPlaces) {
  m_spOptions->SetWorkerCountHook(&WorkerCount);
  m_spOptions->SetSubmitAffinityHook(&SubmitAffinity);
  m_spOptions->SetWorkerAffinityHook(&WorkerAffinity);
  m_kLog.workerCount = 3;
  Restart();
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(m_kLog.seenOptions, m_spOptions.get());
  EXPECT_EQ(manager->GetWorkerCount(), 3u);
  EXPECT_TRUE(manager->IsMultithreaded());
  EXPECT_EQ(m_kLog.submitCalls, 1);
  {
    std::lock_guard<std::mutex> guard(m_kLog.lock);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {{0, 3}, {1, 3}, {2, 3}};
    EXPECT_EQ(m_kLog.workers, expected);
    m_kLog.workers.clear();
  }
  // A worker added later is asked with its index and the new count.
  ASSERT_TRUE(manager->SetWorkerCount(4));
  {
    std::lock_guard<std::mutex> guard(m_kLog.lock);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {{3, 4}};
    EXPECT_EQ(m_kLog.workers, expected);
  }
  for (std::uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(manager->GetWorkerPool()->GetThread(i)->GetStatus(), NiOSThread::RUNNING);
  }
}

TEST_F(FloodgateOptionsTest, NoWorkersMeansInlineWork) {
  m_spOptions->SetWorkerCountHook(&WorkerCount);
  m_kLog.workerCount = 0;
  Restart();
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->IsMultithreaded());
  EXPECT_EQ(manager->GetWorkerPool(), nullptr);
  EXPECT_EQ(manager->IsBusy(), 0u);
}

}  // namespace
}  // namespace enginetest
