#pragma once
// An "http://host[:port]/path" address split for a request. Only plain HTTP
// is understood.
#include <cstdint>
#include <string>
#include <string_view>

struct NHttpUrl {
  std::string host;
  std::uint16_t port = 80;
  std::string path;  // request target, beginning with "/", escaped for the request line

  // False for another scheme, an empty host or a bad port. Backslashes
  // become "/"; blanks, control and non-ASCII bytes (UTF-8) and the few
  // characters a request line cannot carry are percent-escaped.
  bool Parse(std::u16string_view address);
  // The Host header's value.
  std::string HostHeader() const;
};
