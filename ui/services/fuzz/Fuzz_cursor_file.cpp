// Fuzz target: the checks of cursor, icon and animated-cursor files.
#include <cstddef>
#include <cstdint>

#include "ui/services/CursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CursorFile::Info info;
  if (CursorFile::Read(data, size, &info)) {
    // What was read is consistent with the checks.
    if (info.frames < 1 || info.steps < 1 || info.width < 1 || info.height < 1 ||
        info.width > CursorFile::kMaxImageSide || info.height > CursorFile::kMaxImageSide)
      __builtin_trap();
  }
  return 0;
}
