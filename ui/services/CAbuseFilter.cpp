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
  for (auto& word : m_Lowered) word[0] = 0;
  for (auto& length : m_Lengths) length = 0;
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
    const int length = CopyCut(m_Words[m_nWordCount], kWordLength, cell);
    for (int i = 0; i <= length; ++i) m_Lowered[m_nWordCount][i] = DUIWideLower(m_Words[m_nWordCount][i]);
    m_Lengths[m_nWordCount] = static_cast<std::uint8_t>(length);
    ++m_nWordCount;
  }
}

int CAbuseFilter::MaskLowered(char16_t* text, char16_t* lowered, std::size_t length,
                              std::u16string_view word) {
  if (word.empty() || word.size() > length) return 0;
  const std::u16string_view haystack(lowered, length);
  int result = 0;
  for (std::size_t p = haystack.find(word); p != std::u16string_view::npos; p = haystack.find(word, p)) {
    result = 1;
    for (std::size_t i = 0; i < word.size(); ++i) text[p + i] = lowered[p + i] = u'#';
    p += word.size();
  }
  return result;
}

namespace {

// The lower-cased copy of a text: on the stack for chat-sized texts.
class LoweredText {
 public:
  LoweredText(const char16_t* text, std::size_t length) : m_nLength(length) {
    if (length >= kInline) m_Heap.resize(length + 1);
    char16_t* out = Data();
    for (std::size_t i = 0; i < length; ++i) out[i] = DUIWideLower(text[i]);
    out[length] = 0;
  }
  char16_t* Data() { return m_Heap.empty() ? m_Inline : m_Heap.data(); }
  std::size_t Length() const { return m_nLength; }

 private:
  static constexpr std::size_t kInline = 256;
  char16_t m_Inline[kInline];
  std::u16string m_Heap;
  std::size_t m_nLength;
};

std::size_t TextLength(const char16_t* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace

int CAbuseFilter::Mask(char16_t* text, const char16_t* word) {
  if (text == nullptr || word == nullptr) return 0;
  char16_t lowWord[kWordLength];
  const int wordLength = CopyCut(lowWord, kWordLength, word);
  for (int i = 0; i < wordLength; ++i) lowWord[i] = DUIWideLower(lowWord[i]);
  LoweredText lowered(text, TextLength(text));
  return MaskLowered(text, lowered.Data(), lowered.Length(),
                     std::u16string_view(lowWord, static_cast<std::size_t>(wordLength)));
}

bool CAbuseFilter::Check(char16_t* text, bool force) const {
  if (!force && !(m_FilteringOn && m_FilteringOn())) return true;
  if (text == nullptr) return false;
  LoweredText lowered(text, TextLength(text));
  bool clean = true;
  // Words apply in list order: a later word sees the masks of earlier ones.
  for (int i = 0; i < kMaxWords; ++i) {
    if (m_Lengths[i] == 0) continue;
    if (MaskLowered(text, lowered.Data(), lowered.Length(),
                    std::u16string_view(m_Lowered[i], m_Lengths[i])) != 0)
      clean = false;
  }
  return clean;
}
