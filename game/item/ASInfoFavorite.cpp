#include "game/item/ASInfoFavorite.h"

#include "support/NDataReaderW.h"

ASInfoFavorite::ASInfoFavorite() : ASInfo(kFavorite) {
  pairs_.reserve(50);
  Init(kFavoriteList);
}

void ASInfoFavorite::Init(int kind) {
  ASInfo::Init(kind);
  pairs_.clear();
}

void ASInfoFavorite::Load(NDataReaderW& reader) {
  std::int32_t key = 0, value = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &key, 4}, {NDataColumn::kInt32, &value, 4}, {NDataColumn::kEnd, nullptr, 0}};
  reader.BindColumns(columns);
  if (!reader.FindSection(SectionName(kFavorite))) return;
  bool title = true;
  for (; !reader.IsSectionEnd(); reader.NextLine()) {
    if (!reader.ReadRow()) continue;
    if (title) {
      title = false;
      continue;
    }
    pairs_.emplace_back(key, static_cast<std::uint8_t>(value));
  }
}

std::uint8_t ASInfoFavorite::GetItemCount(int key) const {
  for (const auto& pair : pairs_) {
    if (pair.first == key) return pair.second;
  }
  return kNone;
}
