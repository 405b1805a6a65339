#pragma once
// The procedure of the client's main window: it turns window messages into
// the client's input. Mouse positions and button events go to the client
// (after its first 40 frames as MouseInputRecord values), messages over
// the interface to the dialog manager, held-button drags keep the mouse
// captured and the cursor in place, the wheel zooms the camera, closing
// asks through the exit menu, focus changes reset the input devices, and
// key messages and menu commands go to the game's hotkeys.
// One object per process, on the main thread.
#include <cstdint>

#include "app/MainWindowLinks.h"
#include "app/MainWindowSystem.h"
#include "app/hotkeys/GameHotkeys.h"
#include "platform/Window.h"

class MainWndProc {
 public:
  static constexpr int kButtons = 3;  // left, right, middle
  static constexpr std::uint32_t kRecordFrames = 40;
  static constexpr std::int32_t kDragThreshold = 3;
  static constexpr std::uintptr_t kFontReleaseSignal = 0x205A;

  // The process's procedure, linked to the parts of the client that exist.
  static MainWndProc& Instance();

  // Without hotkeys of its own the procedure routes keys to a set whose
  // links find nothing.
  explicit MainWndProc(MainWindowLinks& links);
  MainWndProc(MainWindowLinks& links, GameHotkeys& hotkeys) : links_(&links), hotkeys_(&hotkeys) {}

  void SetLinks(MainWindowLinks& links) { links_ = &links; }
  MainWindowLinks& Links() { return *links_; }
  void SetHotkeys(GameHotkeys& hotkeys) { hotkeys_ = &hotkeys; }
  GameHotkeys& Hotkeys() { return *hotkeys_; }

  std::intptr_t Handle(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam);

  // Process-wide values of the procedure.
  bool IsPressed(int button) const { return button >= 0 && button < kButtons && pressed_[button]; }
  bool IsMiddleHeld() const { return middleHeld_; }
  bool DrawWorldRequested() const { return drawWorld_; }
  void ClearDrawWorld() { drawWorld_ = false; }
  bool IsApplicationActive() const { return applicationActive_; }
  bool IsDeactivated() const { return deactivated_; }
  bool IsMouseOverInterface() const { return overInterface_; }

 private:
  void ReleaseAll();
  void ResetInput();
  void ClearButton(int button);
  void ClearOtherButtonsStillDown(int button, std::uintptr_t wParam);
  void SendRecord(std::int16_t left, std::int16_t right, std::int16_t doubleClick);
  bool RouteToDialogs(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam);
  std::intptr_t HandleMessage(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                              std::intptr_t lParam);
  std::intptr_t HandleActivate(platform::WindowHandle window, std::uintptr_t wParam, std::intptr_t lParam);
  std::intptr_t HandleActivateApp(platform::WindowHandle window, std::uintptr_t wParam);
  std::intptr_t HandleKeys(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam);
  std::intptr_t HandleWheel(platform::WindowHandle window, std::uintptr_t wParam, std::intptr_t lParam);

  MainWindowLinks* links_;
  GameHotkeys* hotkeys_;
  bool pressed_[kButtons] = {};
  main_window_system::Point lastPress_;
  main_window_system::Point lastMouse_;
  bool middleHeld_ = false;
  bool drawWorld_ = false;
  bool flashToggle_ = false;
  bool applicationActive_ = false;
  bool deactivated_ = false;
  bool overInterface_ = false;
  bool dragEnded_ = false;
  bool rightHeldOnDeactivate_ = false;
};
