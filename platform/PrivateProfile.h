#pragma once
// Integer values of an initialisation file ("[section]" lines followed by
// "key=value" lines), as the client reads its engine switches. On Windows
// the system's profile functions read the file; elsewhere the file's text
// is read here with the same rules.
#include <cstdint>
#include <string_view>

namespace platform {

// The value of `key` in `section` of the file at `path`; `defaultValue`
// when the file, the section or the key is missing or the value is empty.
// Section and key names match without regard to ASCII case.
std::int32_t ReadPrivateProfileInt(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view path);

// The same over the file's text. Lines end with LF (a CR before it is
// dropped); blanks around names and values are ignored; lines starting
// with ';' are comments; a value in matching quotes loses them. The value
// is read as a decimal number with an optional sign up to its first other
// character (none: 0) and held within the 32-bit range.
std::int32_t ProfileIntFromText(std::string_view text, std::string_view section, std::string_view key,
                                std::int32_t defaultValue);

}  // namespace platform
