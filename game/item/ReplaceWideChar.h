#pragma once
// Replaces every occurrence of one UTF-16 character in a terminated text;
// the number of replacements (0 for a null text).
int ReplaceWideChar(char16_t* text, char16_t from, char16_t to);
