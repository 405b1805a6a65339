#include "game/item/cltStoryBook.h"

namespace {

void CopyCut(char16_t (&out)[cltStoryBook::kTextUnits], const char16_t* text) {
  int length = 0;
  if (text != nullptr) {
    while (length < cltStoryBook::kTextUnits - 1 && text[length] != 0) {
      out[length] = text[length];
      ++length;
    }
  }
  out[length] = 0;
}

}  // namespace

void cltStoryBook::Clear() {
  bookKind_ = kCleared;
  pageCount_ = 0;
  bookValue_ = 0;
  title_[0] = 0;
  for (auto& page : pages_) page[0] = 0;
}

void cltStoryBook::Set(int kind, const char16_t* title, int pageCount) {
  bookKind_ = kind;
  CopyCut(title_, title);
  pageCount_ = pageCount < 0 ? 0 : (pageCount > kMaxPages ? kMaxPages : pageCount);
  bookValue_ = 0;
}

void cltStoryBook::SetPage(int index, const char16_t* text) {
  if (index < 0 || index >= pageCount_) return;
  CopyCut(pages_[index], text);
}

const char16_t* cltStoryBook::GetPage(int index) const {
  return index >= 0 && index < pageCount_ ? pages_[index] : nullptr;
}
