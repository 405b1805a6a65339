#pragma once
// The game's thirty mouse-cursor shapes. Game code only stores the kind it
// wants (SetMode); once a frame Action shows it. Hiding the cursor (kind 0)
// remembers the pointer position and showing it again puts the pointer back
// there, or at the window's centre when nothing was remembered.
#include <cstdint>

#include "ui/services/ICursorSystem.h"
#include "ui/toolkit/DUIRect.h"

class cltCursor {
 public:
  static constexpr int kKinds = 30;
  static constexpr int kHidden = 0;
  static constexpr int kWait = 11;

  // Loads the thirty cursor files in kind order (paths relative to the
  // client folder).
  explicit cltCursor(ICursorSystem* system);
  ~cltCursor();
  cltCursor(const cltCursor&) = delete;
  cltCursor& operator=(const cltCursor&) = delete;

  static const char16_t* GetFileName(int kind);

  // Replaces the handle of a kind (the old one is destroyed); nothing for a
  // kind outside 0..29.
  void LoadCursorFile(int kind, const char16_t* fileName);
  void SetMode(int kind) { m_nRequested = kind; }
  void SetCurrent(int kind);
  // Shows the current kind's cursor when it is loaded.
  void ApplyCursor();
  // The frame step; both busy flags set ask for the wait cursor.
  void Action(std::uint8_t busyA, std::uint8_t busyB);

  int GetCurrent() const { return m_nCurrent; }
  int GetRequested() const { return m_nRequested; }
  // The requested kind as the main window's procedure reads and writes it
  // (its mouse mode: 0 keeps messages from the dialogs).
  std::int32_t* GetRequestedSlot() { return &m_nRequested; }
  ICursorSystem::Handle GetHandle(int kind) const;
  DUIPoint GetSavedPosition() const { return m_SavedPosition; }

 private:
  ICursorSystem* m_pSystem;
  ICursorSystem::Handle m_Cursors[kKinds] = {};
  std::int32_t m_nCurrent = 0;
  std::int32_t m_nRequested = 1;
  DUIPoint m_SavedPosition;
};
