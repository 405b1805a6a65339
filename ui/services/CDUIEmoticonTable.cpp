#include "ui/services/CDUIEmoticonTable.h"

#include <algorithm>

#include "support/NDataColumn.h"
#include "support/NDataTable.h"

namespace {

std::u16string CellText(const char16_t* cell, int capacity) {
  int n = 0;
  while (n < capacity && cell[n] != 0) ++n;
  return std::u16string(cell, n);
}

}  // namespace

void CDUIEmoticonTable::Load(std::u16string_view languageFolder) {
  m_Table.clear();
  std::u16string path = u".\\LANG\\";
  path += languageFolder;
  path += u"\\EMO\\text_ani.ndt";
  if (path.size() > kMaxPath) return;
  NDataTable table;
  if (!table.Open(path)) return;
  LoadTable(table);
}

void CDUIEmoticonTable::LoadTable(NDataTable& table) {
  m_Table.clear();
  char16_t shortcut[8] = {};
  char16_t tag[32] = {};
  std::int32_t flag = 0;
  std::int32_t durations[CDUIEmoticon::kFrames] = {};
  char16_t description[256] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kWString, shortcut, static_cast<std::int32_t>(sizeof(shortcut))},
      {NDataColumn::kWString, tag, static_cast<std::int32_t>(sizeof(tag))},
      {NDataColumn::kInt32, &flag, 4},
      {NDataColumn::kInt32, &durations[0], 4},
      {NDataColumn::kInt32, &durations[1], 4},
      {NDataColumn::kInt32, &durations[2], 4},
      {NDataColumn::kInt32, &durations[3], 4},
      {NDataColumn::kInt32, &durations[4], 4},
      {NDataColumn::kWString, description, static_cast<std::int32_t>(sizeof(description))},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  // One header line follows the data marker.
  table.SkipToData(1);
  while (table.ReadRow()) {
    std::u16string key = CellText(shortcut, 8);
    if (m_Table.count(key) != 0) continue;
    CDUIEmoticon record;
    record.m_strTag = CellText(tag, 32);
    record.m_strDescription = CellText(description, 256);
    record.m_bFlag = flag > 0;
    for (int i = 0; i < CDUIEmoticon::kFrames; ++i) record.m_Durations[i] = durations[i];
    m_Table.emplace(std::move(key), std::move(record));
  }
}

const CDUIEmoticon* CDUIEmoticonTable::GetEmoticon(int group, int number, char16_t* shortcut,
                                                   int capacity) const {
  if (group < 0 || group >= 10 || number < 0 || number >= 100) return nullptr;
  std::u16string tag = u"{E";
  tag += static_cast<char16_t>(u'0' + group);
  tag += static_cast<char16_t>(u'0' + number / 10);
  tag += static_cast<char16_t>(u'0' + number % 10);
  tag += u'}';
  for (const auto& [key, record] : m_Table) {
    if (record.m_strTag != tag) continue;
    if (shortcut != nullptr && capacity > 0) {
      int i = 0;
      for (; i < capacity - 1 && i < static_cast<int>(key.size()); ++i) shortcut[i] = key[i];
      shortcut[i] = 0;
    }
    return &record;
  }
  return nullptr;
}

const CDUIEmoticon* CDUIEmoticonTable::FindEmoticonByTag(std::u16string_view tag) const {
  for (const auto& [key, record] : m_Table)
    if (record.m_strTag == tag) return &record;
  return nullptr;
}

void CDUIEmoticonTable::ReplaceEmoticonShortcuts(char16_t* text, int capacity) const {
  if (text == nullptr || capacity <= 0) return;
  int length = 0;
  while (length < capacity && text[length] != 0) ++length;
  if (length == capacity) {
    // An unterminated buffer is taken as its first capacity - 1 characters.
    --length;
    text[length] = 0;
  }
  for (const auto& [shortcut, record] : m_Table) {
    if (shortcut.empty()) continue;
    std::u16string_view current(text, length);
    if (current.find(shortcut) == std::u16string_view::npos) continue;
    std::u16string replaced;
    std::size_t from = 0;
    for (std::size_t at = current.find(shortcut); at != std::u16string_view::npos;
         at = current.find(shortcut, from)) {
      replaced.append(current.substr(from, at - from));
      replaced += record.m_strTag;
      from = at + shortcut.size();
    }
    replaced.append(current.substr(from));
    length = static_cast<int>(std::min<std::size_t>(replaced.size(), static_cast<std::size_t>(capacity - 1)));
    replaced.copy(text, static_cast<std::size_t>(length));
    text[length] = 0;
  }
  // A tag cut off by the capacity leaves an opening "{" near the end.
  for (int i = length - 1; i >= 0 && i >= length - 5; --i) {
    if (text[i] == u'{') {
      text[i] = 0;
      break;
    }
  }
}
