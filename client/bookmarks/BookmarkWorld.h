#pragma once
// What the bookmark list reads of the rest of the client: the game clock,
// the map manager's maps and regions, and the bookmark window. Every
// operation has the behaviour of a missing part here; the client fills in
// those that exist.
#include <cstdint>

class BookmarkWorld {
 public:
  static constexpr int kRegionEntries = 60;

  virtual ~BookmarkWorld() = default;

  // The client's game clock, in its own units.
  virtual std::int32_t GameClock() { return 0; }

  // The map manager: whether it knows the map, the map's parent map, its
  // name and its two level limits.
  virtual bool IsMapKnown(std::int32_t /*map*/) { return false; }
  virtual std::int32_t ParentMap(std::int32_t /*map*/) { return 0; }
  virtual const char16_t* MapName(std::int32_t /*map*/) { return nullptr; }
  virtual bool MapLevels(std::int32_t /*map*/, std::int32_t& /*low*/, std::int32_t& /*high*/) {
    return false;
  }
  // Region entry 0..59 of the map manager: false when the entry does not
  // exist or is not valid; otherwise its map and its name.
  virtual bool RegionEntry(int /*entry*/, std::int32_t& /*map*/, const char16_t*& /*name*/) { return false; }

  // The bookmark window (dialog 134): shown, and its list redrawn.
  virtual bool IsBookmarkWindowVisible() { return false; }
  virtual void RedrawBookmarkWindow() {}
};
