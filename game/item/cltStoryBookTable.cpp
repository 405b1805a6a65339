#include "game/item/cltStoryBookTable.h"

#include <string_view>
#include <vector>

#include "game/common/GameText.h"
#include "support/NDataTable.h"
#include "support/TextTables.h"

namespace {

constexpr int kCellUnits = 2048;

// The decimal value of a cell: an optional sign and the digits that follow
// (leading blanks skipped); 0 without digits. Values past the int range
// stop growing and stay out of every book range.
int DecimalOf(const char16_t* text) {
  while (*text == u' ' || *text == u'\t') ++text;
  bool negative = false;
  if (*text == u'-' || *text == u'+') negative = *text++ == u'-';
  long long value = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) {
    if (value < 1000000) value = value * 10 + (*text - u'0');
  }
  return static_cast<int>(negative ? -value : value);
}

bool IsNullText(const char16_t* text) { return text == nullptr || std::u16string_view(text) == u"NULL"; }

}  // namespace

std::string cltStoryBookTable::FileName(int i) { return "Item/StoryBook/Story" + std::to_string(i) + ".ndt"; }

void cltStoryBookTable::LoadStoryBooks(const std::string& root) {
  for (auto& book : books_) {
    if (book) book->Clear();
  }
  for (int i = 0; i < kFiles; ++i) {
    NDataTable table;
    if (!table.Open(std::string_view(JoinDataPath(root, FileName(i))))) continue;
    LoadBook(table);
  }
}

bool cltStoryBookTable::LoadBook(NDataTable& table) {
  std::vector<char16_t> cell(kCellUnits, 0);
  const NDataColumn columns[] = {{NDataColumn::kWString, cell.data(), kCellUnits * 2},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  const auto next = [&]() {
    cell[0] = 0;
    return !table.IsEnd() && table.ReadRow();
  };
  if (!next()) return false;
  const int number = DecimalOf(cell.data());
  if (number < 1 || number >= kSlots) return false;
  if (!next() || !next() || !next()) return false;
  int kind;
  const std::u16string_view kindName(cell.data());
  if (kindName == u"LETTER") {
    kind = cltStoryBook::kLetter;
  } else if (kindName == u"BOOK") {
    kind = cltStoryBook::kBook;
  } else {
    return false;
  }
  if (!next() || !next() || !next()) return false;
  const std::u16string prefix(cell.data());

  const char16_t* titleText = GetStoryBookText((prefix + u".TITLE").c_str());
  const std::u16string title = IsNullText(titleText) ? std::u16string() : std::u16string(titleText);
  std::vector<std::u16string> pages;
  // Pages after the fifteenth are not kept, so they are not asked for.
  for (int page = 1; page <= cltStoryBook::kMaxPages; ++page) {
    std::u16string key = prefix + u".EXPLAIN.";
    for (char c : std::to_string(page)) key += static_cast<char16_t>(c);
    const char16_t* text = GetStoryBookText(key.c_str());
    if (IsNullText(text)) break;
    pages.emplace_back(text);
  }

  std::unique_ptr<cltStoryBook>& book = books_[number];
  if (!book) book = std::make_unique<cltStoryBook>();
  book->Set(kind, title.c_str(), static_cast<int>(pages.size()));
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) book->SetPage(i, pages[i].c_str());
  return true;
}

const cltStoryBook* cltStoryBookTable::GetStoryBook(int number) const {
  if (number < 1 || number >= kSlots) return nullptr;
  return books_[number].get();
}
