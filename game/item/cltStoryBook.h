#pragma once
// One letter or book of the story-book window: its kind, title and up to
// 15 pages of text.
#include <cstdint>

class cltStoryBook {
 public:
  static constexpr int kTextUnits = 1024;
  static constexpr int kMaxPages = 15;
  enum Kind : std::int32_t { kCleared = -1, kLetter = 0, kBook = 1 };

  cltStoryBook() { Clear(); }

  // Kind -1, no pages, value 0, empty title and pages.
  void Clear();
  // Stores the kind, the title (cut at 1023 units) and the page count
  // (limited to 0..15); the value becomes 0.
  void Set(int kind, const char16_t* title, int pageCount);
  // Stores the page text (cut at 1023 units) when the index is
  // 0..pageCount-1.
  void SetPage(int index, const char16_t* text);

  int GetKind() const { return bookKind_; }
  int GetPageCount() const { return pageCount_; }
  int GetValue() const { return bookValue_; }
  const char16_t* GetTitle() const { return title_; }
  // The page text, null outside 0..pageCount-1.
  const char16_t* GetPage(int index) const;

 private:
  std::int32_t bookKind_ = kCleared;
  std::int32_t pageCount_ = 0;
  std::int32_t bookValue_ = 0;
  char16_t title_[kTextUnits] = {};
  char16_t pages_[kMaxPages][kTextUnits] = {};
};
