#include "launcher/config/GameOptions.h"

#include <cstring>
#include <vector>

#include "launcher/config/ConfigFile.h"
#include "launcher/config/FixedText.h"
#include "launcher/config/TextLineReader.h"
#include "platform/FileSystem.h"
#include "support/NDataCell.h"

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The C library's "%d": white space, an optional sign and at least one
// digit; the value is clamped to the 32-bit range. False (and `p` unchanged)
// when no number starts here.
bool ScanInt(std::string_view line, std::size_t& p, std::int32_t& out) {
  std::size_t q = p;
  while (q < line.size() && IsSpace(line[q])) ++q;
  std::size_t digits = q;
  if (digits < line.size() && (line[digits] == '+' || line[digits] == '-')) ++digits;
  std::size_t end = digits;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  if (end == digits) return false;
  out = ndatacell::ParseInt32(line.data() + q, line.data() + end);
  p = end;
  return true;
}

}  // namespace

GameOptions::GameOptions() : table_(kMaxOptions, kKeyLength) {
  std::memset(options_, 0, sizeof(options_));
  path_[0] = 0;
}

void GameOptions::SetDefaults() {
  AddOption("effectsound:", 1, kNoValue, kNoValue);
  AddOption("backgroundsound:", 1, kNoValue, kNoValue);
  AddOption("fullscreenmode:", 1, kNoValue, kNoValue);
  AddOption("resolution:", 1024, 768, 16);
  AddOption("language:", 0, kNoValue, kNoValue);
  AddOption("graphiclevel:", 2, kNoValue, kNoValue);
  AddOption("checkgraphic:", 1, kNoValue, kNoValue);
}

void GameOptions::NormalizeKey(std::string_view key, char (&out)[kKeyLength]) {
  FixedText::Copy(out, key);
  for (char* p = out; *p; ++p) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p + 32);
  }
}

int GameOptions::AddOption(std::string_view key, std::int32_t first, std::int32_t second,
                           std::int32_t third) {
  if (count_ >= kMaxOptions) return -1;
  Option& option = options_[count_];
  NormalizeKey(key, option.key);
  option.values[0] = first;
  option.values[1] = second;
  option.values[2] = third;
  if (!table_.Insert(option.key, count_)) {
    std::memset(&option, 0, sizeof(option));
    return -1;
  }
  return count_++;
}

bool GameOptions::GetOption(std::string_view key, std::int32_t* first, std::int32_t* second) const {
  char normal[kKeyLength];
  NormalizeKey(key, normal);
  const int index = table_.Find(normal);
  if (index < 0 || index >= count_) return false;
  if (first) *first = options_[index].values[0];
  if (second) *second = options_[index].values[1];
  return true;
}

bool GameOptions::SetOption(std::string_view key, std::int32_t first, std::int32_t second) {
  char normal[kKeyLength];
  NormalizeKey(key, normal);
  const int index = table_.Find(normal);
  if (index < 0 || index >= count_) return AddOption(normal, first, second, kNoValue) >= 0;
  options_[index].values[0] = first;
  if (second != kNoValue) options_[index].values[1] = second;
  return true;
}

void GameOptions::Reset() {
  count_ = 0;
  table_.Clear();
  std::memset(options_, 0, sizeof(options_));
}

bool GameOptions::Load(std::u16string_view path) {
  // Loading starts over from the defaults, so keys missing from the file keep
  // their default values and a second load does not add the defaults again.
  Reset();
  SetDefaults();
  FixedText::Copy(path_, path);
  if (!ConfigFile::Exists(FixedText::View(path_))) {
    Save(FixedText::View(path_));
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!ConfigFile::Read(FixedText::View(path_), bytes)) return false;
  Parse(bytes.data(), bytes.size());
  return true;
}

void GameOptions::Parse(const std::uint8_t* data, std::size_t size) {
  // The value slots carry over from line to line: a number a line does not
  // give keeps the value of the line before.
  std::int32_t slots[3] = {kNoValue, kNoValue, kNoValue};
  TextLineReader lines(data, size, kMaxLineBytes);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.empty() || line.front() == ' ') continue;
    std::size_t p = 0;
    while (p < line.size() && IsSpace(line[p])) ++p;
    const std::size_t keyStart = p;
    while (p < line.size() && !IsSpace(line[p]) && p - keyStart < kMaxKeyWordBytes) ++p;
    if (p == keyStart) continue;  // nothing but white space
    const std::string_view word = line.substr(keyStart, p - keyStart);
    for (std::int32_t& slot : slots) {
      if (!ScanInt(line, p, slot)) break;
    }
    char key[kKeyLength];
    NormalizeKey(word, key);
    const int index = table_.Find(key);
    if (index >= 0 && index < count_) {
      std::memcpy(options_[index].values, slots, sizeof(slots));
    } else {
      AddOption(key, slots[0], slots[1], slots[2]);
    }
  }
}

std::string GameOptions::Serialize() const {
  std::string out;
  for (int i = 0; i < count_; ++i) {
    const Option& option = options_[i];
    out += option.key;
    out += ' ';
    if (option.values[0] >= 0) out += std::to_string(option.values[0]) + ' ';
    if (option.values[1] > 0) out += std::to_string(option.values[1]) + ' ';
    if (option.values[2] > 0) out += std::to_string(option.values[2]);
    out += "\r\n";
  }
  return out;
}

bool GameOptions::Save(std::u16string_view path) const {
  if (path.empty()) path = FixedText::View(path_);
  if (path.empty()) return false;
  const std::u16string folder = ConfigFile::Folder(path);
  if (!folder.empty()) {
    const std::string native = ConfigFile::NativePath(folder);
    if (!platform::DirectoryExists(native)) platform::MakeDirectory(native);
  }
  return ConfigFile::Replace(path, Serialize());
}
