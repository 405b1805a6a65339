#pragma once
// The installation state "./PatchInfo/Patch.dat" that the launcher shares
// with the client and the error-report mailer: which program to start, where
// the game is installed, the installed version, the edition and a few flags.
//
// The file is 8-bit text in the system code page, one "key=value" line per
// entry, lines ending with CR LF. Keys are compared in lower case. Every key
// the launcher knows is registered at construction with the field it fills;
// keys found only in the file are all kept and written back behind the known
// ones.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "launcher/config/KeyedTable.h"

class PatchState {
 public:
  static constexpr int kPathLength = 260;
  static constexpr int kLangCodeLength = 10;
  static constexpr int kKnownKeys = 8;
  static constexpr int kKeyLength = 64;        // 63 characters and a terminator
  static constexpr int kExtraTextBytes = 256;  // a key found only in the file
  static constexpr std::size_t kMaxLineBytes = 1023;
  static constexpr std::size_t kMaxWrittenTextBytes = 511;

  enum KeyType : std::int32_t { kText = 0, kInteger = 1 };

  struct KeyEntry {
    char key[kKeyLength];
    std::int32_t type;
    void* field;
    std::int32_t size;  // bytes
  };

  PatchState();
  PatchState(const PatchState&) = delete;
  PatchState& operator=(const PatchState&) = delete;

  // Appends a key entry and enters its key (cut to 63 characters) into the
  // key table, which grows as needed. -1 for an empty key or a field too
  // small; the entry is then not counted.
  int AddKey(std::string_view key, KeyType type, void* field, std::int32_t size);

  // Reads the file. Remembers the path as the default target of Save; a
  // missing file empties that path and fails.
  bool Load(std::u16string_view path);
  // Reads the state from the bytes of a file.
  void Parse(const std::uint8_t* data, std::size_t size);
  // Writes every key in registration order, to `path` or (when empty) to the
  // path of the last Load. False when the file cannot be written; the old
  // file then stays as it was.
  bool Save(std::u16string_view path = {}) const;
  // The file's contents as Save writes them.
  std::string Serialize() const;

  int KeyCount() const { return keyCount_; }
  const KeyEntry& Key(int index) const { return keys_[index]; }
  // The entry of a key (lower case), or null.
  const KeyEntry* FindKey(std::string_view key) const;

  // Fields (UTF-16 text buffers are terminated).
  char16_t path[kPathLength];
  char16_t filename[kPathLength];
  char16_t downloadFolder[kPathLength];
  char16_t langcode[kLangCodeLength];
  std::int32_t version = -1;
  std::int32_t liteVersion = -1;
  std::int32_t autoStart = 0;
  std::int32_t agreement = 0;
  std::int32_t liteCheck = 0;
  char16_t filePath[kPathLength];

 private:
  void StoreValue(const KeyEntry& entry, std::string_view value);

  std::vector<KeyEntry> keys_;
  int keyCount_ = 0;
  std::vector<std::unique_ptr<char16_t[]>> extraTexts_;
  KeyedTable table_;
};
