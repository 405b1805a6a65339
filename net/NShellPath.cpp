#include "net/NShellPath.h"

void NShellPath::Copy260(char* destination, const char* source) {
  if (destination == nullptr) return;
  int i = 0;
  if (source != nullptr) {
    for (; i < kMaxPath - 1 && source[i] != '\0'; ++i) destination[i] = source[i];
  }
  destination[i] = '\0';
}

int NShellPath::ReplaceFileName(char* path, const char* name) {
  if (!RemoveFileSpec(path)) return 0;
  return Append(path, name);
}
