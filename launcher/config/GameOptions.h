#pragma once
// An option file: one option per line, a key ending in a colon and up to
// three whole numbers separated by blanks ("resolution: 1024 768 16").
// `GameOptions` is the client's option file "./Config/SoundConfig.dat",
// which the client reads and writes as well; `LauncherOptions` derives from
// it with the launcher's own defaults.
//
// Options keep the order in which they were added, which is the order of the
// file written. Keys are kept in lower case; -1 stands for "no value".
#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/config/KeyedTable.h"

class GameOptions {
 public:
  static constexpr int kMaxOptions = 200;
  static constexpr int kKeyLength = 128;  // 127 characters and a terminator
  static constexpr int kPathLength = 260;
  static constexpr std::size_t kMaxLineBytes = 255;
  static constexpr std::size_t kMaxKeyWordBytes = 139;
  static constexpr std::int32_t kNoValue = -1;

  struct Option {
    char key[kKeyLength];
    std::int32_t values[3];
  };

  GameOptions();
  virtual ~GameOptions() = default;
  GameOptions(const GameOptions&) = delete;
  GameOptions& operator=(const GameOptions&) = delete;

  // Adds the default options of the set.
  virtual void SetDefaults();

  // Appends an option (key cut to 127 characters and lower-cased); an
  // existing key then finds the new option. -1 when 200 options exist or the
  // key cannot be entered.
  int AddOption(std::string_view key, std::int32_t first, std::int32_t second, std::int32_t third);
  // The first value (and the second, when `second` is given) of an option;
  // false, and nothing stored, when the key is missing.
  bool GetOption(std::string_view key, std::int32_t* first, std::int32_t* second = nullptr) const;
  // Sets the first value and, unless it is -1, the second; a missing key is
  // added with the two values and -1 as the third.
  bool SetOption(std::string_view key, std::int32_t first, std::int32_t second = kNoValue);

  // Starts from the set's defaults, then reads the file over them. A missing
  // file is created with the defaults and the answer is false; false also
  // when the file cannot be read. The path becomes the default target of
  // Save.
  bool Load(std::u16string_view path);
  // Reads options from the bytes of a file over the current ones.
  void Parse(const std::uint8_t* data, std::size_t size);
  // Writes every option in order to `path` or (when empty) the path of the
  // last Load, making its folder (one level) when missing. False when the
  // file cannot be written; the old file then stays as it was.
  bool Save(std::u16string_view path = {}) const;
  std::string Serialize() const;

  // Removes every option.
  void Reset();

  int OptionCount() const { return count_; }
  const Option& OptionAt(int index) const { return options_[index]; }
  const char16_t* Path() const { return path_; }

 private:
  static void NormalizeKey(std::string_view key, char (&out)[kKeyLength]);

  std::int32_t count_ = 0;
  KeyedTable table_;
  Option options_[kMaxOptions];
  char16_t path_[kPathLength];
};
