#include "n3d/process/NProcessDistributor.h"

#include <initializer_list>

#include "n3d/process/NProcessUpdater.h"
#include "platform/Clock.h"

namespace {

NProcessDistributor* g_pkDistributor = nullptr;

NProcessDistributor::CounterSource PlatformCounter() {
  NProcessDistributor::CounterSource source;
  source.read = &platform::PerformanceCounter;
  source.frequency = platform::PerformanceFrequency();
  return source;
}

}  // namespace

NProcessDistributor* NProcessDistributor::Create() {
  if (g_pkDistributor == nullptr) g_pkDistributor = new NProcessDistributor();
  return g_pkDistributor;
}

NProcessDistributor* NProcessDistributor::Get() { return g_pkDistributor; }

void NProcessDistributor::Destroy() {
  delete g_pkDistributor;
  g_pkDistributor = nullptr;
}

NProcessDistributor::NProcessDistributor() : NProcessDistributor(PlatformCounter()) {}

NProcessDistributor::NProcessDistributor(CounterSource counter) : m_kCounter(counter) {
  SetTimeBudget(kDefaultTimeBudget);
}

NProcessDistributor::~NProcessDistributor() { RemoveAll(); }

void NProcessDistributor::SetTimeBudget(float seconds) {
  if (seconds < kMinTimeBudget) seconds = kMinTimeBudget;
  if (seconds > kMaxTimeBudget) seconds = kMaxTimeBudget;
  m_iBudgetTicks =
      static_cast<std::int64_t>(static_cast<double>(m_kCounter.frequency) * static_cast<double>(seconds));
}

void NProcessDistributor::SetFrameRate(float rate) { m_fMinFrameInterval = 1.0f / rate; }

void NProcessDistributor::SetFrameInterval(float seconds) { m_fMinFrameInterval = seconds; }

void NProcessDistributor::SetTime(float time) {
  m_fDelta = time - m_fTime;
  m_fTime = time;
  if (m_pkMainCursor == m_pkMainHead) {
    // A new cycle of the main list: it is skipped when it comes sooner than
    // the minimum interval after the start of the last unskipped cycle.
    m_bFrameSkipped = m_fMinFrameInterval > m_fTime - m_fLastFrameTime;
    if (!m_bFrameSkipped) m_fLastFrameTime = m_fTime;
  }
}

void NProcessDistributor::RunList(NProcessUpdater*& cursor) {
  std::int64_t start = m_kCounter.read();
  while (cursor != nullptr) {
    NProcessUpdater* updater = cursor;
    updater->Update(m_fTime, m_bFrameSkipped);
    const std::int64_t now = m_kCounter.read();
    const std::int64_t spent = now - start;
    m_iSpentTicks += spent;
    updater->OnExecuted(spent);
    cursor = updater->GetNext();
    start = now;
    if (m_iSpentTicks > m_iBudgetTicks) {
      m_iSpentTicks = 0;
      return;
    }
  }
}

void NProcessDistributor::Update() {
  if (m_pkMainCursor != nullptr) {
    RunList(m_pkMainCursor);
    // The main list has just completed: the frame may be drawn, then the
    // after-render list runs from its head.
    if (m_pkMainCursor == nullptr) m_pkAfterRenderCursor = m_pkAfterRenderHead;
  } else if (m_pkMainHead == nullptr && m_pkAfterRenderCursor == nullptr) {
    // Without main updaters every pass starts a cycle once the after-render
    // list has finished.
    m_pkAfterRenderCursor = m_pkAfterRenderHead;
  }
  // Otherwise the after-render list is under way (or waits for the drawing)
  // and the main list waits for it.
}

bool NProcessDistributor::IsReadyToDraw() const {
  return m_pkMainCursor == nullptr && m_pkAfterRenderCursor == m_pkAfterRenderHead;
}

void NProcessDistributor::UpdateAfterRender() {
  if (m_pkAfterRenderCursor != nullptr) {
    RunList(m_pkAfterRenderCursor);
    // The cycle is complete: the main list starts again at its head.
    if (m_pkAfterRenderCursor == nullptr) m_pkMainCursor = m_pkMainHead;
  } else if (m_pkAfterRenderHead == nullptr && m_pkMainCursor == nullptr) {
    // No after-render work: the cycle ends with the drawing.
    m_pkMainCursor = m_pkMainHead;
  }
  // A main list that is still under way keeps its cursor, so a pass cut
  // short by the budget resumes at its next updater.
}

void NProcessDistributor::Append(NProcessUpdater*& head, NProcessUpdater* updater) {
  if (head == nullptr) {
    head = updater;
    return;
  }
  NProcessUpdater* last = head;
  while (last->GetNext() != nullptr) last = last->GetNext();
  last->SetNext(updater);
}

void NProcessDistributor::AddUpdater(NProcessUpdater* updater) {
  if (updater == nullptr) return;
  Append(m_pkMainHead, updater);
  if (m_pkMainHead == updater && updater->GetNext() == nullptr) m_pkMainCursor = m_pkMainHead;
}

void NProcessDistributor::AddAfterRenderUpdater(NProcessUpdater* updater) {
  if (updater == nullptr) return;
  Append(m_pkAfterRenderHead, updater);
}

void NProcessDistributor::RemoveAll() {
  for (NProcessUpdater* head : {m_pkMainHead, m_pkAfterRenderHead}) {
    while (head != nullptr) {
      NProcessUpdater* next = head->GetNext();
      delete head;
      head = next;
    }
  }
  m_pkMainHead = m_pkAfterRenderHead = nullptr;
  m_pkMainCursor = m_pkAfterRenderCursor = nullptr;
}
