#pragma once
// The mouse events that the window procedure hands to the per-frame input
// step, oldest first, at most fifty. Consecutive plain moves collapse into
// one record holding the latest position.
#include <cstdint>

struct cltMouseEvent {
  // 1 pressed, 0 released, -1 no change (moves).
  std::int16_t m_Buttons[3] = {-1, -1, -1};
  std::uint8_t m_bMoved = 0;
  std::int16_t m_x = 0;
  std::int16_t m_y = 0;
  // The message's key-state or wheel word; 0 for plain moves.
  std::int32_t m_nMessageWord = 0;
};

class cltMouseEventQueue {
 public:
  static constexpr int kCapacity = 50;

  // Dropped when fifty are queued; a plain move replaces a plain move at
  // the back of the queue.
  void Push(const cltMouseEvent& event);
  // False when empty; else the oldest record is taken out.
  bool Pop(cltMouseEvent* out);
  int GetCount() const { return m_nCount; }

 private:
  std::int32_t m_nCount = 0;
  cltMouseEvent m_Events[kCapacity];
};
