#pragma once
// Standard base64 (the RFC 4648 alphabet) for the mailer: the login lines of
// the SMTP dialogue and the attachment parts of a mail.
#include <cstddef>
#include <cstdint>
#include <string>

class Base64Coder {
 public:
  // Flags of Encode.
  static constexpr unsigned kNoPadding = 1;     // leave out the closing '='
  static constexpr unsigned kNoLineBreaks = 2;  // one line, however long

  // Encodes `size` bytes. With line breaks, lines hold 76 characters (19
  // groups) and are separated by CR LF; no CR LF follows the last full line,
  // and a final short group stands on its own line.
  static std::string Encode(const std::uint8_t* data, std::size_t size, unsigned flags);

  // The attachment form: 76-character lines, each followed by CR LF, a short
  // last group padded with '=' on the current line, and always a closing
  // CR LF (so input that fills its last line exactly ends with an empty line).
  static std::string EncodeLines(const std::uint8_t* data, std::size_t size);

  static constexpr std::size_t kGroupsPerLine = 19;
};
