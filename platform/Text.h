#pragma once
// UTF-16 text in char16_t and conversions to UTF-8 and the system code page.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

using WString = std::u16string;
using WStringView = std::u16string_view;

// Invalid input becomes U+FFFD; nothing is dropped silently.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// 8-bit text in the system code page (Windows: the ANSI code page; POSIX:
// Windows-1252, the code page of the English installation).
std::u16string AnsiToUtf16(std::string_view text);
std::string Utf16ToAnsi(std::u16string_view text);

// Length of a terminated UTF-16 text (0 for null).
std::size_t WLength(const char16_t* text);

}  // namespace platform
