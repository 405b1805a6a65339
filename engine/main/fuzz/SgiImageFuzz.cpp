// The SGI image reader under arbitrary bytes; what it decodes goes through
// the image converter.
#include <cstddef>
#include <cstdint>

#include "ImageFuzzSupport.h"
#include "engine/main/texture/SgiImageFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (imagefuzz::Converter() == nullptr) return 0;
  static SgiImageFileReader* reader = new SgiImageFileReader;
  imagefuzz::Run(*reader, data, size);
  return 0;
}
