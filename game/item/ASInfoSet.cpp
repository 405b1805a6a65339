#include "game/item/ASInfoSet.h"

#include "game/item/ASInfoFavorite.h"
#include "game/item/ASInfoPersonIndun.h"
#include "game/item/ASInfoRange.h"
#include "platform/MessageBox.h"
#include "support/NDataReaderW.h"

ASInfoSet::ASInfoSet() {
  for (int type = 0; type < ASInfo::kTypeCount; ++type) infos_[type] = CreateInfo(type);
}

ASInfoSet::~ASInfoSet() = default;

std::unique_ptr<ASInfo> ASInfoSet::CreateInfo(int type) {
  if (type == ASInfo::kPersonIndun) return std::make_unique<ASInfoPersonIndun>();
  if (type == ASInfo::kFavorite) return std::make_unique<ASInfoFavorite>();
  if (type >= 0 && type < ASInfo::kTypeCount) return std::make_unique<ASInfoRange>(type);
  platform::ShowMessageBox(nullptr, u"ASInfo Create Error", u"Error", platform::mb::Ok);
  return nullptr;
}

bool ASInfoSet::Load(const char16_t* path) {
  NDataReaderW reader;
  if (!reader.Open(path)) return false;
  if (reader.FindSection(u"AtlasStoneInfo")) {
    reader.GetValue(u"ItemUnique", &itemUnique_, NDataColumn::kInt32, 0);
  }
  for (auto& info : infos_) {
    if (info) info->Load(reader);
  }
  return true;
}

ASInfo* ASInfoSet::GetInfo(int type) const {
  return type >= 0 && type < ASInfo::kTypeCount ? infos_[type].get() : nullptr;
}

int ASInfoSet::GetItemCount(int type, int value) const {
  const ASInfo* info = GetInfo(type);
  return info != nullptr ? info->GetItemCount(value) : 0;
}

bool ASInfoSet::HasEnoughStones(int type, const ASInfoCharacter* character) const {
  if (character == nullptr || !character->HasPersonInfo()) return false;
  const auto needed =
      static_cast<std::int8_t>(static_cast<std::uint8_t>(GetItemCount(type, character->GetLevel())));
  return character->GetItemCount(itemUnique_) >= needed;
}

bool ASInfoSet::CanUse(int type, const ASInfoCharacter* character, int value) const {
  const ASInfo* info = GetInfo(type);
  if (character == nullptr || !character->HasPersonInfo() || info == nullptr) return false;
  const auto limit = static_cast<std::int8_t>(info->GetLimit(value));
  return character->GetAtlasStoneUseCount(type) < limit;
}

int ASInfoSet::GetAddCount(int type, int value) const {
  const ASInfo* info = GetInfo(type);
  if (info == nullptr || info->GetKind() != ASInfo::kRangeTable) return 0;
  const auto* range = dynamic_cast<const ASInfoRange*>(info);
  return range != nullptr ? range->GetAddCount(value) : 0;
}

std::int32_t ASInfoSet::GetPersonIndunTime(int dungeon) const {
  if (dungeon < 0 || dungeon >= ASInfoPersonIndun::kEntryCount) return -1;
  const ASInfo* info = GetInfo(ASInfo::kPersonIndun);
  if (info == nullptr) return 0;
  const auto* dungeons = dynamic_cast<const ASInfoPersonIndun*>(info);
  return dungeons != nullptr ? dungeons->GetTime(dungeon) : 0;
}
