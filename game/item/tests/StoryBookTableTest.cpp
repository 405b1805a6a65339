// The story books: reading the book files, the books the manager holds and
// the files that are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/item/cltStoryBookTable.h"
#include "game/item/tests/ItemTestData.h"
#include "platform/MessageBox.h"
#include "support/NDataTable.h"

namespace {

using Rows = std::vector<std::u16string>;

// A book file: the heading row, then one cell a row.
std::vector<std::uint8_t> BookFile(const Rows& rows) {
  Rows lines = {u"<DATA>", u"Value"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  return itemtest::Table(lines);
}

Rows Book(const std::u16string& number, const std::u16string& kind, const std::u16string& prefix) {
  return {number, u"note", u"note", kind, u"note", u"note", prefix};
}

class StoryBookTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    itemtest::LoadTexts();
    root_ = itemtest::TempFolder("story");
    platform::ClearMessageBoxLog();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void WriteBook(int file, const Rows& rows) {
    itemtest::WriteFile(root_ + "/" + cltStoryBookTable::FileName(file), BookFile(rows));
  }
  bool ReadBook(cltStoryBookTable& table, const Rows& rows) {
    const std::vector<std::uint8_t> bytes = BookFile(rows);
    NDataTable file;
    return file.OpenMemory(bytes.data(), bytes.size()) && table.LoadBook(file);
  }
  std::string root_;
};

TEST_F(StoryBookTableTest, TheManagerReadsEveryBookFileAtConstruction) {
  WriteBook(0, Book(u"7", u"LETTER", u"B7"));
  WriteBook(149, Book(u"12", u"BOOK", u"QUIET"));
  ItemDataServices services;
  services.root = root_;
  cltItemManager manager(services);
  const cltStoryBookTable& books = *manager.GetStoryBookTable();

  const cltStoryBook* letter = books.GetStoryBook(7);
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->GetKind(), cltStoryBook::kLetter);
  EXPECT_EQ(std::u16string(letter->GetTitle()), u"Seven Letters");
  ASSERT_EQ(letter->GetPageCount(), 2);
  EXPECT_EQ(std::u16string(letter->GetPage(0)), u"First page");
  EXPECT_EQ(std::u16string(letter->GetPage(1)), u"Second page");
  EXPECT_EQ(letter->GetPage(2), nullptr);
  EXPECT_EQ(letter->GetValue(), 0);

  // A book whose first page key has no text has a title and no pages.
  const cltStoryBook* quiet = books.GetStoryBook(12);
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(quiet->GetKind(), cltStoryBook::kBook);
  EXPECT_EQ(std::u16string(quiet->GetTitle()), u"A Silent Book");
  EXPECT_EQ(quiet->GetPageCount(), 0);

  EXPECT_TRUE(books.IsValidStoryBook(7));
  EXPECT_FALSE(books.IsValidStoryBook(8));
  for (int number : {-1, 0, 150, 1000}) EXPECT_EQ(books.GetStoryBook(number), nullptr) << number;
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST_F(StoryBookTableTest, ALaterFileWithTheSameNumberRefillsTheBook) {
  WriteBook(3, Book(u"7", u"LETTER", u"B7"));
  WriteBook(4, Book(u"7", u"BOOK", u"B7B"));
  cltStoryBookTable books;
  books.LoadStoryBooks(root_);
  const cltStoryBook* book = books.GetStoryBook(7);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->GetKind(), cltStoryBook::kBook);
  EXPECT_EQ(std::u16string(book->GetTitle()), u"Seven Again");
  ASSERT_EQ(book->GetPageCount(), 1);
  EXPECT_EQ(std::u16string(book->GetPage(0)), u"Only page");

  // Loading again clears the books before the files are read.
  std::filesystem::remove_all(root_ + "/Item");
  books.LoadStoryBooks(root_);
  ASSERT_NE(books.GetStoryBook(7), nullptr);
  EXPECT_EQ(books.GetStoryBook(7)->GetKind(), cltStoryBook::kCleared);
  EXPECT_EQ(books.GetStoryBook(7)->GetPageCount(), 0);
  EXPECT_EQ(std::u16string(books.GetStoryBook(7)->GetTitle()), u"");
}

TEST_F(StoryBookTableTest, PagesStopAtTheFirstMissingKeyAndAtFifteen) {
  cltStoryBookTable books;
  ASSERT_TRUE(ReadBook(books, Book(u"20", u"BOOK", u"LONG")));
  const cltStoryBook* book = books.GetStoryBook(20);
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->GetPageCount(), cltStoryBook::kMaxPages);
  EXPECT_EQ(std::u16string(book->GetPage(14)), u"Page 15");

  // No title text gives an empty title; page 2 is missing, so page 3 is
  // never reached.
  ASSERT_TRUE(ReadBook(books, Book(u"21", u"LETTER", u"GAP")));
  book = books.GetStoryBook(21);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(std::u16string(book->GetTitle()), u"");
  ASSERT_EQ(book->GetPageCount(), 1);
  EXPECT_EQ(std::u16string(book->GetPage(0)), u"Untitled page");
}

TEST_F(StoryBookTableTest, BadFilesAreSkipped) {
  const struct {
    const char* what;
    Rows rows;
  } cases[] = {
      {"number 0", Book(u"0", u"BOOK", u"B7")},
      {"number 150", Book(u"150", u"BOOK", u"B7")},
      {"negative number", Book(u"-7", u"BOOK", u"B7")},
      {"no number", Book(u"seven", u"BOOK", u"B7")},
      {"empty number", Book(u"", u"BOOK", u"B7")},
      {"kind in small letters", Book(u"7", u"letter", u"B7")},
      {"unknown kind", Book(u"7", u"SCROLL", u"B7")},
      {"kind with a blank", Book(u"7", u"BOOK ", u"B7")},
      {"no rows", {}},
      {"three rows", {u"7", u"a", u"b"}},
      {"six rows", {u"7", u"a", u"b", u"BOOK", u"c", u"d"}},
      {"ended early", {u"7", u"a", u"b", u"BOOK", u"<END>", u"d", u"B7"}},
  };
  for (const auto& c : cases) {
    cltStoryBookTable books;
    EXPECT_FALSE(ReadBook(books, c.rows)) << c.what;
    for (int number = 0; number < cltStoryBookTable::kSlots; ++number)
      ASSERT_EQ(books.GetStoryBook(number), nullptr) << c.what;
  }
  // The first readable number of a row is taken; a file without the
  // "<data>" line has no rows.
  cltStoryBookTable books;
  EXPECT_TRUE(ReadBook(books, Book(u"9 (ninth)", u"LETTER", u"B7")));
  EXPECT_NE(books.GetStoryBook(9), nullptr);
  NDataTable file;
  const std::vector<std::uint8_t> bare = itemtest::Table(Book(u"7", u"BOOK", u"B7"));
  ASSERT_TRUE(file.OpenMemory(bare.data(), bare.size()));
  EXPECT_FALSE(books.LoadBook(file));
}

TEST(StoryBook, SetAndSetPageKeepTheirLimits) {
  cltStoryBook book;
  EXPECT_EQ(book.GetKind(), cltStoryBook::kCleared);
  const std::u16string longText(3000, u'x');
  book.Set(cltStoryBook::kBook, longText.c_str(), 40);
  EXPECT_EQ(book.GetPageCount(), cltStoryBook::kMaxPages);
  EXPECT_EQ(std::u16string(book.GetTitle()).size(), 1023u);
  book.SetPage(0, longText.c_str());
  EXPECT_EQ(std::u16string(book.GetPage(0)).size(), 1023u);
  book.Set(cltStoryBook::kLetter, u"Short", 1);
  book.SetPage(1, u"outside");
  book.SetPage(-1, u"outside");
  book.SetPage(0, nullptr);
  EXPECT_EQ(book.GetPageCount(), 1);
  EXPECT_EQ(std::u16string(book.GetPage(0)), u"");
  EXPECT_EQ(book.GetPage(1), nullptr);
  book.Set(cltStoryBook::kLetter, nullptr, -3);
  EXPECT_EQ(book.GetPageCount(), 0);
  EXPECT_EQ(std::u16string(book.GetTitle()), u"");
  book.Clear();
  EXPECT_EQ(book.GetKind(), cltStoryBook::kCleared);
  EXPECT_EQ(book.GetValue(), 0);
}

}  // namespace
