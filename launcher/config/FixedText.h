#pragma once
// Text in the fixed, terminated buffers of the launcher's records. Every copy
// is cut to the buffer (capacity - 1 characters and a terminator).
#include <cstddef>
#include <string_view>

class FixedText {
 public:
  template <typename C>
  static void Copy(C* out, std::size_t capacity, std::basic_string_view<C> text) {
    if (capacity == 0) return;
    std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = text[i];
      if (text[i] == 0) break;
    }
    out[n] = 0;
  }
  template <typename C, std::size_t N>
  static void Copy(C (&out)[N], std::basic_string_view<C> text) {
    Copy(out, N, text);
  }
  template <typename C, std::size_t N>
  static void Copy(C (&out)[N], const C* text) {
    Copy(out, N, text ? std::basic_string_view<C>(text) : std::basic_string_view<C>());
  }

  // The text of a buffer, up to its terminator (never past the buffer).
  template <typename C, std::size_t N>
  static std::basic_string_view<C> View(const C (&text)[N]) {
    std::size_t n = 0;
    while (n < N && text[n] != 0) ++n;
    return std::basic_string_view<C>(text, n);
  }
  template <typename C>
  static std::basic_string_view<C> View(const C* text, std::size_t capacity) {
    std::size_t n = 0;
    while (n < capacity && text[n] != 0) ++n;
    return std::basic_string_view<C>(text, n);
  }
};
