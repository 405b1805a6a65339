// Splitting any command line must not fail, and joining the pieces must give
// a line that splits into the same pieces again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Process.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string line;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    line.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  const std::vector<std::u16string> arguments = platform::SplitCommandLine(std::u16string_view(line));
  const std::u16string joined = platform::JoinCommandLine(arguments);
  if (platform::SplitCommandLine(std::u16string_view(joined)) != arguments) std::abort();

  // The 8-bit form follows the same rules byte for byte.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> narrow = platform::SplitCommandLine(std::string_view(bytes));
  if (platform::SplitCommandLine(std::string_view(platform::JoinCommandLine(narrow))) != narrow) std::abort();
  return 0;
}
