#include "platform/webbrowser/PageText.h"

#include <cctype>

#include "platform/Text.h"

namespace platform::webbrowser {

namespace {

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  }
  return true;
}

// Appends a code point as UTF-8; control characters and invalid ones are
// left out.
void AppendCodePoint(std::string& out, std::uint32_t c) {
  if ((c < 0x20 && c != '\n') || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) return;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A character reference at `at` ('&'); its length, 0 when it is none.
std::size_t DecodeReference(std::string_view page, std::size_t at, std::string& out) {
  static const struct {
    std::string_view name;
    std::uint32_t code;
  } kNamed[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}, {"nbsp;", ' '}};
  for (const auto& named : kNamed) {
    if (StartsWithNoCase(page, at + 1, named.name)) {
      AppendCodePoint(out, named.code);
      return 1 + named.name.size();
    }
  }
  if (at + 2 >= page.size() || page[at + 1] != '#') return 0;
  std::size_t i = at + 2;
  const bool hex = page[i] == 'x' || page[i] == 'X';
  if (hex) ++i;
  std::uint32_t value = 0;
  std::size_t digits = 0;
  for (; i < page.size() && digits < 8; ++i, ++digits) {
    const char c = page[i];
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    if (digit < 0) break;
    value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
  }
  if (digits == 0 || i >= page.size() || page[i] != ';') return 0;
  // A reference to no character stays as it stands.
  if ((value < 0x20 && value != '\n') || (value >= 0xD800 && value < 0xE000) || value > 0x10FFFF) return 0;
  AppendCodePoint(out, value);
  return i + 1 - at;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

std::u16string PageText(std::string_view page, std::size_t maxLength) {
  std::string out;
  bool pendingBlank = false;
  auto newLine = [&out, &pendingBlank] {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty() && out.back() != '\n') out += '\n';
    pendingBlank = false;
  };
  std::size_t i = 0;
  while (i < page.size() && out.size() < maxLength * 4) {
    const char c = page[i];
    if (c == '<') {
      // Comments, script and style blocks go whole.
      if (page.compare(i, 4, "<!--") == 0) {
        const std::size_t end = page.find("-->", i + 4);
        i = end == std::string_view::npos ? page.size() : end + 3;
        continue;
      }
      bool skipped = false;
      for (std::string_view block : {std::string_view("script"), std::string_view("style")}) {
        if (StartsWithNoCase(page, i + 1, block)) {
          std::size_t end = i + 1;
          for (;;) {
            end = page.find("</", end);
            if (end == std::string_view::npos || StartsWithNoCase(page, end + 2, block)) break;
            end += 2;
          }
          const std::size_t close = end == std::string_view::npos ? end : page.find('>', end);
          i = close == std::string_view::npos ? page.size() : close + 1;
          skipped = true;
          break;
        }
      }
      if (skipped) continue;
      const std::size_t close = page.find('>', i + 1);
      const std::size_t nameAt = i + 1 + (i + 1 < page.size() && page[i + 1] == '/' ? 1 : 0);
      for (std::string_view breaking : {"br", "p", "div", "li", "tr", "h1", "h2", "h3", "table"}) {
        if (StartsWithNoCase(page, nameAt, breaking) &&
            (nameAt + breaking.size() >= page.size() ||
             !std::isalnum(static_cast<unsigned char>(page[nameAt + breaking.size()])))) {
          newLine();
          break;
        }
      }
      i = close == std::string_view::npos ? page.size() : close + 1;
      continue;
    }
    if (IsBlank(c)) {
      pendingBlank = !out.empty() && out.back() != '\n';
      ++i;
      continue;
    }
    if (pendingBlank) out += ' ';
    pendingBlank = false;
    if (c == '&') {
      const std::size_t used = DecodeReference(page, i, out);
      if (used > 0) {
        i += used;
        continue;
      }
    }
    if (static_cast<unsigned char>(c) >= 0x20 || c < 0) out += c;
    ++i;
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
  std::u16string text = Utf8ToUtf16(out);
  if (text.size() > maxLength) text.resize(maxLength);
  return text;
}

bool SplitHttpAddress(std::u16string_view address, std::string& host, std::uint16_t& port,
                      std::string& path) {
  const std::string text = Utf16ToUtf8(address);
  if (!StartsWithNoCase(text, 0, "http://")) return false;
  const std::size_t start = 7;
  std::size_t end = text.find_first_of("/?#", start);
  if (end == std::string::npos) end = text.size();
  std::string authority = text.substr(start, end - start);
  if (authority.find('@') != std::string::npos) return false;
  port = 80;
  const std::size_t colon = authority.rfind(':');
  if (colon != std::string::npos) {
    const std::string digits = authority.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return false;
    std::uint32_t value = 0;
    for (const char d : digits) {
      if (d < '0' || d > '9') return false;
      value = value * 10 + static_cast<std::uint32_t>(d - '0');
    }
    if (value == 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    authority.resize(colon);
  }
  if (authority.empty()) return false;
  for (const char c : authority) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
  }
  host = authority;
  path = end < text.size() ? text.substr(end) : "/";
  const std::size_t fragment = path.find('#');
  if (fragment != std::string::npos) path.resize(fragment);
  if (path.empty() || path[0] != '/') path = "/" + path;
  for (const char c : path) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace platform::webbrowser
