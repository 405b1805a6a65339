#pragma once
// What the main window's procedure reaches of the rest of the client: the
// client object, the dialog manager, the cursor object, the input devices
// and the world's camera. Every operation has the behaviour of a missing
// part here; the program fills in those that exist.
#include <cstdint>

#include "client/startup/MouseInputRecord.h"
#include "platform/Window.h"

class MainWindowLinks {
 public:
  virtual ~MainWindowLinks() = default;

  // The client object.
  virtual bool HasClient() { return false; }
  virtual std::int32_t GameState() { return -1; }
  virtual std::uint32_t FrameCounter() { return 0; }
  virtual std::uint32_t FrameTime() { return 0; }
  // The client's mouse-event fields; null without a client.
  virtual ClientMouseEvents* MouseEvents() { return nullptr; }
  // The client's mouse-move step (after the position was stored).
  virtual void ClientMouseMove() {}
  virtual void SendMouseInput(const MouseInputRecord& /*record*/) {}
  virtual void ClientSize(std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) {}
  // The close button: a battle notice when the hero fights, then the exit
  // menu (dialog 9).
  virtual void OpenExitMenu() {}
  // The start-up logo waits for a click: marks it clicked, true.
  virtual bool TakeLogoClick() { return false; }
  // The resident-login screen runs the entry under the point: true.
  virtual bool ResidentLoginClick(std::int32_t /*x*/, std::int32_t /*y*/) { return false; }
  // In game, the window restored from the taskbar (message 338).
  virtual void SendRestored() {}
  // The font manager released its fonts: a new one is made.
  virtual void ReloadFonts() {}
  // The sound manager with its sound object.
  virtual bool HasSound() { return false; }
  // Active: the background volume and the effects of the options (and the
  // audio system's speaker mode into the options); inactive: all muted.
  virtual void SetSoundActive(bool /*active*/) {}
  // The display-mode object's handling of the focus.
  virtual void DisplayModeFocus(bool /*active*/) {}

  // The dialog manager.
  virtual bool HasDialogs() { return false; }
  // True when a visible dialog took the message.
  virtual bool DialogMessage(platform::WindowHandle /*window*/, std::uint32_t /*message*/,
                             std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) {
    return false;
  }
  virtual bool DialogUnderCursor() { return false; }
  virtual void DialogAction(long /*clock*/) {}
  // The battle mouse's pointer kind; 0 without a battle.
  virtual std::int32_t BattlePointerKind() { return 0; }

  // The cursor object: its mouse mode; null without one.
  virtual std::int32_t* MouseMode() { return nullptr; }
  virtual void ShowModeCursor() {}

  // The input devices; false when they do not exist.
  virtual bool HasInput() { return false; }
  virtual bool IsHeld(int /*button*/) { return false; }
  virtual void SetHeld(int /*button*/, bool /*held*/) {}
  // The mouse movement accumulated since the last poll.
  virtual std::int32_t MovementX() { return 0; }
  virtual std::int32_t MovementY() { return 0; }
  virtual bool DeviceButtonDown(int /*button*/) { return false; }
  // Every key and button released, the state bytes cleared, the devices reset.
  virtual void ResetInput() {}

  // The world's camera: the wheel zoom, the middle-button distance switch.
  virtual bool WheelBlocked() { return false; }
  virtual void ZoomCamera(float /*step*/) {}
  virtual void SwitchCameraDistance(bool /*nearer*/) {}
};
