// Fuzz target: the web pane's text of a page, and the address split, on
// bytes of any kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/webbrowser/PageText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const std::size_t limit = size > 0 ? data[0] * 4u : 0u;
  const std::u16string text = platform::webbrowser::PageText(page, limit);
  if (text.size() > limit) __builtin_trap();
  std::u16string address;
  for (std::size_t i = 0; i + 1 < size && i < 512; i += 2)
    address += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  std::string host, path;
  std::uint16_t port = 0;
  if (platform::webbrowser::SplitHttpAddress(address, host, port, path)) {
    if (host.empty() || port == 0 || path.empty() || path[0] != '/') __builtin_trap();
  }
  return 0;
}
