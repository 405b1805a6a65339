#pragma once
// The top-most message box through which internal errors are reported: the
// text is formatted printf-style (UTF-16, at most 255 characters) and shown
// without an owner window, with an OK button, under the given title.
void ShowMessage(const char16_t* title, const char16_t* format, ...);
