#include "engine/floodgate/NiFloodgateTask.h"

#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgatePartitioner.h"
#include "engine/floodgate/NiFloodgateScopedLock.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "platform/DebugOutput.h"

NiTFloodgatePool<NiFloodgateTask>* NiFloodgateTask::ms_pkPool = nullptr;

NiFloodgateTask::NiFloodgateTask()
    : m_kInputs(0),
      m_kOutputs(0),
      m_uiTaskId(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this) & 0xFFFFFFu)),
      m_kJobs(0) {}

NiFloodgateTask::~NiFloodgateTask() {
  // Destroyed with its pool: the jobs and partitioner pools go their own
  // way, but streams that outlive the task must not keep pointing at it.
  for (std::uint32_t i = 0; i < m_kInputs.GetSize(); ++i) {
    if (NiFloodgateStream* stream = m_kInputs.GetAt(i)) stream->RemoveConsumer(this);
  }
  for (std::uint32_t i = 0; i < m_kOutputs.GetSize(); ++i) {
    if (NiFloodgateStream* stream = m_kOutputs.GetAt(i)) stream->RemoveProducer(this);
  }
}

void NiFloodgateTask::DeleteThis() {
  {
    NiFloodgateScopedLock lock(m_kLock);
    ResetBinding();
    for (std::uint32_t i = 0; i < m_kInputs.GetSize(); ++i) {
      if (NiFloodgateStream* stream = m_kInputs.GetAt(i)) stream->RemoveConsumer(this);
    }
    for (std::uint32_t i = 0; i < m_kOutputs.GetSize(); ++i) {
      if (NiFloodgateStream* stream = m_kOutputs.GetAt(i)) stream->RemoveProducer(this);
    }
    m_kInputs.Clear();
    m_kOutputs.Clear();
    m_pkWorkflow = nullptr;
    m_uiWorkflowId = 0;
    m_pkKernel = nullptr;
    m_uiElementSizeSum = 0;
    m_iBlockSize = kWholeRange;
    m_usStage = 0;
    m_usFlags = INITIAL_FLAGS;
    m_ucFlags2 = 0;
    m_ucSync = 0;
    m_bStaging = false;
  }
  if (ms_pkPool != nullptr) ms_pkPool->Release(this);
}

bool NiFloodgateTask::AddStream(NiTPrimitiveArray<NiFloodgateStream*>& list, NiFloodgateStream* stream,
                                bool input) {
  if (stream == nullptr) return false;
  NiFloodgateScopedLock lock(m_kLock);
  if (list.GetSize() >= kMaxStreams || list.Add(stream) < 0) return false;
  if (input) {
    stream->AddConsumer(this);
  } else {
    stream->AddProducer(this);
  }
  // The blocks made so far have no range for the new stream.
  Unstage();
  return true;
}

bool NiFloodgateTask::RemoveStream(NiTPrimitiveArray<NiFloodgateStream*>& list, NiFloodgateStream* stream,
                                   bool input) {
  if (stream == nullptr) return false;
  NiFloodgateScopedLock lock(m_kLock);
  const std::uint32_t size = list.GetSize();
  for (std::uint32_t i = 0; i < size; ++i) {
    if (list[i] != stream) continue;
    // The later streams move up: ranges follow the order of the list.
    for (std::uint32_t j = i; j + 1 < size; ++j) list[j] = list[j + 1];
    list[size - 1] = stream;
    list.RemoveAt(size - 1);
    if (input) {
      stream->RemoveConsumer(this);
    } else {
      stream->RemoveProducer(this);
    }
    Unstage();
    return true;
  }
  return false;
}

bool NiFloodgateTask::AddInput(NiFloodgateStream* stream) { return AddStream(m_kInputs, stream, true); }

bool NiFloodgateTask::AddOutput(NiFloodgateStream* stream) { return AddStream(m_kOutputs, stream, false); }

bool NiFloodgateTask::RemoveInput(NiFloodgateStream* stream) { return RemoveStream(m_kInputs, stream, true); }

bool NiFloodgateTask::RemoveOutput(NiFloodgateStream* stream) {
  return RemoveStream(m_kOutputs, stream, false);
}

void NiFloodgateTask::DetachStream(NiFloodgateStream* stream) {
  NiFloodgateScopedLock lock(m_kLock);
  while (RemoveStream(m_kInputs, stream, true)) {
  }
  while (RemoveStream(m_kOutputs, stream, false)) {
  }
}

void NiFloodgateTask::SetKernel(NiFloodgateKernel* kernel) {
  NiFloodgateScopedLock lock(m_kLock);
  if (kernel == m_pkKernel) return;
  m_pkKernel = kernel;
  // The blocks carry the kernel they were made with.
  Unstage();
}

void NiFloodgateTask::SetBlockSize(std::int32_t blockSize) {
  NiFloodgateScopedLock lock(m_kLock);
  if (blockSize == m_iBlockSize) return;
  m_iBlockSize = blockSize;
  Unstage();
}

void NiFloodgateTask::SetEnabled(bool enabled) {
  NiFloodgateScopedLock lock(m_kLock);
  if (enabled) {
    m_usFlags |= ENABLED;
  } else {
    m_usFlags &= static_cast<std::uint16_t>(~ENABLED);
  }
}

void NiFloodgateTask::SetCompactStreams() {
  NiFloodgateScopedLock lock(m_kLock);
  m_usFlags |= COMPACT_STREAMS;
}

void NiFloodgateTask::SetCompactBlocks(bool compact) {
  NiFloodgateScopedLock lock(m_kLock);
  if (compact) {
    m_ucFlags2 |= 0x01;
  } else {
    m_ucFlags2 &= static_cast<std::uint8_t>(~0x01);
  }
}

void NiFloodgateTask::OnStreamChanged() {
  NiFloodgateScopedLock lock(m_kLock);
  Unstage();
  if ((m_usFlags & FRESH) == 0) ResetBinding();
}

void NiFloodgateTask::ResetBinding() {
  for (std::uint32_t i = 0; i < m_kJobs.GetSize(); ++i) NiFloodgateJob::Release(m_kJobs.GetAt(i));
  m_kJobs.Clear();
  NiFloodgatePartitioner::Release(m_pkPartitioner);
  m_pkPartitioner = nullptr;
}

void NiFloodgateTask::ResetForSubmission() {
  NiFloodgateScopedLock lock(m_kLock);
  if ((m_usFlags & (STAGED | FRESH)) != 0) return;
  ResetBinding();
  m_uiElementSizeSum = 0;
  m_uiWorkflowId = 0;
  m_usStage = 0;
  m_usFlags = static_cast<std::uint16_t>((m_usFlags & ~RUN_FLAGS) | FRESH);
}

void NiFloodgateTask::MakeSync(NiFloodgateKernel* kernel) {
  NiFloodgateScopedLock lock(m_kLock);
  m_ucSync = 1;
  m_pkKernel = kernel;
  m_usFlags &= static_cast<std::uint16_t>(~(STAGED | FRESH));
}

void NiFloodgateTask::Prepare() {
  // Held until Complete, at the end of the workflow's run.
  m_kLock.Lock();
  if (!IsEnabled()) return;

  for (std::uint32_t i = 0; i < m_kOutputs.GetSize(); ++i) m_kOutputs.GetAt(i)->LockForRun();
  for (std::uint32_t i = 0; i < m_kInputs.GetSize(); ++i) m_kInputs.GetAt(i)->LockForRun();

  if ((m_usFlags & STAGED) != 0) return;

  if ((m_usFlags & COMPACT_STREAMS) != 0) {
    m_kInputs.Realloc(m_kInputs.GetSize());
    m_kOutputs.Realloc(m_kOutputs.GetSize());
    m_usFlags &= static_cast<std::uint16_t>(~COMPACT_STREAMS);
  }

  if (m_ucSync != 0) {
    m_usFlags |= SYNC;
  } else {
    m_usFlags &= static_cast<std::uint16_t>(~SYNC);
  }

  m_uiElementSizeSum = 0;
  std::uint32_t unaligned = 0;
  bool consumed = false;
  bool produced = false;
  for (std::uint32_t i = 0; i < m_kOutputs.GetSize(); ++i) {
    NiFloodgateStream* stream = m_kOutputs.GetAt(i);
    stream->RecomputeTotalSize();
    m_uiElementSizeSum += stream->GetElementSize();
    if (reinterpret_cast<std::uintptr_t>(stream->GetData()) % kAlignment != 0) ++unaligned;
    if (stream->GetConsumerCount() > 0) consumed = true;
  }
  for (std::uint32_t i = 0; i < m_kInputs.GetSize(); ++i) {
    NiFloodgateStream* stream = m_kInputs.GetAt(i);
    stream->RecomputeTotalSize();
    m_uiElementSizeSum += stream->GetElementSize();
    if (reinterpret_cast<std::uintptr_t>(stream->GetData()) % kAlignment != 0) ++unaligned;
    if (stream->GetProducerCount() > 0) produced = true;
  }
  const auto setFlag = [this](std::uint16_t flag, bool on) {
    m_usFlags =
        on ? static_cast<std::uint16_t>(m_usFlags | flag) : static_cast<std::uint16_t>(m_usFlags & ~flag);
  };
  setFlag(ALIGNED, unaligned == 0);
  setFlag(NO_CONSUMERS, !consumed);
  setFlag(NO_PRODUCERS, !produced);

  if (m_pkKernel == nullptr) {
    platform::DebugOutput("NiFloodgate: A task without a kernel runs nothing.\n");
  }
  Bind();
  m_usFlags &= static_cast<std::uint16_t>(~FRESH);
}

void NiFloodgateTask::Bind() {
  // Jobs of an earlier cut that nothing has given back yet would otherwise
  // run beside the new ones.
  ResetBinding();
  NiFloodgatePartitioner* partitioner = nullptr;
  if (m_ucSync == 0) {
    partitioner = NiFloodgatePartitioner::Acquire();
    if (partitioner == nullptr) {
      platform::DebugOutput("NiFloodgate: No partitioner for a task; it runs nothing.\n");
      return;
    }
    partitioner->Initialize(this);
    m_pkPartitioner = partitioner;
  }
  do {
    NiFloodgateJob* job = NiFloodgateJob::Acquire();
    if (job == nullptr || m_kJobs.Add(job) < 0) {
      NiFloodgateJob::Release(job);
      platform::DebugOutput("NiFloodgate: No job for a task; part of it does not run.\n");
      return;
    }
    if (!job->Fill(*this, partitioner)) {
      platform::DebugOutput("NiFloodgate: No block for a task; part of it does not run.\n");
      return;
    }
  } while (partitioner != nullptr && partitioner->HasMore());
}

std::uint64_t NiFloodgateTask::GetWorkSize() const {
  std::uint64_t elementBytes = 0;
  for (std::uint32_t i = 0; i < m_kInputs.GetSize(); ++i) {
    if (const NiFloodgateStream* stream = m_kInputs.GetAt(i)) elementBytes += stream->GetElementSize();
  }
  for (std::uint32_t i = 0; i < m_kOutputs.GetSize(); ++i) {
    if (const NiFloodgateStream* stream = m_kOutputs.GetAt(i)) elementBytes += stream->GetElementSize();
  }
  return elementBytes * NiFloodgatePartitioner::CountElements(*this);
}

void NiFloodgateTask::Complete() {
  if (IsEnabled()) {
    for (std::uint32_t i = 0; i < m_kInputs.GetSize(); ++i) m_kInputs.GetAt(i)->UnlockAfterRun();
    for (std::uint32_t i = 0; i < m_kOutputs.GetSize(); ++i) m_kOutputs.GetAt(i)->UnlockAfterRun();
  }
  m_kLock.Unlock();
}

bool NiFloodgateTask::CreatePool(std::uint32_t growth) {
  if (ms_pkPool == nullptr) ms_pkPool = new NiTFloodgatePool<NiFloodgateTask>(growth);
  return ms_pkPool != nullptr;
}

void NiFloodgateTask::DestroyPool() {
  delete ms_pkPool;
  ms_pkPool = nullptr;
}

NiFloodgateTask* NiFloodgateTask::Acquire(std::uint32_t inputs, std::uint32_t outputs) {
  if (ms_pkPool == nullptr) return nullptr;
  NiFloodgateTask* task = ms_pkPool->Acquire();
  if (task == nullptr) return nullptr;
  if (!task->m_kInputs.Reserve(inputs) || !task->m_kOutputs.Reserve(outputs)) {
    ms_pkPool->Release(task);
    return nullptr;
  }
  return task;
}
