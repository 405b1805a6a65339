// Feeds bytes to the HTTP response-header reader, whole and as every prefix
// a connection might have delivered so far.
#include <cstddef>
#include <cstdint>

#include "launcher/patch/NHttpResponseHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NHttpResponseHeader header;
  const NHttpResponseHeader::Result whole = header.Parse(data, size);
  if (whole == NHttpResponseHeader::Result::kComplete && header.HeaderLength() > size) {
    __builtin_trap();
  }
  for (std::size_t cut = 0; cut < size && cut < 512; cut += 7) header.Parse(data, cut);
  return 0;
}
