#pragma once
// The names of Direct3D result codes used in the renderer's debug lines.
#include <cstdint>

class NiDX9ErrorNames {
 public:
  // "D3DERR_INVALIDCALL" and the like; "UNKNOWN!" for any other code
  // (success included).
  static const char* Get(std::int32_t result);
};
