#pragma once
// The mouse input the main window hands to the client: seven signed 16-bit
// values; -1 means "no change".
#include <cstdint>

struct MouseInputRecord {
  std::int16_t left = -1;         // 1 down, 0 up
  std::int16_t right = -1;        // 1 down, 0 up
  std::int16_t doubleClick = -1;  // 1 = left double-click
  std::int16_t move = -1;         // 1 = the mouse moved
  std::int16_t x = -1;
  std::int16_t y = -1;
  std::int16_t key = 0;  // the key code of a system key, else 0
};

// The client's record of mouse events that the game logic reads between
// frames; the main window's procedure writes it.
struct ClientMouseEvents {
  std::uint16_t x = 0;  // last mouse position (client coordinates)
  std::uint16_t y = 0;
  bool leftDown = false;
  bool leftClick = false;
  bool rightDown = false;
  bool rightClick = false;
  bool doubleClickPending = false;
  bool doubleClick = false;
  std::uint32_t lastClickTime = 0;
  std::uint32_t previousClickTime = 0;
  // Set by the client when the window must give up the mouse capture.
  std::uint8_t releaseCaptureRequest = 0;
  // The taskbar button flashes while set.
  bool flashRequest = false;
};
