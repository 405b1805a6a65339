#include "app/MainWndProc.h"

#include <cstdlib>
#include <ctime>

#include "app/ClientWindowLinks.h"
#include "app/hotkeys/ClientHotkeyLinks.h"
#include "app/hotkeys/KeyboardSystem.h"
#include "platform/Clock.h"
#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "support/profiler/Profiler.h"

namespace {

namespace msg {
constexpr std::uint32_t EraseBackground = 0x0014;
constexpr std::uint32_t ShowWindow = 0x0018;
constexpr std::uint32_t FontChange = 0x001D;
constexpr std::uint32_t MButtonDown = 0x0207;
constexpr std::uint32_t MButtonUp = 0x0208;
}  // namespace msg

constexpr std::uintptr_t kLeftDown = 0x0001;    // MK_LBUTTON
constexpr std::uintptr_t kRightDown = 0x0002;   // MK_RBUTTON
constexpr std::uintptr_t kMiddleDown = 0x0010;  // MK_MBUTTON
constexpr std::uintptr_t kButtonMasks[MainWndProc::kButtons] = {kLeftDown, kRightDown, kMiddleDown};

constexpr std::uintptr_t kSizeRestored = 0;
constexpr std::uintptr_t kSizeMinimised = 1;
constexpr std::uintptr_t kInactive = 0;
constexpr std::uintptr_t kActive = 1;
constexpr std::uintptr_t kClickActive = 2;
constexpr std::uintptr_t kKeyMenu = 0xF100;
constexpr std::uintptr_t kRestore = 0xF120;

constexpr std::int32_t kInGame = 10;

int ButtonOfPress(std::uint32_t message) {
  switch (message) {
    case platform::wm::LButtonDown:
      return 0;
    case platform::wm::RButtonDown:
      return 1;
    case msg::MButtonDown:
      return 2;
    default:
      return -1;
  }
}

int ButtonOfRelease(std::uint32_t message) {
  switch (message) {
    case platform::wm::LButtonUp:
      return 0;
    case platform::wm::RButtonUp:
      return 1;
    case msg::MButtonUp:
      return 2;
    default:
      return -1;
  }
}

std::int32_t LowWordSigned(std::intptr_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}
std::int32_t HighWordSigned(std::intptr_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((value >> 16) & 0xFFFF));
}

}  // namespace

MainWndProc::MainWndProc(MainWindowLinks& links) : links_(&links) {
  static HotkeyLinks missing;
  static GameHotkeys idle(missing);
  hotkeys_ = &idle;
}

MainWndProc& MainWndProc::Instance() {
  static ClientWindowLinks links;
  static ClientHotkeyLinks hotkeyLinks;
  static GameHotkeys hotkeys(hotkeyLinks);
  static MainWndProc procedure(links, hotkeys);
  return procedure;
}

void MainWndProc::ReleaseAll() {
  main_window_system::ReleaseCapture();
  for (int b = 0; b < kButtons; ++b) {
    pressed_[b] = false;
    links_->SetHeld(b, false);
  }
}

void MainWndProc::ResetInput() {
  if (links_->HasInput()) links_->ResetInput();
}

void MainWndProc::ClearButton(int button) {
  pressed_[button] = false;
  links_->SetHeld(button, false);
}

void MainWndProc::ClearOtherButtonsStillDown(int button, std::uintptr_t wParam) {
  for (int b = 0; b < kButtons; ++b) {
    if (b != button && (wParam & kButtonMasks[b]) != 0) ClearButton(b);
  }
}

void MainWndProc::SendRecord(std::int16_t left, std::int16_t right, std::int16_t doubleClick) {
  ClientMouseEvents* mouse = links_->MouseEvents();
  if (mouse == nullptr || links_->FrameCounter() <= kRecordFrames) return;
  MouseInputRecord record;
  record.left = left;
  record.right = right;
  record.doubleClick = doubleClick;
  record.move = 0;
  record.x = static_cast<std::int16_t>(mouse->x);
  record.y = static_cast<std::int16_t>(mouse->y);
  record.key = 0;
  links_->SendMouseInput(record);
}

bool MainWndProc::RouteToDialogs(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
  static ProfileLabel routeLabel("Func_Interface_MsgProc");
  static ProfileLabel pointLabel("Func_Interface_GetControllerAtPoint");
  std::int32_t* mode = links_->MouseMode();
  if (mode == nullptr || *mode == 0) return false;
  ProfileScope route(routeLabel);
  if (!links_->DialogMessage(window, message, wParam, lParam)) {
    overInterface_ = false;
    return false;
  }
  ProfileScope point(pointLabel);
  overInterface_ = true;
  if (links_->DialogUnderCursor()) {
    *mode = 1;
  } else {
    // The battle mouse's pointer chooses the cursor over the battle view.
    const std::int32_t kind = links_->BattlePointerKind();
    if (kind == 27) {
      *mode = 6;
    } else if (kind == 29) {
      *mode = 4;
    } else if (kind == 41) {
      *mode = 5;
    } else if (kind > 0) {
      *mode = 1;
    }
  }
  return true;
}

std::intptr_t MainWndProc::Handle(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
  // The font manager released its private fonts: a new one takes its place.
  if (message == msg::FontChange && wParam == kFontReleaseSignal) links_->ReloadFonts();

  ClientMouseEvents* mouse = links_->MouseEvents();
  if (links_->HasClient() && mouse != nullptr && mouse->releaseCaptureRequest == 1) {
    ReleaseAll();
    mouse->releaseCaptureRequest = 0;
  }

  if (message == platform::wm::LButtonUp) {
    if (links_->HasClient() && links_->GameState() >= 0 && links_->TakeLogoClick()) {
      return platform::DefaultWindowProcedure(window, message, wParam, lParam);
    }
    if (links_->ResidentLoginClick(LowWordSigned(lParam), HighWordSigned(lParam))) {
      return platform::DefaultWindowProcedure(window, message, wParam, lParam);
    }
  }

  const bool tracking = links_->HasClient() && links_->HasInput();
  const int released = ButtonOfRelease(message);
  if (tracking) {
    if (message == platform::wm::MouseMove) {
      lastMouse_ = {LowWordSigned(lParam), HighWordSigned(lParam)};
    }
    std::int32_t width = 0, height = 0;
    if (main_window_system::ClientSize(window, width, height) &&
        (lastMouse_.x < 0 || lastMouse_.y < 0 || lastMouse_.x >= width || lastMouse_.y >= height)) {
      ReleaseAll();
    }
    bool anyHeld = false;
    for (int b = 0; b < kButtons; ++b) anyHeld = anyHeld || links_->IsHeld(b);
    // A drag turns the camera; the visible cursor stays where it was pressed.
    if (anyHeld) main_window_system::SetCursorPos(lastPress_);
    if (released >= 0) {
      dragEnded_ = anyHeld;
      main_window_system::ReleaseCapture();
      ClearButton(released);
      ClearOtherButtonsStillDown(released, wParam);
    }
  }

  if (RouteToDialogs(window, message, wParam, lParam)) return 0;

  if (tracking) {
    const int pressedButton = ButtonOfPress(message);
    if (pressedButton >= 0) {
      lastPress_ = main_window_system::GetCursorPos();
      main_window_system::SetCapture(window);
      pressed_[pressedButton] = true;
    } else if (released >= 0) {
      main_window_system::ReleaseCapture();
      ClearButton(released);
      ClearOtherButtonsStillDown(released, wParam);
    }
    if (message == platform::wm::MouseMove) {
      const bool moved =
          std::abs(links_->MovementX()) > kDragThreshold || std::abs(links_->MovementY()) > kDragThreshold;
      for (int b = 0; b < kButtons; ++b) {
        if (!pressed_[b] || links_->IsHeld(b) || !moved) continue;
        if (b < 2 && !links_->DeviceButtonDown(b)) continue;
        links_->SetHeld(b, true);
        pressed_[b] = false;
      }
    }
  }

  return HandleMessage(window, message, wParam, lParam);
}

std::intptr_t MainWndProc::HandleMessage(platform::WindowHandle window, std::uint32_t message,
                                         std::uintptr_t wParam, std::intptr_t lParam) {
  ClientMouseEvents* mouse = links_->HasClient() ? links_->MouseEvents() : nullptr;
  std::int32_t* mode = links_->MouseMode();
  switch (message) {
    case platform::wm::Create:
      main_window_system::InitCommonControls();
      return 0;
    case platform::wm::Destroy:
      main_window_system::EndCom();
      // The developer tool windows' handle closes with them.
      ProfileSetEnabled(false);
      platform::PostQuit(0);
      return 0;
    case platform::wm::Size:
      if (links_->HasClient()) links_->ClientSize(wParam, lParam);
      if (wParam == kSizeMinimised || wParam == kSizeRestored) ResetInput();
      break;
    case platform::wm::Activate:
      return HandleActivate(window, wParam, lParam);
    case msg::ShowWindow:
      if (!links_->HasClient()) break;
      deactivated_ = false;
      ResetInput();
      return 0;
    case platform::wm::Close:
      if (!links_->HasClient()) break;
      links_->OpenExitMenu();
      return 0;
    case msg::EraseBackground:
      if (links_->HasClient()) return 0;
      break;
    case platform::wm::ActivateApp:
      return HandleActivateApp(window, wParam);
    case platform::wm::SetCursor:
      if (mode != nullptr) links_->ShowModeCursor();
      break;
    case platform::wm::Timer:
      if (mouse == nullptr) break;
      if (main_window_system::IsForeground(window)) {
        mouse->flashRequest = false;
        flashToggle_ = false;
      }
      if (mouse->flashRequest) {
        flashToggle_ = !flashToggle_;
        main_window_system::Flash(window, flashToggle_);
      }
      if (links_->GameState() != kInGame && links_->HasDialogs()) {
        // The dialogs' action intervals are in milliseconds.
        links_->DialogAction(static_cast<long>(platform::TimeGetTime()));
      }
      break;
    case platform::wm::MouseMove:
      if (mouse == nullptr) return 0;
      mouse->x = static_cast<std::uint16_t>(lParam & 0xFFFF);
      mouse->y = static_cast<std::uint16_t>((lParam >> 16) & 0xFFFF);
      links_->ClientMouseMove();
      if (links_->GameState() == kInGame) {
        MouseInputRecord record;
        record.move = 1;
        record.x = static_cast<std::int16_t>(mouse->x);
        record.y = static_cast<std::int16_t>(mouse->y);
        links_->SendMouseInput(record);
      }
      return 0;
    case platform::wm::LButtonDown:
      if (mouse == nullptr) return 0;
      SendRecord(1, 0, 0);
      if (mode != nullptr) *mode = 2;
      mouse->leftDown = true;
      return 0;
    case platform::wm::LButtonUp:
      if (mouse == nullptr) return 0;
      SendRecord(0, 0, 0);
      if (mode != nullptr) *mode = 1;
      if (mouse->doubleClickPending) {
        mouse->doubleClickPending = false;
        mouse->doubleClick = true;
      } else if (!dragEnded_ && mouse->leftDown) {
        mouse->leftClick = true;
      }
      mouse->leftDown = false;
      dragEnded_ = false;
      mouse->previousClickTime = mouse->lastClickTime;
      mouse->lastClickTime = links_->FrameTime();
      return 0;
    case platform::wm::LButtonDblClk:
      if (mouse == nullptr) return 0;
      SendRecord(0, 0, 1);
      mouse->doubleClickPending = true;
      return 0;
    case platform::wm::RButtonDown:
      if (mouse == nullptr) return 0;
      SendRecord(0, 1, 0);
      mouse->rightDown = true;
      return 0;
    case platform::wm::RButtonUp:
      if (mouse == nullptr) return 0;
      SendRecord(0, 0, 0);
      mouse->rightDown = false;
      mouse->rightClick = true;
      dragEnded_ = false;
      return 0;
    case msg::MButtonDown:
      middleHeld_ = true;
      break;
    case msg::MButtonUp:
      middleHeld_ = false;
      // The frame clock's idle values are reset with the world layer.
      break;
    case platform::wm::MouseWheel:
      return HandleWheel(window, wParam, lParam);
    case platform::wm::SysCommand:
      if ((wParam & 0xFFF0) == kKeyMenu) return 0;  // no window menu from the keyboard
      if ((wParam & 0xFFF0) == kRestore && links_->HasClient() && links_->GameState() == kInGame) {
        links_->SendRestored();
      }
      break;
    case platform::wm::KeyDown:
    case platform::wm::KeyUp:
    case platform::wm::SysKeyDown:
    case platform::wm::SysKeyUp:
    case platform::wm::Command:
      return HandleKeys(window, message, wParam, lParam);
    default:
      break;
  }
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

std::intptr_t MainWndProc::HandleActivate(platform::WindowHandle window, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
  const std::uintptr_t state = wParam & 0xFFFF;
  const bool minimised = ((wParam >> 16) & 0xFFFF) != 0;
  const bool active = (state == kActive || state == kClickActive) && !minimised;
  applicationActive_ = active;
  if (active) {
    if (ClientMouseEvents* mouse = links_->MouseEvents()) mouse->flashRequest = false;
    flashToggle_ = false;
  }
  if (!links_->HasSound()) {
    return platform::DefaultWindowProcedure(window, platform::wm::Activate, wParam, lParam);
  }
  links_->SetSoundActive(active);
  if (state == kInactive) {
    deactivated_ = true;
    links_->DisplayModeFocus(false);
  } else if (state == kActive || state == kClickActive) {
    if (deactivated_) {
      deactivated_ = false;
      ResetInput();
    }
    links_->DisplayModeFocus(true);
  }
  // Continues as a shown window.
  if (!links_->HasClient()) {
    return platform::DefaultWindowProcedure(window, platform::wm::Activate, wParam, lParam);
  }
  deactivated_ = false;
  ResetInput();
  return 0;
}

std::intptr_t MainWndProc::HandleActivateApp(platform::WindowHandle window, std::uintptr_t wParam) {
  applicationActive_ =
      wParam != 0 && main_window_system::IsForeground(window) && !main_window_system::IsMinimised(window);
  if (links_->HasClient() && links_->HasInput() && links_->HasSound()) {
    if (wParam != 0) {
      ResetInput();
      if (ClientMouseEvents* mouse = links_->MouseEvents()) mouse->flashRequest = false;
      links_->SetSoundActive(true);
    } else {
      links_->SetSoundActive(false);
      rightHeldOnDeactivate_ = links_->IsHeld(1);
      std::int32_t* mode = links_->MouseMode();
      if (mode != nullptr && *mode != 2) *mode = 1;
      ResetInput();
    }
  }
  return 0;
}

std::intptr_t MainWndProc::HandleKeys(platform::WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  constexpr std::uintptr_t kSnapshot = 0x2C;  // VK_SNAPSHOT
  GameHotkeys& keys = *hotkeys_;
  HotkeyLinks& game = keys.Links();
  // Letter keys arrive as upper-case letters, keypad keys as their
  // navigation codes, whatever the keyboard state.
  const std::uint32_t key = keyboard_system::MapScanCode(static_cast<std::uint32_t>((lParam >> 16) & 0xFF));
  const auto command = static_cast<std::uint32_t>(wParam & 0xFFFF);
  switch (message) {
    case platform::wm::KeyDown:
      if (!links_->HasClient()) return 0;
      keys.HandleGameKeyDown(key);
      if (game.HasBattleManager() && game.BattleState() == 3) keys.HandleBattleKey(key);
      if (game.HeroInBattleField()) {
        game.BattleFieldKey(key);
      } else if (game.HeroInHouse()) {
        game.HousingKey(key);
      }
      break;
    case platform::wm::KeyUp:
      if (!links_->HasClient()) break;
      if (wParam == kSnapshot) {
        game.Screenshot();
        return 0;
      }
      if (keyboard_system::IsShiftHeld()) {
        keys.InsertChatMacro(static_cast<std::uint32_t>(wParam));
        keys.HandleFormationKey(static_cast<std::uint32_t>(wParam));
      } else {
        keys.HandleQuickSlotKey(static_cast<std::uint32_t>(wParam));
      }
      keys.HandleGameKeyUp(key);
      break;
    case platform::wm::SysKeyDown:
      // Never to the default procedure: Alt+F4 does not close the window.
      if (links_->HasClient() && links_->FrameCounter() > kRecordFrames) {
        if (ClientMouseEvents* mouse = links_->MouseEvents()) {
          MouseInputRecord record;
          record.left = -1;
          record.right = -1;
          record.doubleClick = -1;
          record.move = 0;
          record.x = static_cast<std::int16_t>(mouse->x);
          record.y = static_cast<std::int16_t>(mouse->y);
          record.key = static_cast<std::int16_t>(wParam & 0xFFFF);
          links_->SendMouseInput(record);
        }
      }
      return 0;
    case platform::wm::SysKeyUp:
      if (links_->HasClient()) keys.HandleAltKeyUp(key);
      break;
    case platform::wm::Command:
      if (!links_->HasClient()) break;
      keys.HandleSlotCommand(command);
      keys.HandleQuickSlotKey(command);
      keys.HandleGMCommand(command);
      if (game.HeroInBattleField()) {
        game.BattleFieldKey(command);
      } else {
        keys.HandleMenuCommand(command);
      }
      return 0;
    default:
      break;
  }
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

std::intptr_t MainWndProc::HandleWheel(platform::WindowHandle window, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
  static ProfileLabel label("Func_WindowProc_MOUSEWHEEL");
  ProfileScope scope(label);
  if (links_->WheelBlocked()) {
    return platform::DefaultWindowProcedure(window, platform::wm::MouseWheel, wParam, lParam);
  }
  const std::int32_t delta = HighWordSigned(static_cast<std::intptr_t>(wParam));
  if (!middleHeld_) {
    links_->ZoomCamera(static_cast<float>(-delta) / 100.0f);
    drawWorld_ = true;
  } else {
    links_->SwitchCameraDistance(delta > 0);
  }
  return 0;
}
