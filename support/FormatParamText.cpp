#include "support/FormatParamText.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t kMaxPlaceholders = 32;
constexpr std::size_t kMaxSlot = 256;

class Output {
 public:
  Output(char16_t* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}
  void Write(std::u16string_view text) {
    for (char16_t c : text) {
      if (length_ + 1 >= capacity_) return;
      buffer_[length_++] = c;
    }
  }
  void Finish() { buffer_[length_] = 0; }

 private:
  char16_t* buffer_;
  std::size_t capacity_;
  std::size_t length_ = 0;
};

std::size_t Length(const char16_t* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

std::size_t Find(std::u16string_view text, std::size_t from) {
  const std::size_t at = text.find(u'#', from);
  return at == std::u16string_view::npos ? text.size() : at;
}

std::int32_t ToInt32(const ParamArg& a) {
  if (a.kind == ParamArg::Kind::Double) {
    if (!(a.real >= -2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    if (!(a.real <= 2147483647.0)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(a.real);
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(a.integer)));
}

std::int64_t ToInt64(const ParamArg& a) {
  if (a.kind == ParamArg::Kind::Double) {
    if (!(a.real >= -9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
    if (!(a.real < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(a.real);
  }
  return a.integer;
}

double ToDouble(const ParamArg& a) {
  return a.kind == ParamArg::Kind::Double ? a.real : static_cast<double>(a.integer);
}

std::size_t Narrow(const char* text, char16_t* out, std::size_t slot) {
  std::size_t n = 0;
  while (text[n] != 0 && n + 1 < slot) {
    out[n] = static_cast<char16_t>(static_cast<unsigned char>(text[n]));
    ++n;
  }
  out[n] = 0;
  return n;
}

// Writes one pair's value into its slot and gives the name that the
// template matches; false when the pair ends the operation.
bool Prepare(const ParamArg& a, char16_t* value, std::size_t slot, std::size_t& valueLength,
             std::u16string_view& name) {
  if (a.name == nullptr) return false;
  const char16_t* n = a.name;
  const bool numeric = a.kind != ParamArg::Kind::Text;
  if (n[0] == u'$' && n[1] == u'8') {
    if (!numeric) return false;
    FormatGroupedNumber(ToInt64(a), value, static_cast<int>(slot), nullptr);
    name = std::u16string_view(n + 2);
  } else if (n[0] == u'$' && n[1] == u'.') {
    if (!numeric) return false;
    char text[64];
    const double d = ToDouble(a);
    const float f =
        std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()
            ? (d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity())
            : static_cast<float>(d);
    std::snprintf(text, sizeof(text), "%3.1f", static_cast<double>(f));
    Narrow(text, value, slot);
    name = std::u16string_view(n + 2);
  } else if (n[0] == u'$') {
    if (!numeric) return false;
    FormatGroupedNumber(ToInt32(a), value, static_cast<int>(slot), nullptr);
    name = std::u16string_view(n + 1);
  } else if (n[0] == u'%') {
    if (!numeric) return false;
    char text[16];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(ToInt32(a)));
    Narrow(text, value, slot);
    name = std::u16string_view(n + 1);
  } else {
    if (numeric || a.text == nullptr) return false;
    std::size_t i = 0;
    while (a.text[i] != 0 && i + 1 < slot) {
      value[i] = a.text[i];
      ++i;
    }
    value[i] = 0;
    name = std::u16string_view(n);
  }
  valueLength = Length(value);
  if (name.size() > slot - 1) name = name.substr(0, slot - 1);
  return true;
}

}  // namespace

void FormatParamTextArgs(char16_t* destination, std::size_t capacity, const char16_t* templ,
                         const ParamArg* args, std::size_t count, std::size_t slot) {
  if (templ == nullptr || destination == nullptr || capacity == 0) return;
  if (slot < 2) slot = 2;
  if (slot > kMaxSlot) slot = kMaxSlot;
  const std::u16string_view text(templ);

  struct Placeholder {
    std::u16string_view name;
    std::u16string_view literal;  // up to the next placeholder
  };
  Placeholder holders[kMaxPlaceholders];
  std::size_t holderCount = 0;

  std::size_t at = Find(text, 0);
  const std::u16string_view head = text.substr(0, at);
  if (at == text.size()) {
    Output out(destination, capacity);
    out.Write(text);
    out.Finish();
    return;
  }
  // Each placeholder runs from a number sign to the next; an unclosed one,
  // and everything after the 32nd, is left as literal text.
  std::size_t tailStart = at;
  while (at < text.size() && holderCount < kMaxPlaceholders) {
    const std::size_t close = Find(text, at + 1);
    if (close == text.size()) break;
    const std::size_t next = Find(text, close + 1);
    Placeholder& h = holders[holderCount++];
    h.name = text.substr(at + 1, close - at - 1);
    if (h.name.size() > slot - 1) h.name = h.name.substr(0, slot - 1);
    h.literal = text.substr(close + 1, next - close - 1);
    tailStart = close + 1;
    at = next;
  }
  if (holderCount == 0) {
    Output out(destination, capacity);
    out.Write(text);
    out.Finish();
    return;
  }
  // The literal after the last placeholder is the tail, written always,
  // together with anything the scan left unparsed.
  holders[holderCount - 1].literal = {};
  const std::u16string_view tail = text.substr(tailStart);

  if (count < holderCount || args == nullptr) return;
  char16_t values[kMaxPlaceholders][kMaxSlot];
  std::size_t lengths[kMaxPlaceholders];
  std::u16string_view names[kMaxPlaceholders];
  for (std::size_t i = 0; i < holderCount; ++i) {
    if (!Prepare(args[i], values[i], slot, lengths[i], names[i])) return;
  }

  Output out(destination, capacity);
  out.Write(head);
  for (std::size_t i = 0; i < holderCount; ++i) {
    for (std::size_t j = 0; j < holderCount; ++j) {
      if (names[j] == holders[i].name) {
        out.Write(std::u16string_view(values[j], lengths[j]));
        out.Write(holders[i].literal);
        break;
      }
    }
  }
  out.Write(tail);
  out.Finish();
}

void FormatGroupedNumber(std::int64_t value, char16_t* buffer, int capacity, const char16_t* suffix) {
  if (buffer == nullptr || capacity <= 0) return;
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char digits[24];
  int n = std::snprintf(digits, sizeof(digits), "%llu", static_cast<unsigned long long>(magnitude));
  const std::size_t room = static_cast<std::size_t>(capacity) - 1;
  std::size_t length = 0;
  auto put = [&](char16_t c) {
    if (length < room) buffer[length++] = c;
  };
  if (negative) put(u'-');
  for (int i = 0; i < n; ++i) {
    put(static_cast<char16_t>(digits[i]));
    const int remaining = n - i - 1;
    if (remaining > 0 && remaining % 3 == 0) put(u',');
  }
  if (suffix != nullptr) {
    for (const char16_t* s = suffix; *s != 0; ++s) put(*s);
  }
  buffer[length] = 0;
}
