#pragma once
// Atlas-stone information of the personal instance dungeons: ten entries by
// dungeon index, each {dungeon index, limit, item count, time in ms}.
#include "game/item/ASInfo.h"

class ASInfoPersonIndun : public ASInfo {
 public:
  static constexpr int kEntryCount = 10;
  struct Entry {
    std::int32_t dungeon = 0;
    std::uint8_t limit = 0;
    std::uint8_t itemCount = kNone;
    std::int32_t timeMs = 0;
  };
  // The dungeon index of a code name (the instance-dungeon table's lookup).
  using IndexLookup = int (*)(const char16_t* code);

  explicit ASInfoPersonIndun(IndexLookup lookup = nullptr);
  void Init(int kind) override;
  // Groups of four lines: a name row whose second cell is the dungeon's code,
  // a line not read, a row of limit, item count and time in seconds, a line
  // not read. The section ends at the first such row that is not one.
  void Load(NDataReaderW& reader) override;
  // Both take the dungeon index; 255 outside 0..9.
  std::uint8_t GetItemCount(int dungeon) const override;
  std::uint8_t GetLimit(int dungeon) const override;
  // The time of a dungeon's entry; -1 outside 0..9.
  std::int32_t GetTime(int dungeon) const;
  const Entry& GetEntry(int i) const { return entries_[i]; }

 private:
  IndexLookup lookup_;
  Entry entries_[kEntryCount];
};
