#pragma once
// Counted texts in the shader system's stored forms: a 32-bit length and
// that many bytes. Readers check every length before they use it and fail,
// writing nothing past their buffers, on damaged or short data.
#include <cstdint>

#include "engine/system/NiByteStream.h"
#include "engine/system/NiFixedString.h"

class NiShaderStreamText {
 public:
  // The text's bytes without a terminator (length 0 for null).
  static bool Write(NiByteStream& stream, const NiFixedString& text);
  // Length 0 gives the null name. Longer texts are read piece by piece, so
  // a damaged length fails at the end of the data without a large block
  // being taken first; `maxLength` (0: no limit) refuses longer texts.
  static bool Read(NiByteStream& stream, NiFixedString& text, std::uint32_t maxLength = 0);
};
