// The shell's own path functions.
#include <windows.h>
#include <shlwapi.h>

#include "net/NShellPath.h"

int NShellPath::AddExtension(char* path, const char* extension) {
  return ::PathAddExtensionA(path, extension) ? 1 : 0;
}

int NShellPath::Append(char* path, const char* more) { return ::PathAppendA(path, more) ? 1 : 0; }

char* NShellPath::FindExtension(char* path) { return ::PathFindExtensionA(path); }

int NShellPath::RemoveFileSpec(char* path) { return ::PathRemoveFileSpecA(path) ? 1 : 0; }

int NShellPath::RenameExtension(char* path, const char* extension) {
  return ::PathRenameExtensionA(path, extension) ? 1 : 0;
}

void NShellPath::RemoveExtension(char* path) { ::PathRemoveExtensionA(path); }

int NShellPath::AppendW(char16_t* path, const char16_t* more) {
  return ::PathAppendW(reinterpret_cast<wchar_t*>(path), reinterpret_cast<const wchar_t*>(more)) ? 1 : 0;
}

int NShellPath::IsRelativeW(const char16_t* path) {
  return ::PathIsRelativeW(reinterpret_cast<const wchar_t*>(path)) ? 1 : 0;
}

int NShellPath::IsRootW(const char16_t* path) {
  return ::PathIsRootW(reinterpret_cast<const wchar_t*>(path)) ? 1 : 0;
}
