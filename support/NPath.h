#pragma once
// Path text utilities over the fixed 260-character path buffers of the game.
// Paths use the Windows form (backslash separators, optional drive); every
// result stays within 259 characters plus a terminator, and an operation
// whose result would not fit leaves its output unchanged and returns false.
// 8-bit paths are the platform's path text (UTF-8).
#include <cstddef>

class NPath {
 public:
  static constexpr int kCapacity = 260;

  // Formats a component (cut at 259 characters) and appends it to the path,
  // with one backslash between them.
  static bool AppendFormat(char (&path)[kCapacity], const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;

  // Every "/" becomes "\", then "." and ".." components are resolved.
  static bool Normalize(char (&path)[kCapacity]);
  static bool Normalize(char16_t (&path)[kCapacity]);

  // False for an empty path; a relative path is taken from the current
  // folder. True for an existing file or folder.
  static bool FileExists(const char* path);

  // The file-name part (after the last separator) into `out`.
  static void FileName(const char* path, char* out, std::size_t capacity = kCapacity);

  // base, then part as a further component, normalised.
  static bool Join(char (&out)[kCapacity], const char* base, const char* part);
  static bool Join(char16_t (&out)[kCapacity], const char16_t* base, const char16_t* part);

  // The join into `out`, only when both are given and base is a folder.
  static bool JoinIfDirectory(const char* base, const char* part, char (&out)[kCapacity]);

  // The path joined to base (or to the current folder without one),
  // normalised.
  static bool MakeAbsolute(char (&path)[kCapacity], const char* base);
  static bool MakeAbsolute(char16_t (&path)[kCapacity], const char16_t* base);

  static bool IsRelative(const char* path);
  static bool IsRelative(const char16_t* path);
};
