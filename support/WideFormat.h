#pragma once
// printf-style formatting of UTF-16 text into counted buffers, with the
// conventions of the Windows wide printf family: %s and %c take UTF-16
// (char16_t) text, %hs and %hc 8-bit text, %ls/%ws wide text; the numeric
// conversions are those of printf ("I64" and "ll" mark 64-bit integers).
// The result is always terminated and cut to fit; %n is not supported.
#include <cstdarg>
#include <cstddef>

// Characters written (without the terminator); 0 for a zero capacity.
std::size_t WFormatV(char16_t* buffer, std::size_t capacity, const char16_t* format, va_list args);
std::size_t WFormat(char16_t* buffer, std::size_t capacity, const char16_t* format, ...);
