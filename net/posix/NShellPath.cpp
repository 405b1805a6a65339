// The shell's path rules, on our own: components separated by backslashes
// (and slashes), an optional drive ("C:"), "." and ".." resolved on append.
#include "net/NShellPath.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

template <class Char>
bool IsSeparator(Char c) {
  return c == '\\' || c == '/';
}

template <class Char>
Char* FindExtensionT(Char* path) {
  Char* last = nullptr;
  Char* p = path;
  for (; *p != 0; ++p) {
    if (IsSeparator(*p) || *p == ' ') {
      last = nullptr;
    } else if (*p == '.') {
      last = p;
    }
  }
  return last != nullptr ? last : p;
}

template <class Char>
bool RemoveFileSpecT(Char* path) {
  if (path == nullptr) return false;
  Char* nameStart = path;
  Char* p = path;
  if (IsSeparator(*p)) nameStart = ++p;
  if (IsSeparator(*p)) nameStart = ++p;
  while (*p != 0) {
    if (IsSeparator(*p)) {
      nameStart = p;
    } else if (*p == ':') {
      nameStart = ++p;
      if (IsSeparator(*p)) ++nameStart;
      if (*p == 0) break;
    }
    ++p;
  }
  if (*nameStart == 0) return false;
  *nameStart = 0;
  return true;
}

// Joins and resolves "." and ".." segments as the shell's combine does.
template <class Char>
bool AppendT(Char* path, const Char* more) {
  using String = std::basic_string<Char>;
  if (path == nullptr || more == nullptr) return false;
  const bool moreIsUnc = IsSeparator(more[0]) && IsSeparator(more[1]);
  if (!moreIsUnc) {
    while (IsSeparator(*more)) ++more;
  }
  String combined;
  const bool moreHasDrive = more[0] != 0 && more[1] == ':';
  if (moreHasDrive || moreIsUnc) {
    combined = more;
  } else {
    combined = path;
    if (!combined.empty() && !IsSeparator(combined.back()) && more[0] != 0) combined += Char('\\');
    combined += more;
  }
  // The root part (drive, "\\" of a UNC name or a leading separator) stays.
  std::size_t rootLength = 0;
  if (combined.size() >= 2 && combined[1] == ':') {
    rootLength = combined.size() >= 3 && IsSeparator(combined[2]) ? 3 : 2;
  } else if (combined.size() >= 2 && IsSeparator(combined[0]) && IsSeparator(combined[1])) {
    rootLength = 2;
  } else if (!combined.empty() && IsSeparator(combined[0])) {
    rootLength = 1;
  }
  const String root = combined.substr(0, rootLength);
  std::vector<String> parts;
  String part;
  const bool trailing = !combined.empty() && IsSeparator(combined.back()) && combined.size() > rootLength;
  for (std::size_t i = rootLength; i <= combined.size(); ++i) {
    if (i == combined.size() || IsSeparator(combined[i])) {
      if (part == String(1, Char('.'))) {
        // this folder: nothing
      } else if (part == String(2, Char('.'))) {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty()) {
        parts.push_back(part);
      }
      part.clear();
    } else {
      part += combined[i];
    }
  }
  String result = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) result += Char('\\');
    result += parts[i];
  }
  if (trailing && !parts.empty()) result += Char('\\');
  if (result.empty()) result = String(1, Char('\\'));
  if (result.size() >= static_cast<std::size_t>(NShellPath::kMaxPath)) return false;
  std::memcpy(path, result.c_str(), (result.size() + 1) * sizeof(Char));
  return true;
}

}  // namespace

int NShellPath::AddExtension(char* path, const char* extension) {
  if (path == nullptr) return 0;
  if (*FindExtensionT(path) != 0) return 0;
  if (extension == nullptr || *extension == 0) extension = ".exe";
  const std::size_t length = std::strlen(path);
  if (length + std::strlen(extension) >= static_cast<std::size_t>(kMaxPath)) return 0;
  std::strcpy(path + length, extension);
  return 1;
}

int NShellPath::Append(char* path, const char* more) { return AppendT(path, more) ? 1 : 0; }

char* NShellPath::FindExtension(char* path) { return path != nullptr ? FindExtensionT(path) : nullptr; }

int NShellPath::RemoveFileSpec(char* path) { return RemoveFileSpecT(path) ? 1 : 0; }

int NShellPath::RenameExtension(char* path, const char* extension) {
  if (path == nullptr || extension == nullptr) return 0;
  char* dot = FindExtensionT(path);
  if (static_cast<std::size_t>(dot - path) + std::strlen(extension) >= static_cast<std::size_t>(kMaxPath)) {
    return 0;
  }
  std::strcpy(dot, extension);
  return 1;
}

void NShellPath::RemoveExtension(char* path) {
  if (path == nullptr) return;
  char* dot = FindExtensionT(path);
  if (*dot != 0) *dot = '\0';
}

int NShellPath::AppendW(char16_t* path, const char16_t* more) { return AppendT(path, more) ? 1 : 0; }

int NShellPath::IsRelativeW(const char16_t* path) {
  if (path == nullptr || *path == 0) return 1;
  if (IsSeparator(path[0]) || path[1] == u':') return 0;
  return 1;
}

int NShellPath::IsRootW(const char16_t* path) {
  if (path == nullptr || *path == 0) return 0;
  if (IsSeparator(path[0])) {
    if (path[1] == 0) return 1;
    if (IsSeparator(path[1])) {
      // "\\server" or "\\server\share": a network root
      bool seen = false;
      for (const char16_t* p = path + 2; *p != 0; ++p) {
        if (IsSeparator(*p)) {
          if (seen) return 0;
          seen = true;
        }
      }
      return 1;
    }
    return 0;
  }
  return path[1] == u':' && IsSeparator(path[2]) && path[3] == 0 ? 1 : 0;
}
