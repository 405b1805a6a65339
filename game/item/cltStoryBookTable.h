#pragma once
// The story books: 150 slots, numbers 1..149 can hold a book. Every book is
// read from its own table "Item/StoryBook/Story%d.ndt" (0..149), whose rows
// give the book number, the kind name ("LETTER" or "BOOK") and the key
// prefix of its title and pages in the story-book text table, one a data
// row after the heading row.
#include <memory>
#include <string>

#include "game/item/cltStoryBook.h"

class NDataTable;

class cltStoryBookTable {
 public:
  static constexpr int kSlots = 150;
  static constexpr int kFiles = 150;

  // The book file of number i below the data root.
  static std::string FileName(int i);

  // Clears every existing book, then reads the 150 files below the data
  // root; files that are missing, short or badly numbered are skipped.
  void LoadStoryBooks(const std::string& root);
  // Reads one book table; false when it is skipped.
  bool LoadBook(NDataTable& table);

  const cltStoryBook* GetStoryBook(int number) const;
  bool IsValidStoryBook(int number) const { return GetStoryBook(number) != nullptr; }

 private:
  std::unique_ptr<cltStoryBook> books_[kSlots];
};
