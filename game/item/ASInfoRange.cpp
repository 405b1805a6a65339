#include "game/item/ASInfoRange.h"

#include "support/NDataReaderW.h"

ASInfoRange::ASInfoRange(int type) : ASInfo(type) { Init(kRangeTable); }

void ASInfoRange::Init(int kind) {
  ASInfo::Init(kind);
  for (Entry& e : entries_) e = Entry{};
}

void ASInfoRange::Load(NDataReaderW& reader) {
  std::int32_t cells[5] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &cells[0], 4}, {NDataColumn::kInt32, &cells[1], 4},
      {NDataColumn::kInt32, &cells[2], 4}, {NDataColumn::kInt32, &cells[3], 4},
      {NDataColumn::kInt32, &cells[4], 4}, {NDataColumn::kEnd, nullptr, 0},
  };
  reader.BindColumns(columns);
  if (!reader.FindSection(SectionName(GetType()))) return;
  int row = -1;  // the first row holds the column titles
  for (; !reader.IsSectionEnd(); reader.NextLine()) {
    if (!reader.ReadRow()) continue;
    if (row >= 0 && row < kEntryCount) {
      entries_[row] = Entry{cells[0], cells[1], static_cast<std::uint8_t>(cells[2]),
                            static_cast<std::uint8_t>(cells[3]), static_cast<std::uint8_t>(cells[4])};
    }
    ++row;
  }
}

const ASInfoRange::Entry* ASInfoRange::Find(int value) const {
  for (const Entry& e : entries_) {
    if (e.lowest <= value && e.highest >= value) return &e;
  }
  return nullptr;
}

std::uint8_t ASInfoRange::GetItemCount(int value) const {
  const Entry* e = Find(value);
  return e != nullptr ? e->itemCount : kNone;
}

std::uint8_t ASInfoRange::GetLimit(int value) const {
  const Entry* e = Find(value);
  return e != nullptr ? e->limit : kNone;
}

std::uint8_t ASInfoRange::GetAddCount(int value) const {
  const Entry* e = Find(value);
  return e != nullptr ? e->addCount : kNone;
}
