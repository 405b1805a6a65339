#pragma once
// The launcher's texts: the language's text file
// "LANG/<code>/TextMgr/TextMgr_Patch_<code>.ntx", looked up by key. A key the
// file does not hold answers "NoText:" and the key; that text is made once
// and kept, so every lookup of one missing key gives the same pointer.
// Lookups may come from any thread once the file is loaded.
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class NTextManagerA;

class LauncherTexts {
 public:
  static constexpr int kBucketCount = 10000;
  static constexpr int kEntryCount = 30000;

  LauncherTexts();
  ~LauncherTexts();
  LauncherTexts(const LauncherTexts&) = delete;
  LauncherTexts& operator=(const LauncherTexts&) = delete;

  // The file of a language code ("LANG/ENG/TextMgr/TextMgr_Patch_ENG.ntx"),
  // cut to 259 characters.
  static std::u16string PathOf(std::u16string_view languageCode);
  // Empties the table and reads the file; false when it cannot be read.
  bool Load(std::u16string_view path);
  bool LoadMemory(const void* data, std::size_t size);

  // Never null; valid as long as this object.
  const char16_t* Get(std::u16string_view key);
  const char16_t* Get(std::int32_t number);

 private:
  std::unique_ptr<NTextManagerA> table_;
  std::mutex missingLock_;
  std::list<std::pair<std::u16string, std::u16string>> missing_;
};
