#pragma once
// printf-style formatting of 8-bit text into buffers of 260 and 512 bytes:
// always terminated, longer output cut to fit. Returns the buffer.
#if defined(__GNUC__)
#define VM_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define VM_PRINTF_FORMAT(f, a)
#endif

char* FormatText260(char* buffer, const char* format, ...) VM_PRINTF_FORMAT(2, 3);
char* FormatText512(char* buffer, const char* format, ...) VM_PRINTF_FORMAT(2, 3);
