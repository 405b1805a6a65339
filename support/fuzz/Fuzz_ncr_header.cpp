// Fuzz target: the header test and the body transform, which must invert
// its encoder exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/NcrHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NcrHeader header;
  if (NcrHeader::Test(data, size, &header)) {
    std::vector<std::uint8_t> copy(data, data + size);
    NcrDecode(copy.data() + NcrHeader::kSize, copy.data(), header.bodyLength, header.parameter);
  }
  const std::uint8_t p = size > 0 ? data[0] : 0;
  const std::vector<std::uint8_t> file = NcrEncodeFile(data, size, p);
  NcrHeader parsed;
  if (!NcrHeader::Test(file.data(), file.size(), &parsed) || parsed.bodyLength != size ||
      parsed.parameter != p) {
    std::abort();
  }
  std::vector<std::uint8_t> decoded(file.begin() + NcrHeader::kSize, file.end());
  NcrDecodeInPlace(decoded.data(), decoded.size(), p);
  if (size > 0 && std::memcmp(decoded.data(), data, size) != 0) std::abort();
  return 0;
}
