#pragma once
// The program's keyboard accelerators (the hotkeys of the client's menu
// commands), offered every window message once the game has run a frame.
#include "platform/Window.h"

class AcceleratorTable {
 public:
  static constexpr int kClientAccelerators = 415;

  virtual ~AcceleratorTable() = default;
  // Loads the accelerator resource of the program; false when it has none.
  virtual bool Load(int resourceId) = 0;
  // True when the message was a hotkey and became a command of `window`.
  virtual bool Translate(platform::WindowHandle window, const platform::WindowMessage& message) = 0;
};
