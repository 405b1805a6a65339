#pragma once
// UTF-16 text at the Win32 boundary. wchar_t is two bytes on Windows and holds
// UTF-16, so char16_t text is handed over as it is.
#include <string>
#include <string_view>

#include "platform/Text.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide text is UTF-16");

namespace platform {

inline const wchar_t* AsWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

inline const char16_t* FromWide(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }

// A terminated copy for calls that want a C string.
inline std::wstring ToWide(std::u16string_view text) {
  return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

// A UTF-8 path or text as a terminated wide string.
inline std::wstring WideFromUtf8(std::string_view text) { return ToWide(Utf8ToUtf16(text)); }

inline std::string Utf8FromWide(const wchar_t* text, std::size_t length) {
  return Utf16ToUtf8(std::u16string_view(FromWide(text), length));
}

}  // namespace platform
