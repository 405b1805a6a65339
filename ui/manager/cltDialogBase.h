#pragma once
// The game's dialog base: what every game window adds to CDUIDialog. Showing
// and hiding with the hand-over of the keyboard focus, placing relative to a
// parent, the created mark, a periodic action with its own interval, a timed
// slide, and the virtual operations through which the dialog manager, the
// dialog factory and the message box drive every window.
#include <cstdint>

#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIRect.h"

class IDUIClient;

class cltDialogBase : public CDUIDialog {
 public:
  cltDialogBase();
  ~cltDialogBase() override = default;

  // The three start forms: built as a child of a parent (user context), by
  // an index (classes that serve several dialog ids), and the plain form the
  // factory calls after construction and again when the window is asked for
  // while it exists. The base does nothing.
  virtual void Create(void* userContext) { (void)userContext; }
  virtual void Create(int index) { (void)index; }
  virtual void Create() {}
  // A window re-applies what it shows / takes in changed data.
  virtual void RefreshSelection() {}
  virtual void RefreshContents() {}
  // Show(true) and Show(false).
  virtual void Open() { Show(true); }
  virtual void Hide() { Show(false); }
  // The answer to a message-box question this dialog asked: ok for the
  // first button; `data` is the box's copy of the context bytes, valid
  // during the call only (null and 0 when there were none).
  virtual void OnMsgBoxResult(bool ok, std::int16_t kind, const std::uint8_t* data, std::int16_t length) {
    (void)ok, (void)kind, (void)data, (void)length;
  }
  // The periodic action, run by Action when the interval has passed.
  virtual void OnAction() {}

  // Nothing when unchanged. Hiding only clears the shown flag. Showing sets
  // it and takes the keyboard focus from the focus dialog unless that one
  // is typing in an edit box or keeps its focus.
  virtual void Show(bool show);
  // Runs when the dialog is brought forward (a page host's ShowPage).
  virtual void OnActivate() {}
  // Moves the dialog, relative to its parent when it is a child; a top-level
  // dialog takes its child dialogs along, each keeping its offset.
  virtual void SetPosition(int x, int y);

  // x, y, x + width, y + height.
  void GetRect(DUIRect* rect) const;
  // False while hidden or with style bit 1; right and bottom edges excluded.
  bool ContainsPoint(const DUIPoint& point) const { return CDUIDialog::ContainsPoint(point); }
  // 1 the caption close button, 2 the minimise button, otherwise null.
  CDUIControl* GetCaptionButton(int which) const;

  // Runs OnAction when the action is enabled and more than the interval
  // lies between `now` and the last run (either way round).
  void Action(std::uint32_t now);
  // A slide from (fromX, fromY) by the distance to (toX, toY) over
  // `duration` milliseconds, beginning at client frame time `start`.
  void StartSlide(int fromX, int toX, int fromY, int toY, int duration, std::uint32_t start);
  // One frame of the slide; true while it goes on.
  bool SlideStep(int elapsed);

  void SetShowFlag(bool visible) { m_bVisible = visible; }
  bool IsCreated() const { return m_bCreated; }
  void SetCreated(bool created) { m_bCreated = created; }
  bool IsVisible() const { return m_bVisible; }
  void EnableAction(bool enable) { m_bActionEnabled = enable; }
  bool IsActionEnabled() const { return m_bActionEnabled; }
  void SetActionInterval(int milliseconds) { m_nActionInterval = milliseconds; }
  bool GetYieldsFocus() const { return m_bYieldsFocus; }
  void SetYieldsFocus(bool yields) { m_bYieldsFocus = yields; }
  CDUIDialog* GetLinkedDialog() const { return m_pLinkedDialog; }
  IDUIClient* GetClient() const { return m_pClient; }

 protected:
  bool m_bActionEnabled = false;
  std::int32_t m_nActionInterval = 1000;
  std::uint32_t m_dwLastActionTime = 0;
  bool m_bCreated = false;
  bool m_bYieldsFocus = true;
  CDUIDialog* m_pLinkedDialog = nullptr;
  IDUIClient* m_pClient = nullptr;
  float m_fSlideRemaining = 0.0f;
  float m_fSlideDuration = 0.0f;
  std::uint32_t m_dwSlideStart = 0;
  std::int32_t m_nSlideDistanceX = 0;
  std::int32_t m_nSlideDistanceY = 0;
};
