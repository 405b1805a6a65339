#include "support/LauncherFileFunctions.h"

#include <cstdarg>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/WideFormat.h"

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

}  // namespace

std::string NativePathOf(std::u16string_view path) { return platform::Utf16ToUtf8(path); }

bool CreateDirectoryTree(std::u16string_view path) {
  if (path.empty()) return false;
  const std::string native = NativePathOf(path);
  if (platform::DirectoryExists(native)) return true;
  return platform::MakeDirectories(native);
}

bool CreateDirectoryTree(std::string_view path) { return CreateDirectoryTree(platform::Utf8ToUtf16(path)); }

void MakeAbsolutePathA(char (&path)[NPath::kCapacity]) { NPath::MakeAbsolute(path, nullptr); }

bool PathExistsW(std::u16string_view path) {
  if (path.empty()) return false;
  return platform::PathExists(NativePathOf(path));
}

void NormalizePathW(std::u16string& path) {
  std::u16string prefix;
  std::size_t at = 0;
  // Keep a drive ("C:") or a leading separator pair (network share) as the root.
  if (path.size() >= 2 && path[1] == u':') {
    prefix = path.substr(0, 2);
    at = 2;
  }
  bool rooted = false;
  if (at < path.size() && IsSeparator(path[at])) {
    rooted = true;
    if (at == 0 && path.size() > 1 && IsSeparator(path[1])) prefix = u"\\";
    while (at < path.size() && IsSeparator(path[at])) ++at;
  }
  std::vector<std::u16string> parts;
  std::u16string part;
  auto flush = [&] {
    if (part.empty() || part == u".") {
    } else if (part == u"..") {
      if (!parts.empty() && parts.back() != u"..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
      }
    } else {
      parts.push_back(part);
    }
    part.clear();
  };
  for (; at < path.size(); ++at) {
    if (IsSeparator(path[at])) {
      flush();
    } else {
      part.push_back(path[at]);
    }
  }
  flush();
  std::u16string out = prefix;
  if (rooted) out.push_back(u'\\');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.push_back(u'\\');
    out += parts[i];
  }
  if (out.empty() && !path.empty()) out = u".";
  path = out;
}

std::u16string CombinePathW(std::u16string_view base, std::u16string_view part) {
  std::u16string out(base);
  if (!out.empty() && !IsSeparator(out.back()) && !part.empty()) out.push_back(u'\\');
  out += part;
  return out;
}

std::u16string PathGetFileName(std::u16string_view path) {
  const std::size_t cut = path.find_last_of(u"\\/");
  return std::u16string(cut == std::u16string_view::npos ? path : path.substr(cut + 1));
}

std::u16string PathRemoveFileName(std::u16string_view path) {
  const std::size_t cut = path.find_last_of(u"\\/");
  if (cut == std::u16string_view::npos || cut == 0) return std::u16string();
  return std::u16string(path.substr(0, cut));
}

std::u16string PathGetExtension(std::u16string_view path) {
  const std::size_t cut = path.find_last_of(u"\\/");
  const std::size_t nameStart = cut == std::u16string_view::npos ? 0 : cut + 1;
  const std::size_t dot = path.find_last_of(u'.');
  if (dot == std::u16string_view::npos || dot < nameStart) return std::u16string();
  return std::u16string(path.substr(dot));
}

void PathRenameExtension(std::u16string& path, std::u16string_view extension) {
  const std::u16string old = PathGetExtension(path);
  path.resize(path.size() - old.size());
  path += extension;
}

namespace {

template <typename Char>
bool IsContained(std::basic_string_view<Char> path) {
  const auto separator = [](Char c) { return c == '\\' || c == '/'; };
  if (path.empty() || separator(path.front())) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !separator(path[end])) ++end;
    bool onlyDotsAndBlanks = end > start;
    for (std::size_t i = start; i < end; ++i) {
      const Char c = path[i];
      if (static_cast<std::uint32_t>(c) < 0x20 || c == ':') return false;
      if (c != '.' && c != ' ') onlyDotsAndBlanks = false;
    }
    // "." alone is harmless, but a name made of dots and blanks is read by
    // Windows as "." or "..": none is accepted.
    if (onlyDotsAndBlanks) return false;
    if (end == path.size()) break;
    start = end + 1;
  }
  return true;
}

template <typename Char>
bool IsInside(std::basic_string_view<Char> name) {
  // Joined to a folder, the canonical form of the name stays below it when
  // the name has no root or drive and its ".." components never climb above
  // the components before them ("." and empty components stay in place).
  const auto separator = [](Char c) { return c == '\\' || c == '/'; };
  if (name.empty() || separator(name.front())) return false;
  std::ptrdiff_t depth = 0;
  std::size_t start = 0;
  bool any = false;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !separator(name[end])) {
      if (name[end] == ':') return false;
      ++end;
    }
    const std::size_t n = end - start;
    if (n == 2 && name[start] == '.' && name[start + 1] == '.') {
      if (--depth < 0) return false;
    } else if (n > 0 && !(n == 1 && name[start] == '.')) {
      ++depth;
      any = true;
    }
    if (end == name.size()) break;
    start = end + 1;
  }
  return any && depth > 0;
}

}  // namespace

bool IsContainedRelativePath(std::u16string_view path) { return IsContained(path); }
bool IsContainedRelativePath(std::string_view asciiPath) { return IsContained(asciiPath); }

bool IsPathInsideFolder(std::u16string_view folder, std::u16string_view name) {
  return !folder.empty() && IsInside(name);
}
bool IsPathInsideFolder(std::u16string_view folder, std::string_view asciiName) {
  return !folder.empty() && IsInside(asciiName);
}

std::u16string AsciiLower(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  }
  return out;
}

namespace {

std::u16string FormatCut(std::size_t limit, const char16_t* format, va_list args) {
  char16_t text[kLauncherPathChars + 1];
  WFormatV(text, limit + 1, format, args);
  return text;
}

}  // namespace

bool PathAppendFormat(std::u16string& path, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::u16string more = FormatCut(kLauncherPathChars, format, args);
  va_end(args);
  while (!more.empty() && IsSeparator(more.front())) more.erase(0, 1);
  const std::u16string joined = CombinePathW(path, more);
  if (joined.size() > kLauncherPathChars) return false;
  path = joined;
  return true;
}

void PathReplaceFileNameFormat(std::u16string& path, const char16_t* format, ...) {
  const std::size_t cut = path.find_last_of(u"\\/");
  if (cut == std::u16string::npos || cut + 1 >= path.size()) return;
  va_list args;
  va_start(args, format);
  const std::u16string name = FormatCut(kLauncherPathChars, format, args);
  va_end(args);
  std::u16string out = path.substr(0, cut + 1) + name;
  if (out.size() > kLauncherPathChars) out.resize(kLauncherPathChars);
  path = out;
}

void PathRenameExtensionFormat(std::u16string& path, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  const std::u16string extension = FormatCut(31, format, args);
  va_end(args);
  PathRenameExtension(path, extension);
  if (path.size() > kLauncherPathChars) path.resize(kLauncherPathChars);
}

std::u16string PathGetRoot(std::u16string_view path) {
  if (path.size() >= 2 && path[1] == u':') {
    std::u16string root(path.substr(0, 2));
    root += u'\\';
    return root;
  }
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    // "\\server\share\": the first two components after the leading pair.
    std::size_t at = 2;
    for (int component = 0; component < 2 && at < path.size(); ++component) {
      while (at < path.size() && !IsSeparator(path[at])) ++at;
      if (component == 0 && at < path.size()) ++at;
    }
    std::u16string root(path.substr(0, at));
    for (char16_t& c : root) {
      if (c == u'/') c = u'\\';
    }
    root += u'\\';
    return root;
  }
  if (!path.empty() && IsSeparator(path[0])) return u"\\";
  return std::u16string();
}

int ClearFolder(std::u16string_view folder) {
  std::vector<platform::DirectoryEntry> entries;
  const std::string native = NativePathOf(folder);
  if (!platform::ListDirectory(native, entries) || entries.empty()) return 0;
  for (const platform::DirectoryEntry& entry : entries) {
    if (entry.isDirectory) continue;
    platform::RemoveFile(NativePathOf(CombinePathW(folder, platform::Utf8ToUtf16(entry.name))));
  }
  return 1;
}

std::uint32_t ActivateRunningProgram(std::u16string_view name) {
  if (name.empty()) return 0;
  return platform::ActivateRunningProcess(name);
}
