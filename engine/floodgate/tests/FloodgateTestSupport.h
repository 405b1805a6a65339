#pragma once
// Kernels, gates and a fixture shared by the task-system tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateKernel.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"
#include "platform/Sync.h"

namespace enginetest {

// out[i] = in[i] * m_iScale + m_iAdd over 32-bit integers.
class AffineKernel : public NiFloodgateKernel {
 public:
  AffineKernel(std::int32_t scale, std::int32_t add)
      : NiFloodgateKernel("AffineKernel"), m_iScale(scale), m_iAdd(add) {}
  void Execute(NiFloodgateBlock& block) override {
    const auto* in = block.GetInputFirst<std::int32_t>(0);
    auto* out = block.GetOutputFirst<std::int32_t>(0);
    const std::uint32_t count = std::min(block.GetInput(0)->m_uiCount, block.GetOutput(0)->m_uiCount);
    for (std::uint32_t i = 0; i < count; ++i) out[i] = in[i] * m_iScale + m_iAdd;
    m_uiBlocks.fetch_add(1);
  }
  std::atomic<std::uint32_t> m_uiBlocks{0};

 private:
  std::int32_t m_iScale;
  std::int32_t m_iAdd;
};

// out[i] = a[i] * b[i] + uniform[0] (the third input is uniform).
class CombineKernel : public NiFloodgateKernel {
 public:
  CombineKernel() : NiFloodgateKernel("CombineKernel") {}
  void Execute(NiFloodgateBlock& block) override {
    const auto* a = block.GetInputFirst<std::int32_t>(0);
    const auto* b = block.GetInputFirst<std::int32_t>(1);
    const auto* uniform = block.GetInputFirst<std::int32_t>(2);
    auto* out = block.GetOutputFirst<std::int32_t>(0);
    for (std::uint32_t i = 0; i < block.GetOutput(0)->m_uiCount; ++i) {
      out[i] = a[i] * b[i] + uniform[0];
    }
  }
};

// Records every block it is given (start, count, ranges) under a lock.
class RecordingKernel : public NiFloodgateKernel {
 public:
  struct Call {
    std::uint32_t start;
    std::uint32_t count;
    std::vector<NiFloodgateRange> inputs;
    std::vector<NiFloodgateRange> outputs;
  };
  explicit RecordingKernel(std::int32_t tag = 0, std::vector<std::int32_t>* order = nullptr,
                           std::mutex* orderLock = nullptr)
      : NiFloodgateKernel("RecordingKernel"), m_iTag(tag), m_pkOrder(order), m_pkOrderLock(orderLock) {}
  void Execute(NiFloodgateBlock& block) override {
    Call call{block.GetStart(), block.GetCount(), {}, {}};
    for (std::uint32_t i = 0; i < block.GetInputCount(); ++i) call.inputs.push_back(*block.GetInput(i));
    for (std::uint32_t i = 0; i < block.GetOutputCount(); ++i) {
      call.outputs.push_back(*block.GetOutput(i));
    }
    {
      std::lock_guard<std::mutex> lock(m_kLock);
      m_kCalls.push_back(call);
    }
    if (m_pkOrder != nullptr) {
      std::lock_guard<std::mutex> lock(*m_pkOrderLock);
      m_pkOrder->push_back(m_iTag);
    }
  }
  std::vector<Call> Calls() {
    std::lock_guard<std::mutex> lock(m_kLock);
    return m_kCalls;
  }

 private:
  std::int32_t m_iTag;
  std::vector<std::int32_t>* m_pkOrder;
  std::mutex* m_pkOrderLock;
  std::mutex m_kLock;
  std::vector<Call> m_kCalls;
};

// The first block it runs signals `started` and holds its worker until
// `release` is set; later blocks pass straight through.
class GateKernel : public NiFloodgateKernel {
 public:
  GateKernel() : NiFloodgateKernel("GateKernel") {}
  void Execute(NiFloodgateBlock&) override {
    if (m_bFirst.exchange(false)) {
      m_kStarted.Set();
      m_kRelease.Wait();
    }
    m_uiRuns.fetch_add(1);
  }
  platform::Event m_kStarted{true, false};
  platform::Event m_kRelease{true, false};
  std::atomic<bool> m_bFirst{true};
  std::atomic<std::uint32_t> m_uiRuns{0};
};

// Switches the process's task system between inline and worker-pool work
// and restores the worker count it found.
class FloodgateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pkManager = NiFloodgateManager::Get();
    ASSERT_NE(m_pkManager, nullptr);
    m_uiSavedWorkers = m_pkManager->GetWorkerCount();
    m_uiSavedInlineLimit = m_pkManager->GetInlineWorkLimit();
  }
  void TearDown() override {
    if (m_pkManager->GetWorkerCount() != m_uiSavedWorkers) {
      m_pkManager->SetWorkerCount(m_uiSavedWorkers);
    }
    if (m_pkManager->GetState() != NiFloodgateManager::RUNNING) m_pkManager->Start();
    m_pkManager->SetInlineWorkLimit(m_uiSavedInlineLimit);
  }

 public:
  void UseInline() {
    ASSERT_TRUE(m_pkManager->SetWorkerCount(0));
    ASSERT_FALSE(m_pkManager->IsMultithreaded());
  }
  // Every workflow goes to the threads, however small.
  void UseWorkers(std::uint32_t count) {
    m_pkManager->SetInlineWorkLimit(0);
    ASSERT_TRUE(m_pkManager->SetWorkerCount(count));
    ASSERT_TRUE(m_pkManager->IsMultithreaded());
    ASSERT_EQ(m_pkManager->GetWorkerCount(), count);
  }
  // A task over the streams with the kernel, added to the workflow.
  NiFloodgateTaskPtr AddTask(NiFloodgateWorkflow* workflow, NiFloodgateKernel* kernel,
                             std::initializer_list<NiFloodgateStream*> inputs,
                             std::initializer_list<NiFloodgateStream*> outputs,
                             std::int32_t blockSize = NiFloodgateTask::kWholeRange) {
    NiFloodgateTaskPtr task = m_pkManager->AcquireTask(static_cast<std::uint32_t>(inputs.size()),
                                                       static_cast<std::uint32_t>(outputs.size()));
    EXPECT_NE(task, nullptr);
    if (task == nullptr) return task;
    for (NiFloodgateStream* stream : inputs) {
      EXPECT_TRUE(task->AddInput(stream));
    }
    for (NiFloodgateStream* stream : outputs) {
      EXPECT_TRUE(task->AddOutput(stream));
    }
    task->SetKernel(kernel);
    task->SetBlockSize(blockSize);
    if (workflow != nullptr) {
      EXPECT_TRUE(workflow->Add(task));
    }
    return task;
  }

  NiFloodgateManager* m_pkManager = nullptr;
  std::uint32_t m_uiSavedWorkers = 0;
  std::uint64_t m_uiSavedInlineLimit = 0;
  // One element to read, for tasks whose kernel needs no data but must run
  // once (a task over no elements has no blocks).
  std::int32_t m_iOne = 1;
  NiFloodgateStream m_kOne{&m_iOne, 4, 1};
};

}  // namespace enginetest
