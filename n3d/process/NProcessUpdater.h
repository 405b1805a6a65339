#pragma once
// One named per-frame task of the process distributor. The distributor keeps
// its updaters in singly linked lists through their next link and owns them.
#include <cstdint>

class NProcessUpdater {
 public:
  // `name` is not copied: a constant text that outlives the updater.
  explicit NProcessUpdater(const char* name) : m_pcName(name) {}
  virtual ~NProcessUpdater() = default;
  NProcessUpdater(const NProcessUpdater&) = delete;
  NProcessUpdater& operator=(const NProcessUpdater&) = delete;

  // Runs the task for the frame at `time` (seconds of the frame clock). A
  // skipped frame still runs its updaters; this one ignores the flag.
  virtual void Update(float time, bool frameSkipped);
  // The task itself.
  virtual void Execute(float time) = 0;
  // Told how many counter ticks the last Update took.
  virtual void OnExecuted(std::int64_t spentTicks);

  const char* GetName() const { return m_pcName; }
  NProcessUpdater* GetNext() const { return m_pkNext; }
  void SetNext(NProcessUpdater* next) { m_pkNext = next; }

 private:
  const char* m_pcName;
  NProcessUpdater* m_pkNext = nullptr;
};
