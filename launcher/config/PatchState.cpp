#include "launcher/config/PatchState.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/config/ConfigFile.h"
#include "launcher/config/FixedText.h"
#include "launcher/config/TextLineReader.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/NDataCell.h"

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

PatchState::PatchState() : table_(kKnownKeys + 2, kKeyLength) {
  keys_.reserve(kKnownKeys + 2);
  // The launcher's own folder: the start-up makes it the current folder.
  FixedText::Copy(path, std::u16string_view(platform::Utf8ToUtf16(platform::CurrentDirectory())));
  FixedText::Copy(filename, u"Verimonde.exe");
  FixedText::Copy(downloadFolder, u"Downloaded Patches");
  langcode[0] = 0;
  filePath[0] = 0;
  AddKey("filename", kText, filename, sizeof(filename));
  AddKey("path", kText, path, sizeof(path));
  AddKey("version", kInteger, &version, sizeof(version));
  AddKey("langcode", kText, langcode, sizeof(langcode));
  AddKey("liteversion", kInteger, &liteVersion, sizeof(liteVersion));
  AddKey("aggrement", kInteger, &agreement, sizeof(agreement));
  AddKey("litecheck", kInteger, &liteCheck, sizeof(liteCheck));
  AddKey("autostart", kInteger, &autoStart, sizeof(autoStart));
}

int PatchState::AddKey(std::string_view key, KeyType type, void* field, std::int32_t size) {
  if (field == nullptr) return -1;
  if (type == kText ? size < 2 : size != static_cast<std::int32_t>(sizeof(std::int32_t))) return -1;
  KeyEntry entry{};
  FixedText::Copy(entry.key, key);
  if (entry.key[0] == 0) return -1;
  entry.type = type;
  entry.field = field;
  entry.size = size;
  if (table_.Size() >= table_.Capacity()) {
    // A full table makes room: a table twice as large takes every key again.
    KeyedTable larger(table_.Capacity() * 2, kKeyLength);
    for (int i = 0; i < keyCount_; ++i) larger.Insert(keys_[static_cast<std::size_t>(i)].key, i);
    table_ = std::move(larger);
  }
  if (!table_.Insert(entry.key, keyCount_)) return -1;
  keys_.push_back(entry);
  return keyCount_++;
}

const PatchState::KeyEntry* PatchState::FindKey(std::string_view key) const {
  const int index = table_.Find(key);
  return index >= 0 && index < keyCount_ ? &keys_[static_cast<std::size_t>(index)] : nullptr;
}

bool PatchState::Load(std::u16string_view file) {
  FixedText::Copy(filePath, file);
  if (!ConfigFile::Exists(FixedText::View(filePath))) {
    filePath[0] = 0;
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!ConfigFile::Read(FixedText::View(filePath), bytes)) return false;
  Parse(bytes.data(), bytes.size());
  return true;
}

void PatchState::Parse(const std::uint8_t* data, std::size_t size) {
  TextLineReader lines(data, size, kMaxLineBytes);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.empty()) continue;
    const char first = line.front();
    if (first == '/' || first == ' ' || first == '\t' || first == '\r') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    char key[kKeyLength];
    FixedText::Copy(key, line.substr(0, equals));
    for (char* p = key; *p; ++p) *p = LowerAscii(*p);
    const std::string_view value = line.substr(equals + 1);

    const KeyEntry* entry = FindKey(key);
    if (entry == nullptr) {
      // A key the launcher does not know: kept in a buffer of its own, so
      // that Save writes it back.
      auto buffer = std::make_unique<char16_t[]>(kExtraTextBytes / 2);
      const int index = AddKey(key, kText, buffer.get(), kExtraTextBytes);
      if (index < 0) continue;  // an empty key
      extraTexts_.push_back(std::move(buffer));
      entry = &keys_[static_cast<std::size_t>(index)];
    }
    StoreValue(*entry, value);
  }
}

void PatchState::StoreValue(const KeyEntry& entry, std::string_view value) {
  if (entry.type == kInteger) {
    const std::int32_t number = ndatacell::ParseInt32(value.data(), value.data() + value.size());
    std::memcpy(entry.field, &number, sizeof(number));
    return;
  }
  const std::u16string text = platform::AnsiToUtf16(value);
  FixedText::Copy(static_cast<char16_t*>(entry.field), static_cast<std::size_t>(entry.size) / 2,
                  std::u16string_view(text));
}

std::string PatchState::Serialize() const {
  std::string out;
  for (int i = 0; i < keyCount_; ++i) {
    const KeyEntry& entry = keys_[static_cast<std::size_t>(i)];
    out += entry.key;
    out += '=';
    if (entry.type == kInteger) {
      std::int32_t number;
      std::memcpy(&number, entry.field, sizeof(number));
      out += std::to_string(number);
    } else {
      const auto* text = static_cast<const char16_t*>(entry.field);
      std::string bytes =
          platform::Utf16ToAnsi(FixedText::View(text, static_cast<std::size_t>(entry.size) / 2));
      if (bytes.size() > kMaxWrittenTextBytes) bytes.resize(kMaxWrittenTextBytes);
      out += bytes;
    }
    out += "\r\n";
  }
  return out;
}

bool PatchState::Save(std::u16string_view file) const {
  if (file.empty()) file = FixedText::View(filePath);
  return ConfigFile::Replace(file, Serialize());
}
