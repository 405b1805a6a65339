#pragma once
// The emoticons of the current language: shortcut the player types, the tag
// stored in texts ({E followed by a group digit and a two-digit number and
// "}"), the frame durations and the picker's description. Kept in shortcut
// order (UTF-16 code units); the first row of a shortcut wins.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class NDataTable;

struct CDUIEmoticon {
  static constexpr int kFrames = 5;
  std::u16string m_strTag;
  std::u16string m_strDescription;
  bool m_bFlag = false;
  std::int32_t m_Durations[kFrames] = {};
};

class CDUIEmoticonTable {
 public:
  static constexpr int kMaxPath = 256;

  // Reads ".\LANG\<language>\EMO\text_ani.ndt"; a file that cannot be opened
  // (or a path over 256 characters) leaves the table empty.
  void Load(std::u16string_view languageFolder);
  void LoadTable(NDataTable& table);

  // The record whose tag is {E<group><number, two digits>}, with its
  // shortcut copied into `shortcut` (cut to the capacity); null for a group
  // outside 0..9, a number outside 0..99 or no such tag.
  const CDUIEmoticon* GetEmoticon(int group, int number, char16_t* shortcut, int capacity) const;
  const CDUIEmoticon* FindEmoticonByTag(std::u16string_view tag) const;
  // Replaces every shortcut in the text by its tag, shortcuts in table
  // order, keeping the text within `capacity` characters with the
  // terminator; an unfinished tag cut off at the end is removed.
  void ReplaceEmoticonShortcuts(char16_t* text, int capacity) const;

  int GetCount() const { return static_cast<int>(m_Table.size()); }

 private:
  std::map<std::u16string, CDUIEmoticon> m_Table;
};
