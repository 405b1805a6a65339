#include "client/bookmarks/BookmarkList.h"

#include <cstring>

#include "support/WideFormat.h"

namespace {

// Copies at most capacity - 1 characters and terminates; a null source
// gives an empty text.
void CopyCut(char16_t* out, std::size_t capacity, const char16_t* text) {
  std::size_t n = 0;
  if (text != nullptr) {
    while (n + 1 < capacity && text[n] != 0) {
      out[n] = text[n];
      ++n;
    }
  }
  out[n] = 0;
}

bool SameText(const char16_t* a, const char16_t* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

}  // namespace

int BookmarkList::GetBookmarkState(int index) const {
  if (!InRange(index)) return -1;
  const BookmarkSlot& s = slots_[index];
  if (s.map == 0 && s.x == 0 && s.y == 0) return 0;
  const std::int32_t now = world_ != nullptr ? world_->GameClock() : 0;
  const std::int64_t left = static_cast<std::int64_t>(s.expiry) - now;
  return left >= 0 ? 2 : 1;
}

bool BookmarkList::GetBookmarkTimeLeft(int index, std::int32_t* days, std::int32_t* hours,
                                       std::int32_t* minutes) const {
  if (!InRange(index) || days == nullptr || hours == nullptr || minutes == nullptr) return false;
  const std::int32_t now = world_ != nullptr ? world_->GameClock() : 0;
  // 64-bit so that far-apart values neither wrap nor overflow the * 60.
  const std::int64_t left = static_cast<std::int64_t>(slots_[index].expiry) - now;
  if (left < 0) return false;
  const std::int64_t total = left * 60 / 30;
  *days = static_cast<std::int32_t>(total / 1440);
  *hours = static_cast<std::int32_t>((total % 1440) / 60);
  *minutes = static_cast<std::int32_t>(total % 60);
  return true;
}

bool BookmarkList::GetBookmarkName(int index, char16_t* out) const {
  if (!InRange(index) || out == nullptr) return false;
  CopyCut(out, kTextCapacity, slots_[index].name);
  return true;
}

bool BookmarkList::SetBookmarkName(int index, const char16_t* name) {
  if (!InRange(index)) return false;
  CopyCut(slots_[index].name, kTextCapacity, name);
  return true;
}

std::int32_t BookmarkList::GetBookmarkMap(int index) const { return InRange(index) ? slots_[index].map : 0; }

bool BookmarkList::GetBookmarkPos(int index, std::int32_t* x, std::int32_t* y) const {
  if (!InRange(index) || x == nullptr || y == nullptr) return false;
  *x = slots_[index].x;
  *y = slots_[index].y;
  return true;
}

bool BookmarkList::GetBookmarkLevels(int index, std::int32_t* low, std::int32_t* high) const {
  if (!InRange(index) || low == nullptr || high == nullptr || world_ == nullptr) return false;
  const std::int32_t map = slots_[index].map;
  if (!world_->IsMapKnown(map)) return false;
  return world_->MapLevels(map, *low, *high);
}

bool BookmarkList::PlaceNames(std::int32_t map, char16_t* first, char16_t* second) const {
  if (world_ == nullptr || !world_->IsMapKnown(map)) return false;
  const std::int32_t parent = world_->ParentMap(map);
  const char16_t* region = nullptr;
  for (int e = 0; e < BookmarkWorld::kRegionEntries && region == nullptr; ++e) {
    std::int32_t entryMap = 0;
    const char16_t* name = nullptr;
    if (world_->RegionEntry(e, entryMap, name) && entryMap == parent) region = name;
  }
  const char16_t* mapName = world_->MapName(map);
  if (region != nullptr) {
    CopyCut(first, kTextCapacity, region);
    CopyCut(second, kTextCapacity, mapName);
  } else {
    CopyCut(first, kTextCapacity, mapName);
    second[0] = 0;
  }
  if (SameText(first, second)) second[0] = 0;
  return true;
}

bool BookmarkList::GetBookmarkPlaceNames(int index, char16_t* first, char16_t* second) const {
  if (!InRange(index) || first == nullptr || second == nullptr) return false;
  return PlaceNames(slots_[index].map, first, second);
}

bool BookmarkList::SetBookmark(int index, const BookmarkSlot& slot) {
  if (!InRange(index)) return false;
  BookmarkSlot& s = slots_[index];
  s.map = slot.map;
  s.x = slot.x;
  s.y = slot.y;
  s.expiry = slot.expiry;
  // The record may come unterminated from a message: cut to the buffer.
  CopyCut(s.name, kTextCapacity, slot.name);
  return true;
}

bool BookmarkList::CopyBookmark(int index, BookmarkSlot* out) const {
  if (!InRange(index) || out == nullptr) return false;
  *out = slots_[index];
  return true;
}

bool BookmarkList::ClearBookmark(int index) {
  if (!InRange(index)) return false;
  slots_[index] = BookmarkSlot{};
  return true;
}

bool BookmarkList::FormatBookmarkPlace(std::int32_t map, std::int32_t x, std::int32_t y,
                                       char16_t* out) const {
  if (out == nullptr) return false;
  char16_t first[kTextCapacity];
  char16_t second[kTextCapacity];
  if (!PlaceNames(map, first, second)) return false;
  char16_t text[256];
  WFormat(text, 256, u"[%s]%s x:%d y:%d", first, second, static_cast<int>(x), static_cast<int>(y));
  CopyCut(out, kTextCapacity, text);
  return true;
}

void BookmarkList::RefreshBookmarkWindow() {
  if (world_ != nullptr && world_->IsBookmarkWindowVisible()) world_->RedrawBookmarkWindow();
}
