#include "game/item/cltItemTableReader.h"

#include <cstring>

#include "game/common/GameText.h"
#include "game/item/cltItemManager.h"
#include "game/skill/cltSkillManager.h"
#include "platform/Text.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"
#include "support/cltLogWriter.h"

cltItemTableReader::cltItemTableReader(cltItemManager& manager) : manager_(manager) {}

bool cltItemTableReader::Open(const std::string& path) {
  source_ = platform::Utf8ToUtf16(path);
  return table_.Open(std::string_view(path));
}

bool cltItemTableReader::OpenMemory(const void* data, std::size_t size) {
  source_ = u"(memory)";
  return table_.OpenMemory(data, size);
}

void cltItemTableReader::Bind(const std::vector<NDataColumn>& ownColumns, bool armourGap) {
  Bind(ownColumns, Shape{.armourGap = armourGap});
}

void cltItemTableReader::Bind(const std::vector<NDataColumn>& ownColumns, const Shape& shape) {
  columns_.clear();
  row_.modelCode[0] = 0;
  columns_.push_back({NDataColumn::kInt32, &row_.unique, 4});
  columns_.push_back({NDataColumn::kWString, nullptr, 0});
  columns_.push_back({NDataColumn::kInt32, &row_.nameKey, 4});
  if (!shape.noModelCode) columns_.push_back({NDataColumn::kWString, row_.modelCode, sizeof(row_.modelCode)});
  if (shape.armourGap) columns_.push_back({NDataColumn::kWString, armourGap_, sizeof(armourGap_)});
  columns_.push_back({NDataColumn::kInt32, &row_.iconSet, 4});
  columns_.push_back({NDataColumn::kInt32, &row_.iconIndex, 4});
  std::size_t own = 0;
  for (; own < ownColumns.size() && own < shape.leadColumns; ++own) {
    if (ownColumns[own].type == NDataColumn::kEnd) break;
    columns_.push_back(ownColumns[own]);
  }
  columns_.push_back({NDataColumn::kWString, row_.grade, sizeof(row_.grade)});
  for (; own < ownColumns.size(); ++own) {
    if (ownColumns[own].type == NDataColumn::kEnd) break;
    columns_.push_back(ownColumns[own]);
  }
  columns_.push_back({NDataColumn::kEnd, nullptr, 0});
  table_.BindColumns(columns_.data());
  table_.SkipToData(1);
  // A row the reader takes writes every bound column (the cells it holds,
  // and an empty value for the ones it lacks), text with its terminator.
  // The text buffers it never writes (past the bound columns, or too small
  // for a wide terminator) are emptied by their first unit before a row.
  texts_.clear();
  const std::size_t bound = static_cast<std::size_t>(table_.BoundColumnCount());
  for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
    const NDataColumn& column = columns_[i];
    if (column.size <= 0) continue;
    const bool wide = column.type == NDataColumn::kWString;
    if (!wide && column.type != NDataColumn::kString) continue;
    if (i < bound && (!wide || column.size >= 2)) continue;
    texts_.emplace_back(column.buffer, wide && column.size >= 2 ? sizeof(char16_t) : 1);
  }
}

bool cltItemTableReader::NextRow() {
  for (auto& [buffer, size] : texts_) {
    if (size == sizeof(char16_t)) {
      std::memset(buffer, 0, sizeof(char16_t));
    } else {
      std::memset(buffer, 0, 1);
    }
  }
  if (table_.IsEnd()) return false;
  return table_.ReadRow();
}

cltItemInfo* cltItemTableReader::AddRow(const RowRecord& record) {
  if (row_.unique < 1 || row_.unique > cltItemManager::kMaxUnique) {
    // The catalogue indexes uniques 1..29999 only: such a row cannot be kept.
    ProgramLogWriter().Print(manager_.GetServices().errorLog.c_str(),
                             u"%s: item unique %d is outside 1..29999; the row is skipped.", source_.c_str(),
                             row_.unique);
    return nullptr;
  }
  cltItem defaultItem;
  defaultItem.InitWithDurability(row_.unique, record.durability, 0);
  const int index =
      manager_.AddItemInfo(row_.iconSet, row_.iconIndex, GetItemText(row_.nameKey), record.type, record.craft,
                           record.requirement, row_.modelCode, record.materials, record.craftUnit,
                           record.categoryCode, defaultItem, record.tradeGroup, record.periodHours, 0, 0);
  if (index < 0) return nullptr;
  cltItemInfo* info = manager_.GetItemInfoByIndex(index);
  if (info != nullptr) info->SetBaseGrade(row_.grade);
  return info;
}

bool cltItemTableReader::CheckCell(const char16_t* column, int value, int low, int high) const {
  if (value >= low && value <= high) return true;
  ProgramLogWriter().Print(manager_.GetServices().errorLog.c_str(),
                           u"%s: item %d: %s %d is outside %d..%d; the row is skipped.", source_.c_str(),
                           row_.unique, column, value, low, high);
  return false;
}

int cltItemTableReader::DaysToHours(int days) {
  const std::int64_t hours = static_cast<std::int64_t>(days) * 24;
  if (hours > INT32_MAX) return INT32_MAX;
  if (hours < INT32_MIN) return INT32_MIN;
  return static_cast<int>(hours);
}

int cltItemTableReader::AddHours(int hours, int more) {
  const std::int64_t sum = static_cast<std::int64_t>(hours) + more;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int>(sum);
}

int cltItemTableReader::ReportedSkillUnique(const char16_t* code) const {
  if (code == nullptr ||
      (code[0] == u'N' && code[1] == u'U' && code[2] == u'L' && code[3] == u'L' && code[4] == 0))
    return 0;
  const int unique = SkillUnique(code);
  if (unique == 0) ShowMessage(u"Fd3df", u"FDf3:%s", code);
  return unique;
}

cltStatusFlags cltItemTableReader::StatusNames(const char16_t* text) const {
  const auto& find = manager_.GetServices().parseStatusNames;
  return find && text != nullptr ? find(text) : cltStatusFlags{};
}

int cltItemTableReader::MapIndexByCode(const char* code) const {
  const auto& find = manager_.GetServices().findMapByCode;
  return find && code != nullptr ? find(code) : 0;
}

int cltItemTableReader::EffectIndex(const char16_t* name) const {
  const auto& find = manager_.GetServices().findEffectKind;
  return find ? find(name) : -1;
}

int cltItemTableReader::SkillUnique(const char16_t* code) const {
  const cltSkillManager* skills = manager_.GetServices().skills;
  return skills != nullptr && code != nullptr ? skills->FindSkillByCode(code) : 0;
}

int cltItemTableReader::SkillMagicKind(const char16_t* code) const {
  const cltSkillManager* skills = manager_.GetServices().skills;
  return skills != nullptr && code != nullptr ? skills->GetMagicKindByCode(code) : 0;
}

void cltItemTableReader::SetGrantedMagic(cltItemInfo& info, const char16_t* skillCode, int levelKey,
                                         int baseLevel, int gain) const {
  const int magicKind = SkillMagicKind(skillCode);
  if (magicKind == 0) return;
  info.grantedMagic[0] = magicKind;
  info.grantedMagic[1] = levelKey;
  info.grantedMagic[2] = baseLevel;
  info.grantedMagic[3] = gain;
  info.grantedMagic[4] = 100;
}
