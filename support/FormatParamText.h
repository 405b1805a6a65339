#pragma once
// Filling of text templates with named placeholders: each name stands
// between two number signs ("Got #itemname#."), and is filled from a list of
// (name, value) pairs. The first characters of a pair's name say how its
// value is written and are not part of the name the template uses:
//   "$8name"  64-bit integer, with thousands separators
//   "$.name"  double, narrowed to single precision, "%3.1f"
//   "$name"   32-bit integer, with thousands separators
//   "%name"   32-bit integer, "%d"
//   "name"    UTF-16 text
// A template reads exactly as many pairs as it has placeholders; when the
// list runs out first, or a pair has no name or no text, nothing is written.
// A placeholder without a matching pair is dropped together with the
// literal text after it (up to the next placeholder). The output is cut to
// the destination's capacity and always terminated.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct ParamArg {
  enum class Kind : std::uint8_t { Int, Int64, Double, Text };

  const char16_t* name = nullptr;
  Kind kind = Kind::Text;
  std::int64_t integer = 0;
  double real = 0.0;
  const char16_t* text = nullptr;

  static ParamArg Make(const char16_t* name, const char16_t* value) {
    ParamArg a;
    a.name = name;
    a.kind = Kind::Text;
    a.text = value;
    return a;
  }
  static ParamArg Make(const char16_t* name, std::nullptr_t) {
    return Make(name, static_cast<const char16_t*>(nullptr));
  }
  template <std::integral T>
  static ParamArg Make(const char16_t* name, T value) {
    ParamArg a;
    a.name = name;
    a.kind = sizeof(T) > 4 ? Kind::Int64 : Kind::Int;
    a.integer = static_cast<std::int64_t>(value);
    return a;
  }
  template <std::floating_point T>
  static ParamArg Make(const char16_t* name, T value) {
    ParamArg a;
    a.name = name;
    a.kind = Kind::Double;
    a.real = static_cast<double>(value);
    return a;
  }
};

// The core: `slot` is the working size of one value (128 for FormatParamText,
// 256 for FormatParamTextLong).
void FormatParamTextArgs(char16_t* destination, std::size_t capacity, const char16_t* templ,
                         const ParamArg* args, std::size_t count, std::size_t slot);

namespace paramtext_detail {

template <typename Name, typename Value, typename... Rest>
void Collect(ParamArg* out, Name name, Value value, Rest... rest) {
  *out = ParamArg::Make(name, value);
  if constexpr (sizeof...(Rest) > 0) Collect(out + 1, rest...);
}

template <typename... Pairs>
void Format(char16_t* destination, std::size_t capacity, const char16_t* templ, std::size_t slot,
            Pairs... pairs) {
  static_assert(sizeof...(Pairs) % 2 == 0, "arguments come in (name, value) pairs");
  constexpr std::size_t kCount = sizeof...(Pairs) / 2;
  ParamArg args[kCount > 0 ? kCount : 1];
  if constexpr (kCount > 0) Collect(args, pairs...);
  FormatParamTextArgs(destination, capacity, templ, args, kCount, slot);
}

}  // namespace paramtext_detail

template <typename... Pairs>
void FormatParamText(char16_t* destination, std::size_t capacity, const char16_t* templ, Pairs... pairs) {
  paramtext_detail::Format(destination, capacity, templ, 128, pairs...);
}

template <std::size_t N, typename... Pairs>
void FormatParamText(char16_t (&destination)[N], const char16_t* templ, Pairs... pairs) {
  paramtext_detail::Format(destination, N, templ, 128, pairs...);
}

template <typename... Pairs>
void FormatParamTextLong(char16_t* destination, std::size_t capacity, const char16_t* templ, Pairs... pairs) {
  paramtext_detail::Format(destination, capacity, templ, 256, pairs...);
}

template <std::size_t N, typename... Pairs>
void FormatParamTextLong(char16_t (&destination)[N], const char16_t* templ, Pairs... pairs) {
  paramtext_detail::Format(destination, N, templ, 256, pairs...);
}

// The number with a comma after every third digit from the right, a minus
// sign for negative values and the suffix (if any) right after the digits;
// cut to the capacity and terminated. Nothing for a capacity of 0 or less.
void FormatGroupedNumber(std::int64_t value, char16_t* buffer, int capacity, const char16_t* suffix);
