#include "ui/services/cltMouseEventQueue.h"

void cltMouseEventQueue::Push(const cltMouseEvent& event) {
  if (m_nCount >= kCapacity) return;
  const bool plainMove = event.m_Buttons[0] == -1 && event.m_Buttons[1] == -1 && event.m_nMessageWord == 0;
  if (plainMove && m_nCount > 0) {
    cltMouseEvent& last = m_Events[m_nCount - 1];
    if (last.m_Buttons[0] == -1 && last.m_Buttons[1] == -1 && last.m_Buttons[2] == -1 &&
        last.m_nMessageWord == 0) {
      last = event;
      return;
    }
  }
  m_Events[m_nCount++] = event;
}

bool cltMouseEventQueue::Pop(cltMouseEvent* out) {
  if (m_nCount <= 0) return false;
  if (out != nullptr) *out = m_Events[0];
  for (int i = 1; i < m_nCount; ++i) m_Events[i - 1] = m_Events[i];
  --m_nCount;
  m_Events[m_nCount] = cltMouseEvent();
  return true;
}
