#pragma once
// The vertical scroll bar that lists, combo boxes, colour statics and
// multi-line edit boxes embed: up and down buttons, a track and a thumb
// mapping a position to the first shown item of a range [start, end) with
// a page of items shown at once. Clicks on the buttons step by one (a held
// button repeats after 0.33 s, then every 0.05 s), clicks on the track by a
// page less one, and the thumb can be dragged.
#include <cstdint>

#include "ui/toolkit/CDUIControl.h"

class CDUIScrollBar : public CDUIControl {
 public:
  // Arrow states: none, a button just pressed, a button held.
  enum Arrow : std::int32_t { kClear = 0, kClickedUp = 1, kClickedDown = 2, kHeldUp = 3, kHeldDown = 4 };

  explicit CDUIScrollBar(CDUIDialog* dialog);

  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  // A capture change to another window ends a drag; never handled.
  bool MsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleKeyboard(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return false; }
  void UpdateRects() override;

  void SetTrackRange(int start, int end);
  void SetPageSize(int size);
  int GetPageSize() const { return m_nPageSize; }
  void SetPosition(int position);
  // The position as a 16-bit value, sign-extended.
  int GetPosition() const { return static_cast<std::int16_t>(m_nPosition); }
  void Scroll(int delta);
  // Brings the item into the page (nothing for a page below 1).
  void ScrollToItem(int index);
  int GetTrackStart() const { return m_nStart; }
  int GetTrackEnd() const { return m_nEnd; }
  bool IsThumbShown() const { return m_bShowThumb; }
  bool IsDragging() const { return m_bDrag; }
  int GetArrowState() const { return m_Arrow; }
  const DUIRect& GetThumbRect() const { return m_rcThumb; }
  const DUIRect& GetTrackRect() const { return m_rcTrack; }
  const DUIRect& GetUpButtonRect() const { return m_rcUpButton; }
  const DUIRect& GetDownButtonRect() const { return m_rcDownButton; }

 private:
  void Cap();
  void UpdateThumbRect();
  // Seconds of the tick count, kept in single precision.
  static double NowSeconds();
  static bool In(const DUIRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  }

  bool m_bShowThumb = true;
  bool m_bDrag = false;
  DUIRect m_rcUpButton;
  DUIRect m_rcDownButton;
  DUIRect m_rcTrack;
  DUIRect m_rcThumb;
  std::int32_t m_nPosition = 0;
  std::int32_t m_nPageSize = 1;
  std::int32_t m_nStart = 0;
  std::int32_t m_nEnd = 1;
  DUIPoint m_LastMouse;
  std::int32_t m_Arrow = kClear;
  double m_dArrowTime = 0.0;

  // The distance from the thumb's top to the mouse when a drag began; one
  // thumb is dragged at a time.
  static std::int32_t s_nThumbOffsetY;
};
