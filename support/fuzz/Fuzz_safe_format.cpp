// Fuzz target: a template of any content filled with values of any kind and
// number, into buffers of every size.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/SafeFormat.h"

namespace {

// One value from the input: a kind byte, then its payload.
SafeFormatArg TakeArg(const std::uint8_t*& data, std::size_t& size,
                      std::vector<std::vector<char16_t>>& texts) {
  const std::uint8_t kind = size > 0 ? data[0] : 0;
  if (size > 0) ++data, --size;
  std::uint64_t bits = 0;
  const std::size_t take = size < 8 ? size : 8;
  std::memcpy(&bits, data, take);
  switch (kind % 3) {
    case 0:
      data += take, size -= take;
      return SafeFormatArg(static_cast<std::int64_t>(bits));
    case 1: {
      double real = 0;
      std::memcpy(&real, &bits, sizeof real);
      data += take, size -= take;
      return SafeFormatArg(real);
    }
    default: {
      // A text of up to 300 characters, or a null text.
      const std::size_t length = (bits & 0xFF) + (bits & 0x100 ? 45 : 0);
      std::vector<char16_t>& text = texts.emplace_back(length + 1, u'x');
      text[length] = 0;
      if (size > 0) ++data, --size;
      return (bits & 0x200) ? SafeFormatArg(static_cast<const char16_t*>(nullptr))
                            : SafeFormatArg(text.data());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t capacity = data[0];
  const std::uint8_t count = data[1] % 5;
  data += 2, size -= 2;
  std::vector<std::vector<char16_t>> texts;
  texts.reserve(4);
  SafeFormatArg a = TakeArg(data, size, texts), b = TakeArg(data, size, texts),
                c = TakeArg(data, size, texts), d = TakeArg(data, size, texts);
  std::vector<char16_t> templ(size / 2 + 1, 0);
  if (size >= 2) std::memcpy(templ.data(), data, size / 2 * 2);
  std::vector<char16_t> out(capacity + 1, 0xABCD);
  switch (count) {
    case 0:
      SafeFormat(out.data(), capacity, templ.data(), {});
      break;
    case 1:
      SafeFormat(out.data(), capacity, templ.data(), {a});
      break;
    case 2:
      SafeFormat(out.data(), capacity, templ.data(), {a, b});
      break;
    case 3:
      SafeFormat(out.data(), capacity, templ.data(), {a, b, c});
      break;
    default:
      SafeFormat(out.data(), capacity, templ.data(), {a, b, c, d});
      break;
  }
  if (out[capacity] != 0xABCD) __builtin_trap();  // written past the capacity
  if (capacity > 0) {
    bool terminated = false;
    for (std::size_t i = 0; i < capacity && !terminated; ++i) terminated = out[i] == 0;
    if (!terminated) __builtin_trap();
  }
  return 0;
}
