#pragma once
// Filling a printf-style template that comes from a data file (a text
// table, a downloaded text file) with known values. Each conversion of the
// template takes the next value only when its type fits (d i u x X for
// integers, f e g for real numbers, s for text); any other conversion, or
// one without a value left, is copied as it stands. So a template can never
// read a value it was not given, whatever the data says.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

struct SafeFormatArg {
  enum class Kind { Integer, Real, Text };
  Kind kind;
  std::int64_t integer = 0;
  double real = 0.0;
  const char16_t* text = nullptr;

  SafeFormatArg(int value) : kind(Kind::Integer), integer(value) {}
  SafeFormatArg(std::int64_t value) : kind(Kind::Integer), integer(value) {}
  SafeFormatArg(double value) : kind(Kind::Real), real(value) {}
  SafeFormatArg(const char16_t* value) : kind(Kind::Text), text(value) {}
};

// Writes the filled template, cut to the capacity and terminated.
void SafeFormat(char16_t* destination, std::size_t capacity, const char16_t* templ,
                std::initializer_list<SafeFormatArg> args);
