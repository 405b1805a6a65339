#pragma once
// 1 when the text is non-empty and every character is an ASCII letter or
// digit, else 0 (null included). Used to check names typed by the player.
int IsAlphaNumericText(const char16_t* text);
