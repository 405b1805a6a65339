#pragma once
// The hotkeys' links as the client stands: the client object and its game
// state through the process's client pointer. The hero, the dialogs, the
// panel, the battle and the tools join these links as they join the client.
#include "app/hotkeys/HotkeyLinks.h"

class ClientHotkeyLinks : public HotkeyLinks {
 public:
  bool HasClient() override;
  std::int32_t GameState() override;
};
