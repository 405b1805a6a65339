#include "engine/system/NiPath.h"

#include <cstring>
#include <string>

#include "platform/FileSystem.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void CopyCut(char* out, std::size_t capacity, const char* from, std::size_t length) {
  if (length > capacity - 1) length = capacity - 1;
  std::memcpy(out, from, length);
  out[length] = '\0';
}

void AppendFolder(std::string& out, const char* folder) {
  if (folder[0] == '\0') return;
  out += folder;
  if (!IsSeparator(out.back())) out += '\\';
}

bool StartsWithDotDot(const char* at) { return at[0] == '\\' && at[1] == '.' && at[2] == '.'; }

char* SkipDotsAndSeparators(char* at) {
  while (*at == '.' || *at == '\\') ++at;
  return at;
}

}  // namespace

void NiSplitPath(NiPathParts& parts, const char* path) {
  parts = NiPathParts{};
  if (path == nullptr) return;
  const char* rest = path;
  if (path[0] != '\0' && path[1] == ':') {
    CopyCut(parts.m_acDrive, sizeof(parts.m_acDrive), path, 2);
    rest = path + 2;
  }
  const char* lastSeparator = nullptr;
  for (const char* c = rest; *c != '\0'; ++c) {
    if (IsSeparator(*c)) lastSeparator = c;
  }
  const char* name = rest;
  if (lastSeparator != nullptr) {
    CopyCut(parts.m_acDir, sizeof(parts.m_acDir), rest, static_cast<std::size_t>(lastSeparator + 1 - rest));
    name = lastSeparator + 1;
  }
  const char* dot = std::strrchr(name, '.');
  const std::size_t nameLength = dot != nullptr ? static_cast<std::size_t>(dot - name) : std::strlen(name);
  CopyCut(parts.m_acFname, sizeof(parts.m_acFname), name, nameLength);
  if (dot != nullptr) CopyCut(parts.m_acExt, sizeof(parts.m_acExt), dot, std::strlen(dot));
}

bool NiJoinPath(const NiPathParts& parts, char* out, std::uint32_t size) {
  std::string joined;
  if (parts.m_acDrive[0] != '\0') {
    joined += parts.m_acDrive[0];
    joined += ':';
  }
  AppendFolder(joined, parts.m_acDir);
  AppendFolder(joined, parts.m_acSubDir);
  joined += parts.m_acFname;
  if (parts.m_acExt[0] != '\0') {
    if (parts.m_acExt[0] != '.') joined += '.';
    joined += parts.m_acExt;
  }
  if (out == nullptr || size < joined.size() + 1) return false;
  std::memcpy(out, joined.c_str(), joined.size() + 1);
  return true;
}

bool NiStandardizePath(char* path) {
  if (path == nullptr) return false;
  bool changed = false;
  std::size_t write = 0;
  for (std::size_t read = 0; path[read] != '\0'; ++read) {
    char c = path[read];
    if (c == '/') {
      c = '\\';
      changed = true;
    }
    if (c == '\\' && write >= 2 && path[write - 1] == '\\') {
      changed = true;
      continue;
    }
    path[write++] = c;
  }
  path[write] = '\0';
  return changed;
}

bool NiIsRelativePath(const char* path) {
  if (path == nullptr || path[0] == '\0' || path[1] == '\0') return true;
  if (IsSeparator(path[0])) return false;
  if (IsDriveLetter(path[0]) && path[1] == ':') return false;
  return true;
}

const char* NiSkipPathRoot(const char* path) {
  if (path == nullptr) return nullptr;
  if (IsSeparator(path[0]) && IsSeparator(path[1])) {
    const char* c = path + 2;
    while (*c != '\0' && !IsSeparator(*c)) ++c;
    return *c != '\0' ? c + 1 : c;
  }
  if (IsSeparator(path[0])) return path + 1;
  if (path[0] != '\0' && IsDriveLetter(path[0]) && path[1] == ':') {
    return IsSeparator(path[2]) ? path + 3 : path + 2;
  }
  return path;
}

char* NiSkipPathRoot(char* path) { return const_cast<char*>(NiSkipPathRoot(static_cast<const char*>(path))); }

void NiRemoveDotSegments(char* path) {
  if (path == nullptr) return;
  char* at = path;
  while ((at = std::strstr(at, "\\.\\")) != nullptr) {
    std::memmove(at + 1, at + 3, std::strlen(at + 3) + 1);
  }
}

void NiRemoveDotDots(char* path) {
  if (path == nullptr) return;
  NiStandardizePath(path);
  NiRemoveDotSegments(path);
  char* part = NiIsRelativePath(path) ? SkipDotsAndSeparators(path) : NiSkipPathRoot(path);
  for (;;) {
    char* dotDot = part;
    while (*dotDot != '\0' && !StartsWithDotDot(dotDot)) ++dotDot;
    if (*dotDot == '\0') break;
    char* earlier = nullptr;
    for (char* c = dotDot; c > part;) {
      if (*--c == '\\') {
        earlier = c;
        break;
      }
    }
    char* after = dotDot + 3;
    if (earlier != nullptr) {
      // "\folder\.." disappears.
      std::memmove(earlier, after, std::strlen(after) + 1);
    } else {
      // "folder\..\" at the start of the part disappears.
      if (*after == '\\') ++after;
      std::memmove(part, after, std::strlen(after) + 1);
    }
    part = SkipDotsAndSeparators(part);
  }
}

std::uint32_t NiMakeAbsolutePath(char* out, std::uint32_t size, const char* relative, const char* base) {
  std::string root;
  if (base != nullptr && base[0] != '\0') {
    root = base;
  } else {
    root = platform::CurrentDirectory();
    if (root.empty() || root.size() > NI_MAX_PATH) {
      if (out != nullptr && size > 0) out[0] = '\0';
      return 0;
    }
  }
  if (relative == nullptr) relative = "";
  std::string joined = root;
  if (joined.empty() || joined.back() != '\\') joined += '\\';
  joined += relative;
  if (out == nullptr || size < joined.size() + 1) {
    if (out != nullptr && size > 0) out[0] = '\0';
    return 0;
  }
  std::memcpy(out, joined.c_str(), joined.size() + 1);
  NiRemoveDotDots(out);
  return static_cast<std::uint32_t>(std::strlen(out));
}

std::uint32_t NiMakeAbsolutePathInPlace(char* path, std::uint32_t size, const char* base) {
  if (path == nullptr) return 0;
  char work[522];
  const std::uint32_t length = NiMakeAbsolutePath(work, sizeof(work), path, base);
  if (length == 0 || length >= size) {
    if (size > 0) path[0] = '\0';
    return 0;
  }
  std::memcpy(path, work, length + 1);
  return length;
}

std::uint32_t NiMakeAbsoluteFromCurrentDir(char* path, std::uint32_t size) {
  const std::string current = platform::CurrentDirectory();
  if (current.empty()) return 0;
  return NiMakeAbsolutePathInPlace(path, size, current.c_str());
}
