// Windows command-line splitting and quoting, shared by every backend so the
// POSIX build hands arguments to programs exactly as a Windows one would.
#include "platform/Process.h"

namespace platform {
namespace {

template <typename Char>
bool IsBlank(Char c) {
  return c == Char(' ') || c == Char('\t');
}

template <typename Char>
std::vector<std::basic_string<Char>> Split(std::basic_string_view<Char> line) {
  using String = std::basic_string<Char>;
  std::vector<String> arguments;
  if (line.empty()) return arguments;
  const std::size_t n = line.size();
  std::size_t i = 0;

  // The program name: quotes group, nothing else is special.
  String program;
  bool inQuotes = false;
  for (; i < n && (inQuotes || !IsBlank(line[i])); ++i) {
    if (line[i] == Char('"')) {
      inQuotes = !inQuotes;
    } else {
      program.push_back(line[i]);
    }
  }
  arguments.push_back(std::move(program));

  inQuotes = false;
  for (;;) {
    while (i < n && IsBlank(line[i])) ++i;
    if (i >= n) break;
    String argument;
    for (;;) {
      std::size_t backslashes = 0;
      while (i < n && line[i] == Char('\\')) {
        ++i;
        ++backslashes;
      }
      bool copy = true;
      if (i < n && line[i] == Char('"')) {
        if (backslashes % 2 == 0) {
          if (inQuotes && i + 1 < n && line[i + 1] == Char('"')) {
            ++i;  // a doubled quote inside quotes is one literal quote
          } else {
            copy = false;
            inQuotes = !inQuotes;
          }
        }
        backslashes /= 2;
      }
      argument.append(backslashes, Char('\\'));
      if (i >= n || (!inQuotes && IsBlank(line[i]))) break;
      if (copy) argument.push_back(line[i]);
      ++i;
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

template <typename Char>
std::basic_string<Char> Join(const std::vector<std::basic_string<Char>>& arguments) {
  std::basic_string<Char> line;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const auto& argument = arguments[index];
    if (index > 0) line.push_back(Char(' '));
    bool needsQuotes = argument.empty();
    for (Char c : argument) {
      if (IsBlank(c) || c == Char('\n') || c == Char('\v') || c == Char('"')) needsQuotes = true;
    }
    if (index == 0) {
      // A program name cannot hold a quote; it is quoted whole when needed.
      if (needsQuotes) line.push_back(Char('"'));
      for (Char c : argument) {
        if (c != Char('"')) line.push_back(c);
      }
      if (needsQuotes) line.push_back(Char('"'));
      continue;
    }
    if (!needsQuotes) {
      line += argument;
      continue;
    }
    line.push_back(Char('"'));
    for (std::size_t i = 0; i < argument.size(); ++i) {
      std::size_t backslashes = 0;
      while (i < argument.size() && argument[i] == Char('\\')) {
        ++i;
        ++backslashes;
      }
      if (i == argument.size()) {
        line.append(backslashes * 2, Char('\\'));  // before the closing quote
        break;
      }
      if (argument[i] == Char('"')) {
        line.append(backslashes * 2 + 1, Char('\\'));
      } else {
        line.append(backslashes, Char('\\'));
      }
      line.push_back(argument[i]);
    }
    line.push_back(Char('"'));
  }
  return line;
}

}  // namespace

std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine) { return Split(commandLine); }

std::vector<std::string> SplitCommandLine(std::string_view commandLine) { return Split(commandLine); }

std::u16string JoinCommandLine(const std::vector<std::u16string>& arguments) { return Join(arguments); }

std::string JoinCommandLine(const std::vector<std::string>& arguments) { return Join(arguments); }

}  // namespace platform
