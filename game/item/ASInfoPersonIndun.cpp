#include "game/item/ASInfoPersonIndun.h"

#include <limits>

#include "game/indun/PersonIndunIndex.h"
#include "support/NDataReaderW.h"

ASInfoPersonIndun::ASInfoPersonIndun(IndexLookup lookup)
    : ASInfo(kPersonIndun), lookup_(lookup != nullptr ? lookup : &personindun::IndexByCode) {
  Init(kDungeonTable);
}

void ASInfoPersonIndun::Init(int kind) {
  ASInfo::Init(kind);
  for (Entry& e : entries_) e = Entry{};
}

void ASInfoPersonIndun::Load(NDataReaderW& reader) {
  if (!reader.FindSection(SectionName(kPersonIndun))) return;
  while (!reader.IsSectionEnd()) {
    char16_t title[256];
    char16_t code[256];
    const NDataColumn names[] = {{NDataColumn::kWString, title, sizeof(title)},
                                 {NDataColumn::kWString, code, sizeof(code)},
                                 {NDataColumn::kEnd, nullptr, 0}};
    title[0] = code[0] = 0;
    reader.BindColumns(names);
    if (!reader.ReadRow()) break;
    const int index = lookup_(code);
    reader.NextLine();
    reader.NextLine();
    std::int32_t limit = 0, count = 0, seconds = 0;
    const NDataColumn numbers[] = {{NDataColumn::kInt32, &limit, 4},
                                   {NDataColumn::kInt32, &count, 4},
                                   {NDataColumn::kInt32, &seconds, 4},
                                   {NDataColumn::kEnd, nullptr, 0}};
    reader.BindColumns(numbers);
    if (!reader.ReadRow()) break;
    if (index >= 0 && index < kEntryCount) {
      // Seconds to milliseconds, kept within the 32-bit field.
      std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
      if (ms > std::numeric_limits<std::int32_t>::max()) ms = std::numeric_limits<std::int32_t>::max();
      if (ms < std::numeric_limits<std::int32_t>::min()) ms = std::numeric_limits<std::int32_t>::min();
      entries_[index] = Entry{index, static_cast<std::uint8_t>(limit), static_cast<std::uint8_t>(count),
                              static_cast<std::int32_t>(ms)};
    }
    reader.NextLine();
    reader.NextLine();
  }
}

std::uint8_t ASInfoPersonIndun::GetItemCount(int dungeon) const {
  return dungeon >= 0 && dungeon < kEntryCount ? entries_[dungeon].itemCount : kNone;
}

std::uint8_t ASInfoPersonIndun::GetLimit(int dungeon) const {
  return dungeon >= 0 && dungeon < kEntryCount ? entries_[dungeon].limit : kNone;
}

std::int32_t ASInfoPersonIndun::GetTime(int dungeon) const {
  return dungeon >= 0 && dungeon < kEntryCount ? entries_[dungeon].timeMs : -1;
}
