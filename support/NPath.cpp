#include "support/NPath.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace {

template <typename C>
bool IsSeparator(C c) {
  return c == '\\' || c == '/';
}

template <typename C>
std::basic_string<C> Text(const C* p) {
  return p != nullptr ? std::basic_string<C>(p) : std::basic_string<C>();
}

template <typename C>
bool HasDrive(const std::basic_string<C>& p) {
  return p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

template <typename C>
bool IsRelativeText(const std::basic_string<C>& p) {
  if (p.empty()) return true;
  if (IsSeparator(p[0])) return false;
  return !HasDrive(p);
}

// The root part that ".." never climbs above: "X:\", "X:", "\\server\share\"
// or "\"; empty for a relative path.
template <typename C>
std::size_t RootLength(const std::basic_string<C>& p) {
  if (HasDrive(p)) return p.size() >= 3 && p[2] == '\\' ? 3 : 2;
  if (p.size() >= 2 && p[0] == '\\' && p[1] == '\\') {
    std::size_t i = 2;
    for (int parts = 0; parts < 2 && i < p.size(); ++parts) {
      while (i < p.size() && p[i] != '\\') ++i;
      if (i < p.size()) ++i;
    }
    return i;
  }
  if (!p.empty() && p[0] == '\\') return 1;
  return 0;
}

template <typename C>
std::basic_string<C> Canonical(std::basic_string<C> p) {
  for (auto& c : p) {
    if (c == '/') c = '\\';
  }
  const std::size_t root = RootLength(p);
  const bool rooted = root > 0 && p[root - 1] == '\\';
  const bool trailing = p.size() > root && p.back() == '\\';
  std::vector<std::basic_string<C>> parts;
  std::size_t i = root;
  while (i < p.size()) {
    std::size_t j = i;
    while (j < p.size() && p[j] != '\\') ++j;
    std::basic_string<C> part = p.substr(i, j - i);
    const bool dot = part.size() == 1 && part[0] == '.';
    const bool dotdot = part.size() == 2 && part[0] == '.' && part[1] == '.';
    if (part.empty() || dot) {
      // nothing
    } else if (dotdot) {
      if (!parts.empty() && !(parts.back().size() == 2 && parts.back()[0] == '.' && parts.back()[1] == '.')) {
        parts.pop_back();
      } else if (!rooted && root == 0) {
        parts.push_back(part);  // a relative path keeps a leading ".."
      }
    } else {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::basic_string<C> out = p.substr(0, root);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out.push_back('\\');
    out += parts[k];
  }
  if (trailing && !parts.empty()) out.push_back('\\');
  return out;
}

template <typename C>
std::basic_string<C> JoinText(const std::basic_string<C>& base, const std::basic_string<C>& part) {
  if (base.empty()) return part;
  if (part.empty()) return base;
  if (HasDrive(part) || (part.size() >= 2 && IsSeparator(part[0]) && IsSeparator(part[1]))) {
    return part;  // already fully qualified
  }
  if (IsSeparator(part[0])) {
    // From the root of the base's drive.
    return HasDrive(base) ? base.substr(0, 2) + part : part;
  }
  std::basic_string<C> out = base;
  if (!IsSeparator(out.back())) out.push_back('\\');
  return out + part;
}

template <typename C>
bool Store(const std::basic_string<C>& text, C (&out)[NPath::kCapacity]) {
  if (text.size() >= static_cast<std::size_t>(NPath::kCapacity)) return false;
  std::copy(text.begin(), text.end(), out);
  out[text.size()] = 0;
  return true;
}

template <typename C>
std::basic_string<C> CurrentFolder();

template <>
std::basic_string<char> CurrentFolder<char>() {
  return platform::CurrentDirectory();
}

template <>
std::basic_string<char16_t> CurrentFolder<char16_t>() {
  return platform::Utf8ToUtf16(platform::CurrentDirectory());
}

template <typename C>
bool NormalizeImpl(C (&path)[NPath::kCapacity]) {
  path[NPath::kCapacity - 1] = 0;
  return Store(Canonical(std::basic_string<C>(path)), path);
}

template <typename C>
bool JoinImpl(C (&out)[NPath::kCapacity], const C* base, const C* part) {
  return Store(Canonical(JoinText(Text(base), Text(part))), out);
}

template <typename C>
bool MakeAbsoluteImpl(C (&path)[NPath::kCapacity], const C* base) {
  path[NPath::kCapacity - 1] = 0;
  const std::basic_string<C> own(path);
  const std::basic_string<C> from = base != nullptr ? Text(base) : CurrentFolder<C>();
  return Store(Canonical(JoinText(from, own)), path);
}

}  // namespace

bool NPath::AppendFormat(char (&path)[kCapacity], const char* format, ...) {
  char more[kCapacity];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(more, sizeof(more), format, args);
  va_end(args);
  if (n < 0) return false;
  path[kCapacity - 1] = 0;
  std::string base(path);
  std::string component(more);
  while (!component.empty() && IsSeparator(component.front())) component.erase(0, 1);
  if (!base.empty() && !IsSeparator(base.back()) && !component.empty()) base.push_back('\\');
  return Store(base + component, path);
}

bool NPath::Normalize(char (&path)[kCapacity]) { return NormalizeImpl(path); }
bool NPath::Normalize(char16_t (&path)[kCapacity]) { return NormalizeImpl(path); }

bool NPath::FileExists(const char* path) {
  if (path == nullptr || path[0] == 0) return false;
  std::string full(path);
  if (IsRelativeText(full)) full = JoinText(platform::CurrentDirectory(), full);
  return platform::PathExists(Canonical(full));
}

void NPath::FileName(const char* path, char* out, std::size_t capacity) {
  if (out == nullptr || capacity == 0) return;
  out[0] = 0;
  if (path == nullptr) return;
  const char* name = path;
  for (const char* p = path; *p != 0; ++p) {
    if (IsSeparator(*p) || *p == ':') name = p + 1;
  }
  std::size_t n = 0;
  while (name[n] != 0 && n + 1 < capacity) {
    out[n] = name[n];
    ++n;
  }
  out[n] = 0;
}

bool NPath::Join(char (&out)[kCapacity], const char* base, const char* part) {
  return JoinImpl(out, base, part);
}
bool NPath::Join(char16_t (&out)[kCapacity], const char16_t* base, const char16_t* part) {
  return JoinImpl(out, base, part);
}

bool NPath::JoinIfDirectory(const char* base, const char* part, char (&out)[kCapacity]) {
  if (base == nullptr || part == nullptr) return false;
  if (!platform::DirectoryExists(base)) return false;
  return JoinImpl(out, base, part);
}

bool NPath::MakeAbsolute(char (&path)[kCapacity], const char* base) { return MakeAbsoluteImpl(path, base); }
bool NPath::MakeAbsolute(char16_t (&path)[kCapacity], const char16_t* base) {
  return MakeAbsoluteImpl(path, base);
}

bool NPath::IsRelative(const char* path) { return IsRelativeText(Text(path)); }
bool NPath::IsRelative(const char16_t* path) { return IsRelativeText(Text(path)); }
