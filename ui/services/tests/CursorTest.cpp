#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/services/SystemCursor.h"
#include "ui/services/cltCursor.h"
#include "ui/services/cltMouseEventQueue.h"

namespace {

// A system cursor that records what it is told; files listed in `missing`
// do not load.
class RecordingCursor : public ICursorSystem {
 public:
  Handle LoadCursorFile(const char16_t* fileName) override {
    for (const auto& name : missing)
      if (name == fileName) return nullptr;
    loaded.push_back(fileName);
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(loaded.size()));
  }
  void DestroyCursor(Handle cursor) override { destroyed.push_back(cursor); }
  void SetCursor(Handle cursor) override { shown.push_back(cursor); }
  bool GetCursorPos(DUIPoint* screen) override {
    *screen = pointer;
    return true;
  }
  void SetCursorPos(int x, int y) override {
    pointer = {x, y};
    moves.push_back(pointer);
  }
  bool GetClientScreenRect(DUIRect* rect) override {
    *rect = client;
    return true;
  }

  std::vector<std::u16string> missing;
  std::vector<std::u16string> loaded;
  std::vector<Handle> destroyed;
  std::vector<Handle> shown;
  std::vector<DUIPoint> moves;
  DUIPoint pointer{5, 5};
  DUIRect client{100, 50, 901, 651};
};

}  // namespace

TEST(Cursor, LoadsThirtyKindsAndFreesThem) {
  RecordingCursor system;
  system.missing = {u"Cursor/cursorani_gate.ani"};
  {
    cltCursor cursor(&system);
    EXPECT_EQ(system.loaded.size(), 29u);
    EXPECT_EQ(system.loaded.front(), u"Cursor/cursor_Hide.cur");
    EXPECT_EQ(system.loaded.back(), u"Cursor/cursorani_TRAP.ani");
    EXPECT_EQ(cursor.GetHandle(6), nullptr);
    EXPECT_EQ(cursor.GetCurrent(), 0);
    EXPECT_EQ(cursor.GetRequested(), 1);
  }
  EXPECT_EQ(system.destroyed.size(), 29u);
}

TEST(Cursor, FirstFrameCentresAndRepeatsCostNothing) {
  RecordingCursor system;
  cltCursor cursor(&system);
  cursor.Action(0, 0);
  ASSERT_EQ(system.moves.size(), 1u);
  EXPECT_EQ(system.moves[0], (DUIPoint{500, 350}));  // (100 + 901) / 2, (50 + 651) / 2
  EXPECT_EQ(cursor.GetCurrent(), 1);
  ASSERT_EQ(system.shown.size(), 1u);
  EXPECT_EQ(system.shown[0], cursor.GetHandle(1));
  for (int i = 0; i < 5; ++i) cursor.Action(0, 0);
  EXPECT_EQ(system.shown.size(), 1u);
  EXPECT_EQ(system.moves.size(), 1u);
}

TEST(Cursor, HidingRemembersThePointer) {
  RecordingCursor system;
  cltCursor cursor(&system);
  cursor.Action(0, 0);
  system.pointer = {320, 240};
  cursor.SetMode(cltCursor::kHidden);
  cursor.Action(0, 0);
  EXPECT_EQ(cursor.GetSavedPosition(), (DUIPoint{320, 240}));
  system.pointer = {10, 700};  // turning the camera moves the hidden pointer
  cursor.SetMode(2);
  cursor.Action(0, 0);
  EXPECT_EQ(system.moves.back(), (DUIPoint{320, 240}));
  EXPECT_EQ(cursor.GetSavedPosition(), (DUIPoint{}));
  EXPECT_EQ(cursor.GetCurrent(), 2);

  // Hidden at a position with a zero coordinate: showing again centres.
  system.pointer = {0, 200};
  cursor.SetMode(cltCursor::kHidden);
  cursor.Action(0, 0);
  cursor.SetMode(1);
  cursor.Action(0, 0);
  EXPECT_EQ(system.moves.back(), (DUIPoint{500, 350}));
}

TEST(Cursor, BusyFlagsAndMissingShapes) {
  RecordingCursor system;
  system.missing = {u"Cursor/cursor_click.cur"};
  cltCursor cursor(&system);
  cursor.Action(1, 0);
  EXPECT_EQ(cursor.GetCurrent(), 1);
  cursor.Action(1, 1);
  EXPECT_EQ(cursor.GetCurrent(), cltCursor::kWait);
  const std::size_t shown = system.shown.size();
  cursor.SetMode(2);  // its file is missing: the shown cursor stays
  cursor.Action(0, 0);
  EXPECT_EQ(cursor.GetCurrent(), 2);
  EXPECT_EQ(system.shown.size(), shown);
  cursor.SetMode(99);  // no such kind
  cursor.Action(0, 0);
  EXPECT_EQ(system.shown.size(), shown);
}

namespace {
cltMouseEvent Move(std::int16_t x, std::int16_t y) {
  cltMouseEvent e;
  e.m_bMoved = 1;
  e.m_x = x;
  e.m_y = y;
  return e;
}
cltMouseEvent Button(int which, std::int16_t state, std::int16_t x) {
  cltMouseEvent e;
  e.m_Buttons[which] = state;
  e.m_x = x;
  e.m_nMessageWord = 1;
  return e;
}
}  // namespace

TEST(MouseEventQueue, OrderCollapsingAndLimit) {
  cltMouseEventQueue queue;
  cltMouseEvent out;
  EXPECT_FALSE(queue.Pop(&out));

  const cltMouseEvent pushed[] = {Move(1, 1), Move(2, 2),      Move(3, 3),      Button(0, 1, 4),
                                  Move(5, 5), Button(1, 0, 6), Button(2, 1, 7), Move(8, 8)};
  for (const auto& e : pushed) queue.Push(e);
  // Consecutive moves collapse to the latest; a button record ends the run.
  const std::int16_t expectedX[] = {3, 4, 5, 6, 7, 8};
  ASSERT_EQ(queue.GetCount(), 6);
  for (std::int16_t x : expectedX) {
    ASSERT_TRUE(queue.Pop(&out));
    EXPECT_EQ(out.m_x, x);
  }
  EXPECT_FALSE(queue.Pop(&out));

  for (int i = 0; i < 60; ++i)
    queue.Push(Button(0, static_cast<std::int16_t>(i & 1), static_cast<std::int16_t>(i)));
  EXPECT_EQ(queue.GetCount(), cltMouseEventQueue::kCapacity);
  queue.Push(Move(99, 99));  // even a move is dropped when full
  int popped = 0;
  while (queue.Pop(&out)) EXPECT_EQ(out.m_x, popped++);
  EXPECT_EQ(popped, 50);
}

TEST(MouseEventQueue, ThirdButtonWithoutWordReplacesNothingBehindIt) {
  cltMouseEventQueue queue;
  cltMouseEvent third;
  third.m_Buttons[2] = 1;
  third.m_x = 1;
  queue.Push(third);  // at the back it is not a plain move
  queue.Push(Move(2, 2));
  EXPECT_EQ(queue.GetCount(), 2);
  queue.Push(third);  // on arrival it counts as a move and replaces the move
  EXPECT_EQ(queue.GetCount(), 2);
  cltMouseEvent out;
  queue.Pop(&out);
  queue.Pop(&out);
  EXPECT_EQ(out.m_Buttons[2], 1);
}

TEST(Cursor, TheSystemCursorLoadsNoMissingFile) {
  SystemCursor system(nullptr);
  cltCursor cursor(&system);
  for (int kind = 0; kind < cltCursor::kKinds; ++kind) EXPECT_EQ(cursor.GetHandle(kind), nullptr) << kind;
  cursor.SetMode(3);
  cursor.Action(0, 0);
  EXPECT_EQ(cursor.GetCurrent(), 3);
}
