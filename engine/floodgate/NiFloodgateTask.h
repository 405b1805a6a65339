#pragma once
// One kernel applied to a task's input streams, writing its output streams.
// Tasks whose outputs feed other tasks' inputs form a graph, which a
// workflow runs in stages. Before each run a task is prepared: its owners'
// data is locked, its streams are looked over and its element range is cut
// into jobs of blocks (its binding). A task whose streams did not change
// keeps its binding for the next run (it is "staged").
//
// Tasks are pooled and reference counted; the last release resets the task,
// takes it out of its streams and gives it back to the pool. The task's lock
// is held from its preparation until its workflow's run is complete, so its
// stream lists cannot change during a run: changing them then waits.
#include <cstdint>

#include "engine/floodgate/NiFloodgateLock.h"
#include "engine/floodgate/NiTFloodgatePool.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiFloodgateJob;
class NiFloodgateKernel;
class NiFloodgatePartitioner;
class NiFloodgateStream;
class NiFloodgateWorkflow;

class NiFloodgateTask : public NiRefObject {
 public:
  enum Flags : std::uint16_t {
    STAGE_VISITED = 0x01,     // stage computed in this pass
    NO_PRODUCERS = 0x02,      // no input has a producing task
    NO_CONSUMERS = 0x04,      // no output has a consuming task
    SYNC = 0x08,              // the workflow's sync task
    ALIGNED = 0x10,           // every stream's data address is a multiple of 128
    STAGED = 0x20,            // partitioned and staged; the next run reuses the jobs
    CREATED = 0x40,           // set at creation
    ENABLED = 0x80,           // disabled tasks are skipped everywhere
    COMPACT_STREAMS = 0x100,  // shrink the stream arrays before the next preparation
    FRESH = 0x200,            // freshly reset: the binding is empty
    INITIAL_FLAGS = 0x2C0,
    RUN_FLAGS = 0x1F,  // flags a new submission clears
  };
  static constexpr std::int32_t kWholeRange = -1;
  static constexpr std::uint32_t kMaxStreams = 0xFFFF;
  static constexpr std::uintptr_t kAlignment = 128;

  NiFloodgateTask();
  ~NiFloodgateTask() override;
  // The last release: reset and back to the pool.
  void DeleteThis() override;

  // Stream lists. A stream is refused (false) when null or when the list is
  // full. Changing a list makes the task cut its work anew at the next run.
  bool AddInput(NiFloodgateStream* stream);
  bool AddOutput(NiFloodgateStream* stream);
  // Removes one use of the stream; false when the task does not use it so.
  bool RemoveInput(NiFloodgateStream* stream);
  bool RemoveOutput(NiFloodgateStream* stream);
  std::uint32_t GetInputCount() const { return m_kInputs.GetSize(); }
  std::uint32_t GetOutputCount() const { return m_kOutputs.GetSize(); }
  std::uint32_t GetInputCapacity() const { return m_kInputs.GetCapacity(); }
  std::uint32_t GetOutputCapacity() const { return m_kOutputs.GetCapacity(); }
  NiFloodgateStream* GetInput(std::uint32_t index) const { return m_kInputs.GetAt(index); }
  NiFloodgateStream* GetOutput(std::uint32_t index) const { return m_kOutputs.GetAt(index); }

  void SetKernel(NiFloodgateKernel* kernel);
  NiFloodgateKernel* GetKernel() const { return m_pkKernel; }
  // Elements per block; kWholeRange (or any value below 1) for one block
  // over the whole range.
  void SetBlockSize(std::int32_t blockSize);
  std::int32_t GetBlockSize() const { return m_iBlockSize; }
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return (m_usFlags & ENABLED) != 0; }
  // Shrink the stream arrays to their counts before the next preparation.
  void SetCompactStreams();
  // Size block range arrays exactly to the stream count.
  void SetCompactBlocks(bool compact);
  bool GetCompactBlocks() const { return (m_ucFlags2 & 0x01) != 0; }

  std::uint16_t GetFlags() const { return m_usFlags; }
  bool IsStaged() const { return (m_usFlags & STAGED) != 0; }
  std::uint16_t GetStage() const { return m_usStage; }
  bool IsSyncTask() const { return m_ucSync != 0; }
  // The low 24 bits of the task's address.
  std::uint32_t GetTaskId() const { return m_uiTaskId; }
  std::uint32_t GetWorkflowId() const { return m_uiWorkflowId; }
  NiFloodgateWorkflow* GetWorkflow() const { return m_pkWorkflow; }
  std::uint32_t GetElementSizeSum() const { return m_uiElementSizeSum; }
  // The elements the task's range is cut over (the first input that is not
  // uniform, else the first output) times the element sizes of all its
  // streams.
  std::uint64_t GetWorkSize() const;

  // The binding: the partitioner (none for the sync task) and the jobs.
  NiFloodgatePartitioner* GetPartitioner() const { return m_pkPartitioner; }
  std::uint32_t GetJobCount() const { return m_kJobs.GetSize(); }
  NiFloodgateJob* GetJob(std::uint32_t index) const { return m_kJobs.GetAt(index); }

  NiFloodgateLock& GetLock() { return m_kLock; }

  static bool CreatePool(std::uint32_t growth);
  static void DestroyPool();
  static NiTFloodgatePool<NiFloodgateTask>* GetPool() { return ms_pkPool; }
  // A task from the pool whose stream arrays hold at least the counts;
  // null when none could be had.
  static NiFloodgateTask* Acquire(std::uint32_t inputs, std::uint32_t outputs);

 private:
  friend class NiFloodgateStream;
  friend class NiFloodgateWorkflow;

  // Run steps, called by the workflow. Prepare takes the task's lock and
  // Complete releases it, on the same thread.
  void Prepare();
  void Complete();
  void ResetForSubmission();
  void ResetBinding();
  void Bind();
  void MakeSync(NiFloodgateKernel* kernel);

  // A stream of the task changed its data address or count.
  void OnStreamChanged();
  // The stream is being destroyed: every use of it goes.
  void DetachStream(NiFloodgateStream* stream);

  bool AddStream(NiTPrimitiveArray<NiFloodgateStream*>& list, NiFloodgateStream* stream, bool input);
  bool RemoveStream(NiTPrimitiveArray<NiFloodgateStream*>& list, NiFloodgateStream* stream, bool input);
  void Unstage() { m_usFlags &= static_cast<std::uint16_t>(~STAGED); }

  NiFloodgateLock m_kLock;
  NiFloodgateWorkflow* m_pkWorkflow = nullptr;
  NiTPrimitiveArray<NiFloodgateStream*> m_kInputs;
  NiTPrimitiveArray<NiFloodgateStream*> m_kOutputs;
  std::uint32_t m_uiTaskId;
  std::uint32_t m_uiWorkflowId = 0;
  NiFloodgatePartitioner* m_pkPartitioner = nullptr;
  NiTPrimitiveArray<NiFloodgateJob*> m_kJobs;
  NiFloodgateKernel* m_pkKernel = nullptr;
  std::uint32_t m_uiElementSizeSum = 0;
  std::int32_t m_iBlockSize = kWholeRange;
  std::uint16_t m_usStage = 0;
  std::uint16_t m_usFlags = INITIAL_FLAGS;
  std::uint8_t m_ucFlags2 = 0;
  std::uint8_t m_ucSync = 0;
  // Set while the task's stage is being worked out, to find cycles.
  bool m_bStaging = false;

  static NiTFloodgatePool<NiFloodgateTask>* ms_pkPool;
};

using NiFloodgateTaskPtr = NiPointer<NiFloodgateTask>;
