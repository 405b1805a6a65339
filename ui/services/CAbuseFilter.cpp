#include "ui/services/CAbuseFilter.h"

#include <string>

#include "support/NDataColumn.h"
#include "support/NDataTable.h"
#include "ui/services/WideLower.h"

namespace {

// Copies at most capacity - 1 characters and terminates.
int CopyCut(char16_t* dst, int capacity, const char16_t* src) {
  int i = 0;
  for (; i < capacity - 1 && src[i] != 0; ++i) dst[i] = src[i];
  dst[i] = 0;
  return i;
}

}  // namespace

CAbuseFilter::CAbuseFilter(std::function<bool()> filteringOn) : m_FilteringOn(std::move(filteringOn)) {}

void CAbuseFilter::Clear() {
  for (auto& word : m_Words) word[0] = 0;
  m_nWordCount = 0;
}

const char16_t* CAbuseFilter::GetWord(int index) const {
  return index >= 0 && index < kMaxWords ? m_Words[index] : nullptr;
}

void CAbuseFilter::Load(std::u16string_view languageFolder) {
  Clear();
  std::u16string path = u"LANG/";
  path += languageFolder;
  path += u"/Mirror.ndt";
  NDataTable table;
  if (!table.Open(path)) return;
  LoadTable(table);
}

void CAbuseFilter::LoadTable(NDataTable& table) {
  Clear();
  char16_t cell[kWordLength] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kWString, cell, static_cast<std::int32_t>(sizeof(cell))},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(0);
  // Rows past the 500th have no place and are left unread.
  while (m_nWordCount < kMaxWords && table.ReadRow()) {
    cell[kWordLength - 1] = 0;
    CopyCut(m_Words[m_nWordCount], kWordLength, cell);
    ++m_nWordCount;
  }
}

int CAbuseFilter::Mask(char16_t* text, const char16_t* word) {
  if (text == nullptr || word == nullptr) return 0;
  char16_t work[kWorkLength];
  char16_t lowered[kWorkLength];
  char16_t lowWord[kWorkLength];
  const int length = CopyCut(work, kWorkLength, text);
  const int wordLength = CopyCut(lowWord, kWorkLength, word);
  for (int i = 0; i < wordLength; ++i) lowWord[i] = DUIWideLower(lowWord[i]);
  for (int i = 0; i <= length; ++i) lowered[i] = DUIWideLower(work[i]);

  int result = 0;
  if (wordLength > 0) {
    int p = 0;
    while (p < length) {
      if (p + wordLength <= length &&
          std::u16string_view(lowered + p, wordLength) == std::u16string_view(lowWord, wordLength)) {
        result = 1;
        for (int i = 0; i < wordLength; ++i) work[p + i] = u'#';
        p += wordLength;
      } else {
        ++p;
      }
    }
  }
  CopyCut(text, kWorkLength, work);
  return result;
}

bool CAbuseFilter::Check(char16_t* text, bool force) const {
  if (!force && !(m_FilteringOn && m_FilteringOn())) return true;
  if (text == nullptr) return false;
  bool clean = true;
  for (int i = 0; i < kMaxWords; ++i) {
    if (m_Words[i][0] == 0) continue;
    if (Mask(text, m_Words[i]) != 0) clean = false;
  }
  return clean;
}
