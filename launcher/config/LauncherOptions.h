#pragma once
// The launcher's own option file "./Config/PatchLauncher.conf": the same
// form as the game options, with the launcher's defaults instead of the
// game's.
#include "launcher/config/GameOptions.h"

class LauncherOptions : public GameOptions {
 public:
  void SetDefaults() override;
};
