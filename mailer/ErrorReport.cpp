#include "mailer/ErrorReport.h"

#include <charconv>
#include <cstdio>

#include "mailer/TextFileReader.h"

namespace {

// Reads one decimal integer after optional blanks and a sign, the way "%d"
// does; false (and `value` untouched) when none is there or it does not fit.
bool ReadInt(std::string_view& text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                             text[i] == '\v' || text[i] == '\f')) {
    ++i;
  }
  if (i < text.size() && text[i] == '+') ++i;
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), parsed);
  if (error != std::errc()) return false;
  value = parsed;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

ErrorReport::ErrorReport(std::string_view firstLine) { Append(firstLine); }

void ErrorReport::Append(std::string_view piece) {
  const std::size_t room = kMaxLength - text_.size();
  text_.append(piece.substr(0, room));
}

bool ErrorReport::AddVersionFile(std::string_view path) {
  TextFileReader reader;
  if (!reader.Open(path)) return false;
  std::string line;
  for (int number = 1; reader.ReadLine(line); ++number) {
    if (number <= 2) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    Append("version : ");
    Append(std::string_view(line).substr(equals + 1));
  }
  return true;
}

bool ErrorReport::AddPositionFile(std::string_view path) {
  TextFileReader reader;
  if (!reader.Open(path)) return false;
  std::string line;
  for (int number = 1; reader.ReadLine(line); ++number) {
    std::string_view rest = line;
    if (number == 1) {
      int person = 0;
      ReadInt(rest, person);
      // The number joins the last line: it takes the place of that line's
      // line feed. A last line without one keeps all of its text.
      if (!text_.empty() && text_.back() == '\n') text_.pop_back();
      Append(", " + std::to_string(person) + "\r\n");
    } else if (number == 2) {
      int values[5] = {0, 0, 0, 0, 0};
      for (int& value : values) {
        if (!ReadInt(rest, value)) break;
      }
      char formatted[160];
      std::snprintf(formatted, sizeof(formatted),
                    "FrMINDEX : %d, ToMIndex : %d, MX : %d, MY : %d, BAINDEX : %d\r\n", values[0], values[1],
                    values[2], values[3], values[4]);
      Append(formatted);
    } else {
      Append(line);
      Append("\r\n");
    }
  }
  return true;
}
