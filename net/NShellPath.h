#pragma once
// Thin wrappers around the shell's path functions (8-bit and UTF-16), with
// the shell's rules: backslash separators, buffers of at least 260
// characters. On Windows they call the shell; elsewhere an equivalent of
// our own stands in (which also takes '/' as a separator). They belong with
// the path utilities of support/NPath; until they move there they keep a
// name of their own, so that the two never meet in one program.
#include <cstdint>

class NShellPath {
 public:
  static constexpr int kMaxPath = 260;

  // 1 when the extension was added (none was there and it fits).
  static int AddExtension(char* path, const char* extension);
  // Joins `more` to `path` ("." and ".." resolved); 1 on success.
  static int Append(char* path, const char* more);
  // The '.' of the extension of the last component, or the terminator.
  static char* FindExtension(char* path);
  // Cuts the last component; 1 when something was removed.
  static int RemoveFileSpec(char* path);
  // The file name replaced: RemoveFileSpec, then Append when it succeeded.
  static int ReplaceFileName(char* path, const char* name);
  static int RenameExtension(char* path, const char* extension);
  static void RemoveExtension(char* path);
  static int AppendW(char16_t* path, const char16_t* more);
  static int IsRelativeW(const char16_t* path);
  static int IsRootW(const char16_t* path);

  // An empty text.
  static void ClearByte(char* buffer) {
    if (buffer != nullptr) buffer[0] = '\0';
  }
  static void ClearValue(std::int32_t* value) {
    if (value != nullptr) *value = 0;
  }
  // Copies into a buffer of 260 characters, bounded and always terminated.
  static void Copy260(char* destination, const char* source);
};
