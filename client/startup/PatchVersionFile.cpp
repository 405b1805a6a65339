#include "client/startup/PatchVersionFile.h"

#include <charconv>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithKey(std::string_view line, std::string_view key) {
  return line.size() >= 2 && Lower(line[0]) == key[0] && Lower(line[1]) == key[1];
}

}  // namespace

bool PatchVersionFile::Read(std::string_view path, std::string_view currentDirectory) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return false;
  ReadText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), currentDirectory);
  return true;
}

void PatchVersionFile::ReadText(std::string_view text, std::string_view currentDirectory) {
  std::size_t pos = 0;
  bool reading = true;
  otherLines_.clear();
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view whole = text.substr(pos, end - pos);
    pos = end + 1;
    std::string_view line = whole;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool ours =
        StartsWithKey(line, "filename") || StartsWithKey(line, "path") || StartsWithKey(line, "version");
    if (!ours && !line.empty()) otherLines_ += std::string(line) + "\r\n";
    if (!reading) continue;
    const char first = whole.empty() ? '\n' : whole[0];
    if (first == '/' || first == ' ' || first == '\t' || first == '\r' || first == '\n') continue;
    if (!TakeLine(line)) reading = false;
  }
  path_ = std::string(currentDirectory) + "\\";
}

bool PatchVersionFile::TakeLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
  if (StartsWithKey(line, "filename")) {
    fileName_ = std::string(value);
    return true;
  }
  if (StartsWithKey(line, "path")) {
    path_ = std::string(value);
    return true;
  }
  if (StartsWithKey(line, "version")) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end == value.data() || number == 0) return false;
    version_ = number;
    versionText_ = std::string(value.substr(0, static_cast<std::size_t>(end - value.data())));
    return true;
  }
  return false;
}

void PatchVersionFile::SetVersion(std::int32_t version) {
  version_ = version;
  versionText_ = std::to_string(version);
}

bool PatchVersionFile::Write(std::string_view path) const {
  // The file is the launcher's: its paths are in the system code page.
  const std::string pathText = platform::Utf16ToAnsi(platform::Utf8ToUtf16(path_));
  std::string text;
  text += "filename=" + fileName_ + "\r\n";
  text += "path=" + pathText + "\r\n";
  text += "version=" + versionText_ + "\r\n";
  text += otherLines_;
  return platform::WriteWholeFile(path, text.data(), text.size());
}
