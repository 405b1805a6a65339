#pragma once
// The language of this run: the codes put in place of "%s" in every path
// below "LANG/" the client builds. The current code follows the language
// number of the client options; the fallback code is always "eng".
#include <cstddef>

inline constexpr std::size_t kLanguageCodeCapacity = 32;  // 31 characters and the terminator
inline constexpr int kFirstLanguageNumber = 1;
inline constexpr int kLastLanguageNumber = 13;

// Lower case ("kor", "eng", ...); empty until the client's start-up has
// chosen them.
extern char16_t g_wszLanguageCode[kLanguageCodeCapacity];
extern char16_t g_wszFallbackLanguageCode[kLanguageCodeCapacity];

// Copies the code of a language number 1..13 into `buffer` (32 characters)
// in lower case. False, buffer untouched, for another number or a null
// buffer.
bool GetLanguageCodeText(int languageNumber, char16_t* buffer);

// With `fallback` set writes "eng"; otherwise the code of `languageNumber`
// (the client options' language). False, buffer untouched, for a null
// buffer or a number outside 1..13.
bool SetLanguageCode(char16_t* buffer, bool fallback, int languageNumber);
