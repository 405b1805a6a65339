#pragma once
// The player's five position bookmarks: a map position with a name and an
// expiry time on the game clock, filled by server messages and shown in the
// bookmark window. One object per process, created before the client
// object; main thread only. The list keeps no files.
#include <cstddef>
#include <cstdint>

#include "client/bookmarks/BookmarkWorld.h"
#include "ui/manager/DialogIds.h"

// One bookmark in the layout the server messages and the window use.
struct BookmarkSlot {
  static constexpr std::size_t kNameCapacity = 51;  // 50 characters and the terminator

  std::int32_t map = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t expiry = 0;
  char16_t name[kNameCapacity] = {};
};

class BookmarkList {
 public:
  static constexpr int kSlots = 5;
  static constexpr std::size_t kTextCapacity = BookmarkSlot::kNameCapacity;
  static constexpr int kBookmarkDialog = dialog_id::kBookmarks;

  explicit BookmarkList(BookmarkWorld* world = nullptr) : world_(world) {}

  void SetWorld(BookmarkWorld* world) { world_ = world; }

  // -1 outside 0..4, 0 empty, 2 time left 0 or more, 1 expired.
  int GetBookmarkState(int index) const;
  // Time left on the game clock (30 units an hour) in days, hours, minutes;
  // false outside the range, for a null output or once expired.
  bool GetBookmarkTimeLeft(int index, std::int32_t* days, std::int32_t* hours, std::int32_t* minutes) const;
  // The names are copied into buffers of kTextCapacity characters.
  bool GetBookmarkName(int index, char16_t* out) const;
  bool SetBookmarkName(int index, const char16_t* name);
  std::int32_t GetBookmarkMap(int index) const;
  bool GetBookmarkPos(int index, std::int32_t* x, std::int32_t* y) const;
  bool GetBookmarkLevels(int index, std::int32_t* low, std::int32_t* high) const;
  // The region name and the map name of the slot's map (each kTextCapacity).
  bool GetBookmarkPlaceNames(int index, char16_t* first, char16_t* second) const;
  bool SetBookmark(int index, const BookmarkSlot& slot);
  bool CopyBookmark(int index, BookmarkSlot* out) const;
  bool ClearBookmark(int index);
  // "[region]map x:%d y:%d" into out (kTextCapacity); false, nothing
  // written, when the map is unknown.
  bool FormatBookmarkPlace(std::int32_t map, std::int32_t x, std::int32_t y, char16_t* out) const;
  // Redraws the bookmark window's list when the window is shown.
  void RefreshBookmarkWindow();

 private:
  static bool InRange(int index) { return index >= 0 && index < kSlots; }
  bool PlaceNames(std::int32_t map, char16_t* first, char16_t* second) const;

  BookmarkWorld* world_;
  BookmarkSlot slots_[kSlots];
};
