#include "launcher/patch/NHttpUrl.h"

#include "platform/Text.h"

namespace {

bool NeedsEscape(unsigned char c) {
  if (c <= 0x20 || c >= 0x7F) return true;
  switch (c) {
    case '"':
    case '<':
    case '>':
    case '#':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool NHttpUrl::Parse(std::u16string_view address) {
  const std::string text = platform::Utf16ToUtf8(address);
  static constexpr std::string_view kScheme = "http://";
  if (text.size() < kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != kScheme[i]) return false;
  }
  std::size_t at = kScheme.size();
  std::size_t end = at;
  while (end < text.size() && text[end] != '/' && text[end] != '\\' && text[end] != '?') ++end;
  std::string authority = text.substr(at, end - at);
  if (authority.find('@') != std::string::npos) return false;
  port = 80;
  const std::size_t colon = authority.rfind(':');
  if (colon != std::string::npos) {
    const std::string digits = authority.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return false;
    std::uint32_t value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value == 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    authority.resize(colon);
  }
  if (authority.empty()) return false;
  for (unsigned char c : authority) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  host = authority;
  path.clear();
  if (end == text.size() || text[end] == '?') path.push_back('/');
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = end; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      path.push_back('/');
    } else if (NeedsEscape(c)) {
      path.push_back('%');
      path.push_back(kHex[c >> 4]);
      path.push_back(kHex[c & 15]);
    } else {
      path.push_back(static_cast<char>(c));
    }
  }
  return true;
}

std::string NHttpUrl::HostHeader() const {
  if (port == 80) return host;
  return host + ":" + std::to_string(port);
}
