#pragma once
// Masks abusive words in chat texts: every letter of each occurrence, found
// without regard to case, becomes "#". The word list is the language's
// "Mirror.ndt" table, read once at start-up; the client option
// "FilteringType" switches filtering on and off.
#include <cstdint>
#include <functional>
#include <string_view>

class NDataTable;

class CAbuseFilter {
 public:
  static constexpr int kMaxWords = 500;
  static constexpr int kWordLength = 32;   // characters with the terminator
  static constexpr int kWorkLength = 100;  // texts are cut to 99 characters

  // `filteringOn` reports the client option "FilteringType"; without one
  // filtering is off unless forced.
  explicit CAbuseFilter(std::function<bool()> filteringOn = {});

  // Reads "LANG/<language>/Mirror.ndt"; a file that cannot be opened leaves
  // the list empty.
  void Load(std::u16string_view languageFolder);
  // Reads the words from an opened table (first column, one word a row; at
  // most 500 are kept).
  void LoadTable(NDataTable& table);

  // True when no word occurred (or filtering is off and not forced); false
  // when at least one was masked, or for a null text. The text is never
  // lengthened; with filtering applied it comes back cut to 99 characters.
  bool Check(char16_t* text, bool force) const;
  // Masks every occurrence of one word; 1 when it occurred, else 0.
  static int Mask(char16_t* text, const char16_t* word);

  int GetWordCount() const { return m_nWordCount; }
  const char16_t* GetWord(int index) const;

 private:
  void Clear();

  std::function<bool()> m_FilteringOn;
  char16_t m_Words[kMaxWords][kWordLength] = {};
  int m_nWordCount = 0;
};
