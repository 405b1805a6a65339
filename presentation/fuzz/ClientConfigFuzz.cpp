// The client's options file read from arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "presentation/cltClientConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cltClientConfig config;
  config.Parse(reinterpret_cast<const char*>(data), size);
  if (config.GetFrontServer() < 0) __builtin_trap();
  return 0;
}
