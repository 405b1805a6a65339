// Fuzz target: the option files, read over the game's and the launcher's
// defaults, then written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/config/GameOptions.h"
#include "launcher/config/LauncherOptions.h"

namespace {

void Check(GameOptions& options, const std::uint8_t* data, std::size_t size) {
  options.SetDefaults();
  options.Parse(data, size);
  if (options.OptionCount() < 0 || options.OptionCount() > GameOptions::kMaxOptions) std::abort();
  for (int i = 0; i < options.OptionCount(); ++i) {
    std::int32_t first = 0;
    if (!options.GetOption(options.OptionAt(i).key, &first)) std::abort();
  }
  const std::string text = options.Serialize();
  options.Reset();
  options.Parse(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameOptions game;
  Check(game, data, size);
  LauncherOptions launcher;
  Check(launcher, data, size);
  return 0;
}
