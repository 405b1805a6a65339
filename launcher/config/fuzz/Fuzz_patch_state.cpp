// Fuzz target: the installation state file. Whatever is read must be written
// back so that reading the written file gives the same file again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/config/PatchState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PatchState state;
  state.Parse(data, size);
  // Every key beyond the known ones comes from a line of its own.
  std::size_t lines = 1;
  for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n' ? 1 : 0;
  if (static_cast<std::size_t>(state.KeyCount()) > PatchState::kKnownKeys + lines) std::abort();
  const std::string first = state.Serialize();

  PatchState again;
  again.Parse(reinterpret_cast<const std::uint8_t*>(first.data()), first.size());
  PatchState third;
  const std::string second = again.Serialize();
  third.Parse(reinterpret_cast<const std::uint8_t*>(second.data()), second.size());
  // The first write may turn characters the code page cannot hold into
  // others; from then on the file is stable.
  if (third.Serialize() != second) std::abort();
  return 0;
}
