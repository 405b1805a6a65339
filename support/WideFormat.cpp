#include "support/WideFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

class Writer {
 public:
  Writer(char16_t* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}
  void Put(char16_t c) {
    if (capacity_ > 0 && length_ + 1 < capacity_) buffer_[length_++] = c;
  }
  void PutNarrow(const char* s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Put(static_cast<char16_t>(static_cast<unsigned char>(s[i])));
  }
  void Finish() {
    if (capacity_ > 0) buffer_[length_] = 0;
  }
  std::size_t Length() const { return length_; }

 private:
  char16_t* buffer_;
  std::size_t capacity_;
  std::size_t length_ = 0;
};

void PutPadded(Writer& w, const char16_t* text, std::size_t n, int width, bool left) {
  const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > n ? width - n : 0;
  if (!left)
    for (std::size_t i = 0; i < pad; ++i) w.Put(u' ');
  for (std::size_t i = 0; i < n; ++i) w.Put(text[i]);
  if (left)
    for (std::size_t i = 0; i < pad; ++i) w.Put(u' ');
}

void PutPaddedNarrow(Writer& w, const char* text, std::size_t n, int width, bool left) {
  const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > n ? width - n : 0;
  if (!left)
    for (std::size_t i = 0; i < pad; ++i) w.Put(u' ');
  w.PutNarrow(text, n);
  if (left)
    for (std::size_t i = 0; i < pad; ++i) w.Put(u' ');
}

}  // namespace

std::size_t WFormatV(char16_t* buffer, std::size_t capacity, const char16_t* format, va_list args) {
  Writer w(buffer, capacity);
  if (format == nullptr) {
    w.Finish();
    return 0;
  }
  va_list ap;
  va_copy(ap, args);
  const char16_t* f = format;
  while (*f != 0) {
    if (*f != u'%') {
      w.Put(*f++);
      continue;
    }
    const char16_t* specStart = f++;
    if (*f == u'%') {
      w.Put(u'%');
      ++f;
      continue;
    }
    // Flags, width, precision and length, kept as a narrow printf conversion.
    char narrowConv[32];
    std::size_t sl = 0;
    narrowConv[sl++] = '%';
    bool left = false;
    while (*f == u'-' || *f == u'+' || *f == u' ' || *f == u'#' || *f == u'0') {
      if (*f == u'-') left = true;
      if (sl < 8) narrowConv[sl++] = static_cast<char>(*f);
      ++f;
    }
    int width = -1;
    if (*f == u'*') {
      width = va_arg(ap, int);
      if (width < 0) {
        left = true;
        width = -width;
      }
      ++f;
    } else if (*f >= u'0' && *f <= u'9') {
      width = 0;
      while (*f >= u'0' && *f <= u'9') {
        if (width < 100000) width = width * 10 + (*f - u'0');
        ++f;
      }
    }
    int precision = -1;
    if (*f == u'.') {
      ++f;
      precision = 0;
      if (*f == u'*') {
        precision = va_arg(ap, int);
        ++f;
      } else {
        while (*f >= u'0' && *f <= u'9') {
          if (precision < 100000) precision = precision * 10 + (*f - u'0');
          ++f;
        }
      }
    }
    if (width > 4096) width = 4096;
    if (precision > 4096) precision = 4096;
    enum { kNone, kShort, kChar, kLong, kLongLong, kSize, kMax, kPtrDiff, kLongDouble, kWide } length = kNone;
    if (*f == u'h') {
      ++f;
      length = kShort;
      if (*f == u'h') {
        ++f;
        length = kChar;
      }
    } else if (*f == u'l') {
      ++f;
      length = kLong;
      if (*f == u'l') {
        ++f;
        length = kLongLong;
      }
    } else if (*f == u'w') {
      ++f;
      length = kWide;
    } else if (*f == u'I' && f[1] == u'6' && f[2] == u'4') {
      f += 3;
      length = kLongLong;
    } else if (*f == u'I' && f[1] == u'3' && f[2] == u'2') {
      f += 3;
      length = kNone;
    } else if (*f == u'z' || *f == u'I') {
      ++f;
      length = kSize;
    } else if (*f == u'j') {
      ++f;
      length = kMax;
    } else if (*f == u't') {
      ++f;
      length = kPtrDiff;
    } else if (*f == u'L') {
      ++f;
      length = kLongDouble;
    }
    const char16_t conv = *f;
    if (conv == 0) break;
    ++f;
    if (width >= 0)
      sl += static_cast<std::size_t>(std::snprintf(narrowConv + sl, sizeof(narrowConv) - sl, "%d", width));
    if (precision >= 0 && sl < sizeof(narrowConv) - 8) {
      sl +=
          static_cast<std::size_t>(std::snprintf(narrowConv + sl, sizeof(narrowConv) - sl, ".%d", precision));
    }
    char out[4200];
    int n = -1;
    switch (conv) {
      case u'd':
      case u'i':
      case u'u':
      case u'o':
      case u'x':
      case u'X': {
        const bool isSigned = conv == u'd' || conv == u'i';
        const char c = static_cast<char>(conv);
        if (isSigned) {
          long long v;
          switch (length) {
            case kLongLong:
              v = va_arg(ap, long long);
              break;
            case kLong:
              v = va_arg(ap, long);
              break;
            case kSize:
              v = static_cast<long long>(va_arg(ap, std::ptrdiff_t));
              break;
            case kMax:
              v = static_cast<long long>(va_arg(ap, std::intmax_t));
              break;
            case kPtrDiff:
              v = static_cast<long long>(va_arg(ap, std::ptrdiff_t));
              break;
            case kShort:
              v = static_cast<short>(va_arg(ap, int));
              break;
            case kChar:
              v = static_cast<signed char>(va_arg(ap, int));
              break;
            default:
              v = va_arg(ap, int);
              break;
          }
          narrowConv[sl] = 'l';
          narrowConv[sl + 1] = 'l';
          narrowConv[sl + 2] = c;
          narrowConv[sl + 3] = 0;
          n = std::snprintf(out, sizeof(out), narrowConv, v);
        } else {
          unsigned long long v;
          switch (length) {
            case kLongLong:
              v = va_arg(ap, unsigned long long);
              break;
            case kLong:
              v = va_arg(ap, unsigned long);
              break;
            case kSize:
              v = va_arg(ap, std::size_t);
              break;
            case kMax:
              v = static_cast<unsigned long long>(va_arg(ap, std::uintmax_t));
              break;
            case kPtrDiff:
              v = static_cast<unsigned long long>(va_arg(ap, std::ptrdiff_t));
              break;
            case kShort:
              v = static_cast<unsigned short>(va_arg(ap, unsigned));
              break;
            case kChar:
              v = static_cast<unsigned char>(va_arg(ap, unsigned));
              break;
            default:
              v = va_arg(ap, unsigned);
              break;
          }
          narrowConv[sl] = 'l';
          narrowConv[sl + 1] = 'l';
          narrowConv[sl + 2] = c;
          narrowConv[sl + 3] = 0;
          n = std::snprintf(out, sizeof(out), narrowConv, v);
        }
        break;
      }
      case u'f':
      case u'F':
      case u'e':
      case u'E':
      case u'g':
      case u'G':
      case u'a':
      case u'A': {
        const char c = static_cast<char>(conv);
        if (length == kLongDouble) {
          const long double v = va_arg(ap, long double);
          narrowConv[sl] = 'L';
          narrowConv[sl + 1] = c;
          narrowConv[sl + 2] = 0;
          n = std::snprintf(out, sizeof(out), narrowConv, v);
        } else {
          const double v = va_arg(ap, double);
          narrowConv[sl] = c;
          narrowConv[sl + 1] = 0;
          n = std::snprintf(out, sizeof(out), narrowConv, v);
        }
        break;
      }
      case u'p': {
        const void* v = va_arg(ap, void*);
        n = std::snprintf(out, sizeof(out), "%p", v);
        break;
      }
      case u'c':
      case u'C': {
        const bool narrow =
            (conv == u'c' && length == kShort) || (conv == u'C' && length != kLong && length != kWide);
        const int v = va_arg(ap, int);
        char16_t ch =
            narrow ? static_cast<char16_t>(static_cast<unsigned char>(v)) : static_cast<char16_t>(v);
        PutPadded(w, &ch, 1, width, left);
        break;
      }
      case u's':
      case u'S': {
        const bool narrow =
            (conv == u's' && length == kShort) || (conv == u'S' && length != kLong && length != kWide);
        if (narrow) {
          const char* s = va_arg(ap, const char*);
          if (s == nullptr) s = "(null)";
          std::size_t len = 0;
          while (s[len] != 0 && (precision < 0 || len < static_cast<std::size_t>(precision))) ++len;
          PutPaddedNarrow(w, s, len, width, left);
        } else {
          const char16_t* s = va_arg(ap, const char16_t*);
          if (s == nullptr) s = u"(null)";
          std::size_t len = 0;
          while (s[len] != 0 && (precision < 0 || len < static_cast<std::size_t>(precision))) ++len;
          PutPadded(w, s, len, width, left);
        }
        break;
      }
      default:
        // Not a conversion this formatter knows: written as it stands.
        for (const char16_t* s = specStart; s < f; ++s) w.Put(*s);
        break;
    }
    if (n > 0)
      w.PutNarrow(out,
                  static_cast<std::size_t>(n) < sizeof(out) ? static_cast<std::size_t>(n) : sizeof(out) - 1);
  }
  va_end(ap);
  w.Finish();
  return w.Length();
}

std::size_t WFormat(char16_t* buffer, std::size_t capacity, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  const std::size_t n = WFormatV(buffer, capacity, format, args);
  va_end(args);
  return n;
}
