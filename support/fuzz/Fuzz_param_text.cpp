// Fuzz target: parameter text templates, filled into buffers of every size.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "support/FormatParamText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t capacity = data[0];
  const std::uint8_t which = data[1];
  std::vector<char16_t> templ((size - 2) / 2 + 1, 0);
  if (size > 2) std::memcpy(templ.data(), data + 2, (size - 2) / 2 * 2);
  std::vector<char16_t> out(capacity + 1, 0xABCD);
  const char16_t* name = which & 1 ? u"Sword" : nullptr;
  switch (which % 4) {
    case 0:
      FormatParamText(out.data(), capacity, templ.data(), u"itemname", u"Sword", u"$num", 1234567, u"$8big",
                      static_cast<std::int64_t>(-9223372036854775807LL - 1), u"$.rate", 0.333, u"%raw", -5,
                      u"solname", name);
      break;
    case 1:
      FormatParamText(out.data(), capacity, templ.data(), u"a", u"x", u"$b", 1);
      break;
    case 2:
      FormatParamTextLong(out.data(), capacity, templ.data(), u"itemname", u"Sword", u"$num", 1500, u"$.f",
                          1e300, u"$8n", 10000000000LL);
      break;
    default:
      FormatParamText(out.data(), capacity, templ.data());
      break;
  }
  if (out[capacity] != 0xABCD) __builtin_trap();  // written past the capacity
  std::int64_t value = 0;
  std::memcpy(&value, data, size < 8 ? size : 8);
  FormatGroupedNumber(value, out.data(), static_cast<int>(capacity), which & 2 ? u"G" : nullptr);
  if (out[capacity] != 0xABCD) __builtin_trap();
  return 0;
}
