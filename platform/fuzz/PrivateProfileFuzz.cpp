// Reading the engine switches out of any initialisation-file text must not
// fail; a key written first in the text is found whatever follows it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/PrivateProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const char* const kKeys[][2] = {{"KM", "FloodgateMT"},        {"APP", "DrawDoodadABV"},
                                         {"APP", "DrawCharacterABV1"}, {"APP", "DrawCharacterABV2"},
                                         {"APP", "WireframeDecal"},    {"APP", "CharABVRadius"}};
  for (const auto& key : kKeys) platform::ProfileIntFromText(text, key[0], key[1], 0);

  const std::string first = "[Fz]\nQ = 5\n" + std::string(text);
  if (platform::ProfileIntFromText(first, "fz", "q", -1) != 5) std::abort();
  return 0;
}
