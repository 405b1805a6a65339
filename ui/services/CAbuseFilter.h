#pragma once
// Masks abusive words in chat texts: every letter of each occurrence, found
// without regard to case, becomes "#". The word list is the language's
// "Mirror.ndt" table, read once at start-up; the client option
// "FilteringType" switches filtering on and off.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

class NDataTable;

class CAbuseFilter {
 public:
  static constexpr int kMaxWords = 500;
  static constexpr int kWordLength = 32;  // characters with the terminator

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
  // when at least one was masked, or for a null text. The whole text is
  // filtered; its length never changes.
  bool Check(char16_t* text, bool force) const;
  // Masks every occurrence of one word in the whole text; 1 when it
  // occurred, else 0.
  static int Mask(char16_t* text, const char16_t* word);

  int GetWordCount() const { return m_nWordCount; }
  const char16_t* GetWord(int index) const;

 private:
  void Clear();

  std::function<bool()> m_FilteringOn;
  // Masks the lower-cased word in both the text and its lower-cased copy.
  static int MaskLowered(char16_t* text, char16_t* lowered, std::size_t length, std::u16string_view word);

  char16_t m_Words[kMaxWords][kWordLength] = {};
  // The words lower-cased, with their lengths.
  char16_t m_Lowered[kMaxWords][kWordLength] = {};
  std::uint8_t m_Lengths[kMaxWords] = {};
  int m_nWordCount = 0;
};
