#include "mailer/MailerSettings.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/FileSystem.h"

namespace {

// Settings files are small; anything larger is not one.
constexpr std::size_t kMaxFileSize = 64 * 1024;

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool HasControlCharacters(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

bool IsSixDigits(std::string_view text) {
  if (text.size() != 6) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool ParsePort(std::string_view text, std::uint16_t& port) {
  if (text.empty()) return false;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) {
    return false;
  }
  port = static_cast<std::uint16_t>(value);
  return true;
}

bool IsPort(std::string_view text) {
  std::uint16_t port = 0;
  return ParsePort(text, port);
}

void AddToList(std::string& list, std::string_view item) {
  if (!list.empty()) list += ", ";
  list += item;
}

}  // namespace

bool MailerSettings::Load(std::string_view path, std::string& problem) {
  problem.clear();
  const std::string where(path);
  if (platform::FileSize(path) > static_cast<std::int64_t>(kMaxFileSize)) {
    problem = "The mailer settings file " + where + " is too large to be a settings file.";
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) {
    problem = "The mailer settings file " + where + " is missing or cannot be read.";
    return false;
  }
  std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);

  struct Entry {
    std::string_view key;
    std::string* value;
    bool mayBeEmpty;
    bool (*check)(std::string_view) = nullptr;
    bool found = false;
  };
  std::string portText;
  Entry entries[] = {
      {"start_code", &startCode, false, IsSixDigits},  {"smtp_server", &server, false},
      {"smtp_port", &portText, false, IsPort},         {"sender_name", &senderName, true},
      {"sender_address", &senderAddress, false},       {"recipient_name", &recipientName, true},
      {"recipient_address", &recipientAddress, false}, {"login_user", &loginUser, false},
      {"login_password", &loginPassword, false},
  };

  std::string malformed;
  int lineNumber = 0;
  while (!content.empty()) {
    ++lineNumber;
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      AddToList(malformed, "line " + std::to_string(lineNumber));
      continue;
    }
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    for (Entry& entry : entries) {
      if (entry.key != key) continue;
      entry.value->assign(value);
      entry.found = true;
    }
  }

  std::string missing;
  std::string bad;
  for (const Entry& entry : entries) {
    if (!entry.found || (!entry.mayBeEmpty && entry.value->empty())) {
      AddToList(missing, entry.key);
    } else if (HasControlCharacters(*entry.value) || (entry.check != nullptr && !entry.check(*entry.value))) {
      AddToList(bad, entry.key);
    }
  }
  if (missing.empty() && bad.empty()) ParsePort(portText, port);

  if (!malformed.empty()) AddToList(problem, "not key=value: " + malformed);
  if (!missing.empty()) AddToList(problem, "missing or empty: " + missing);
  if (!bad.empty()) AddToList(problem, "invalid: " + bad);
  if (problem.empty()) return true;
  problem = "The mailer settings file " + where + " is incomplete or invalid (" + problem + ").";
  return false;
}
