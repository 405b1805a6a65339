#include "support/SafeFormat.h"

#include <string>

#include "support/WideFormat.h"

namespace {

bool IsFlag(char16_t c) { return c == u'-' || c == u'+' || c == u' ' || c == u'#' || c == u'0'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void SafeFormat(char16_t* destination, std::size_t capacity, const char16_t* templ,
                std::initializer_list<SafeFormatArg> args) {
  if (destination == nullptr || capacity == 0) return;
  std::u16string out;
  const SafeFormatArg* next = args.begin();
  for (const char16_t* p = templ; p != nullptr && *p != 0;) {
    if (*p != u'%') {
      out.push_back(*p++);
      continue;
    }
    if (p[1] == u'%') {
      out.push_back(u'%');
      p += 2;
      continue;
    }
    // %[flags][width][.precision]type, with at most two digits each.
    const char16_t* q = p + 1;
    while (IsFlag(*q)) ++q;
    int digits = 0;
    while (IsDigit(*q) && digits < 2) ++q, ++digits;
    if (*q == u'.') {
      ++q;
      digits = 0;
      while (IsDigit(*q) && digits < 2) ++q, ++digits;
    }
    const char16_t type = *q;
    const bool integer = type == u'd' || type == u'i' || type == u'u' || type == u'x' || type == u'X';
    const bool real = type == u'f' || type == u'e' || type == u'g';
    const bool text = type == u's';
    const bool fits = next != args.end() && ((integer && next->kind == SafeFormatArg::Kind::Integer) ||
                                             (real && next->kind == SafeFormatArg::Kind::Real) ||
                                             (text && next->kind == SafeFormatArg::Kind::Text));
    if (!fits) {
      out.push_back(*p++);
      continue;
    }
    // The validated conversion alone, with a 64-bit length for integers.
    std::u16string conversion(p, q);
    if (integer) conversion += u"ll";
    conversion.push_back(type);
    char16_t filled[128];
    if (integer) {
      WFormat(filled, 128, conversion.c_str(), static_cast<long long>(next->integer));
    } else if (real) {
      WFormat(filled, 128, conversion.c_str(), next->real);
    } else {
      WFormat(filled, 128, conversion.c_str(), next->text != nullptr ? next->text : u"");
    }
    out += filled;
    ++next;
    p = q + 1;
  }
  const std::size_t length = out.size() < capacity - 1 ? out.size() : capacity - 1;
  for (std::size_t i = 0; i < length; ++i) destination[i] = out[i];
  destination[length] = 0;
}
