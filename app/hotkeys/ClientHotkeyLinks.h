#pragma once
// The hotkeys' links to the client object and its game state, through the
// process's client pointer. Every other link answers as HotkeyLinks does.
#include "app/hotkeys/HotkeyLinks.h"

class ClientHotkeyLinks : public HotkeyLinks {
 public:
  bool HasClient() override;
  std::int32_t GameState() override;
  // The print-screen key asks the client for a screenshot.
  void Screenshot() override;
};
