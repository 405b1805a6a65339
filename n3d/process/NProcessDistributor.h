#pragma once
// The per-frame scheduler. Two ordered lists of updaters: the main list (game
// logic, characters, camera) and the after-render list (terrain, doodads,
// sky and the other world tasks). Each list is run within a time budget of
// high-resolution counter ticks; a list cut short resumes at its next
// updater on the next pass of the main loop. A cycle is: the main list, the
// frame drawing, the after-render list.
//
// The budget account is kept across calls and across the two lists: it is
// cleared only when a call stops because it went over the budget, so the
// ticks of one list count against the next run of the other.
#include <cstdint>

class NProcessUpdater;

class NProcessDistributor {
 public:
  // Where the scheduler reads its time: the counter and its ticks per second.
  struct CounterSource {
    std::int64_t (*read)() = nullptr;
    std::int64_t frequency = 0;
  };

  static constexpr float kDefaultTimeBudget = 0.3f;
  static constexpr float kMinTimeBudget = 0.1f;
  static constexpr float kMaxTimeBudget = 0.5f;

  // The process-wide instance: created once before the client object and
  // destroyed after the main loop.
  static NProcessDistributor* Create();
  static NProcessDistributor* Get();
  static void Destroy();

  // Reads the platform's high-resolution counter.
  NProcessDistributor();
  explicit NProcessDistributor(CounterSource counter);
  ~NProcessDistributor();  // deletes every updater
  NProcessDistributor(const NProcessDistributor&) = delete;
  NProcessDistributor& operator=(const NProcessDistributor&) = delete;

  // Kept within 0.1 to 0.5 seconds; stored as whole counter ticks.
  void SetTimeBudget(float seconds);
  std::int64_t GetTimeBudgetTicks() const { return m_iBudgetTicks; }
  // The minimum interval between the starts of two unskipped cycles.
  void SetFrameRate(float rate);
  void SetFrameInterval(float seconds);
  float GetFrameInterval() const { return m_fMinFrameInterval; }

  // The frame clock's time for this pass; at the start of a cycle it decides
  // whether the cycle is skipped.
  void SetTime(float time);
  float GetTime() const { return m_fTime; }
  float GetDelta() const { return m_fDelta; }
  // Runs the main list from its cursor.
  void Update();
  // True when the main list has completed and the after-render list has not
  // started: the frame may be drawn now.
  bool IsReadyToDraw() const;
  // Runs the after-render list from its cursor.
  void UpdateAfterRender();
  bool IsFrameSkipped() const { return m_bFrameSkipped; }

  // Appends to the main list (taking ownership); the first updater of an
  // empty list arms the main cursor.
  void AddUpdater(NProcessUpdater* updater);
  // Appends to the after-render list; the cursors stay where they are.
  void AddAfterRenderUpdater(NProcessUpdater* updater);
  // Deletes every updater of both lists.
  void RemoveAll();

  std::int64_t GetSpentTicks() const { return m_iSpentTicks; }

 private:
  static void Append(NProcessUpdater*& head, NProcessUpdater* updater);
  void RunList(NProcessUpdater*& cursor);

  NProcessUpdater* m_pkMainHead = nullptr;
  NProcessUpdater* m_pkAfterRenderHead = nullptr;
  NProcessUpdater* m_pkMainCursor = nullptr;
  NProcessUpdater* m_pkAfterRenderCursor = nullptr;
  float m_fTime = 0.0f;
  float m_fDelta = 0.0f;
  float m_fMinFrameInterval = 0.0f;
  float m_fLastFrameTime = 0.0f;
  bool m_bFrameSkipped = false;
  std::int64_t m_iSpentTicks = 0;
  std::int64_t m_iBudgetTicks = 0;
  CounterSource m_kCounter;
};
