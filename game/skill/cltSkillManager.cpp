#include "game/skill/cltSkillManager.h"

#include "game/common/GameText.h"
#include "game/magic/CMagicAttribute.h"
#include "game/skill/MakeSkillTable.h"
#include "game/skill/SkillListData.h"
#include "support/TextTables.h"

namespace {

constexpr int kClientRunMode = 2;
constexpr int kMakeSkillLevelTable = 100;

const MakeSkillRow* FindRow(const MakeSkillRow* rows, int count, std::uint8_t kind) {
  if (kind == 0) return nullptr;
  for (int i = 0; i < count; ++i) {
    if (rows[i].kind == kind) return &rows[i];
  }
  return nullptr;
}

}  // namespace

cltSkillManager::Services& cltSkillManager::DefaultServices() {
  static Services services;
  return services;
}

cltSkillManager::cltSkillManager() : cltSkillManager(DefaultServices()) {}

cltSkillManager::cltSkillManager(const Services& services) : services_(services) { RegisterSkills(); }

cltSkillManager::~cltSkillManager() = default;

int cltSkillManager::RegisterSkill(int number, const char16_t* code, int magicKind, const char16_t* name,
                                   int descKey) {
  if (number < 1 || number >= kSkillSlots || skills_[static_cast<std::size_t>(number)]) return 0;
  skills_[static_cast<std::size_t>(number)] =
      std::make_unique<cltSkillInfo>(number, code, magicKind, name, descKey);
  if (services_.magic != nullptr) {
    if (MagicInfo* info = services_.magic->GetMagicInfo(magicKind)) info->skill = number;
  }
  return number;
}

void cltSkillManager::RegisterSkills() {
  for (const SkillListRow& row : kSkillListRows) {
    RegisterSkill(row.number, row.code, row.magicKind, GetMagicText(row.nameKey), row.descKey);
  }
}

const cltSkillInfo* cltSkillManager::GetSkillInfo(int number) const {
  return number >= 1 && number < kSkillSlots ? skills_[static_cast<std::size_t>(number)].get() : nullptr;
}

int cltSkillManager::FindSkillByCode(const char16_t* code) const {
  if (code == nullptr) return 0;
  for (int n = 1; n < kSkillSlots; ++n) {
    const cltSkillInfo* info = skills_[static_cast<std::size_t>(n)].get();
    if (info != nullptr && WideEquals(info->GetCode(), code)) return n;
  }
  return 0;
}

int cltSkillManager::GetMagicKindByCode(const char16_t* code) const {
  const cltSkillInfo* info = GetSkillInfo(FindSkillByCode(code));
  return info != nullptr ? info->GetMagicKind() : 0;
}

int cltSkillManager::FindSkillByName(const char16_t* name) const {
  if (name == nullptr) return 0;
  for (int n = 1; n < kSkillSlots; ++n) {
    const cltSkillInfo* info = skills_[static_cast<std::size_t>(n)].get();
    if (info != nullptr && WideEquals(info->GetName(), name)) return n;
  }
  return 0;
}

int cltSkillManager::FindSkillByMagicKind(int magicKind) const {
  if (magicKind <= 0) return 0;
  for (int n = 1; n < kSkillSlots; ++n) {
    const cltSkillInfo* info = skills_[static_cast<std::size_t>(n)].get();
    if (info != nullptr && info->GetMagicKind() == magicKind) return n;
  }
  return 0;
}

bool cltSkillManager::GetSkillName(int number, char16_t* out) const {
  const cltSkillInfo* info = GetSkillInfo(number);
  if (info == nullptr || out == nullptr) return false;
  CopyWideText(out, cltSkillInfo::kNameSize, info->GetName());
  return true;
}

int cltSkillManager::GetSkillMaxLevel(int number, int grade) const {
  const cltSkillInfo* info = GetSkillInfo(number);
  if (info == nullptr || info->GetMagicKind() <= 0 || services_.magic == nullptr) return 0;
  const MagicAttributeRecord* record = services_.magic->GetAttribute(info->GetMagicKind(), grade, 0, 0);
  return record != nullptr ? record->maxSkillLevel : 0;
}

bool cltSkillManager::IsPassiveSkill(int number) const {
  const cltSkillInfo* info = GetSkillInfo(number);
  if (info == nullptr || services_.magic == nullptr) return false;
  const MagicAttributeRecord* record = services_.magic->GetAttribute(info->GetMagicKind(), 0, 0, 0);
  return record != nullptr && record->activation == kMagicPassive;
}

bool cltSkillManager::IsMakeSkill(std::uint8_t kind) {
  return FindRow(kMakeSkillTable, kMakeSkillRowCount, kind) != nullptr;
}

const char16_t* cltSkillManager::GetMakeSkillText(std::uint8_t kind) {
  const MakeSkillRow* row = FindRow(kMakeSkillTable, kMakeSkillRowCount, kind);
  return row != nullptr ? GetMagicText(row->nameKey) : nullptr;
}

const char16_t* cltSkillManager::GetMakeSkillTextAt(std::uint8_t position) {
  return position < kMakeSkillRowCount ? GetMagicText(kMakeSkillTable[position].nameKey) : nullptr;
}

std::uint8_t cltSkillManager::GetMakeSkillKindAt(std::uint8_t position) {
  return position < kMakeSkillRowCount ? kMakeSkillTable[position].kind : 0;
}

std::uint8_t cltSkillManager::FindMakeSkillByCode(const char16_t* code) {
  if (code == nullptr || WideEquals(code, u"NULL")) return 0;
  for (const MakeSkillRow& row : kMakeSkillTable) {
    if (WideEquals(row.code, code)) return row.kind;
  }
  return 0;
}

int cltSkillManager::GetMakeSkillDescKey(std::uint8_t kind) {
  const MakeSkillRow* row = FindRow(kMakeSkillTable, kMakeSkillRowCount, kind);
  return row != nullptr ? row->descKey : 0;
}

const char16_t* cltSkillManager::GetLifeSkillText(std::uint8_t kind) {
  const MakeSkillRow* row = FindRow(kLifeSkillTable, kLifeSkillRowCount, kind);
  return row != nullptr ? GetMagicText(row->nameKey) : nullptr;
}

int cltSkillManager::GetLifeSkillDescKey(std::uint8_t kind) {
  const MakeSkillRow* row = FindRow(kLifeSkillTable, kLifeSkillRowCount, kind);
  return row != nullptr ? row->descKey : 0;
}

std::int16_t cltSkillManager::GetMakeSkillGrade(std::uint8_t level) {
  if (level == 0) return -1;
  if (level <= 10) return 0;
  if (level <= 20) return 1;
  if (level <= 50) return 2;
  if (level <= 70) return 3;
  if (level <= 90) return 4;
  if (level <= 110) return 5;
  if (level <= 120) return 6;
  return -1;
}

const char16_t* cltSkillManager::GetMakeSkillGradeText(std::uint8_t level, std::int16_t grade) {
  static constexpr int kGradeKeys[7] = {52, 53, 54, 55, 257, 258, 627};
  if (level == 0 && grade < 0) return nullptr;
  if (grade < 0) grade = GetMakeSkillGrade(level);
  if (grade < 0 || grade > 6) return nullptr;
  return GetMagicText(kGradeKeys[grade]);
}

std::int16_t cltSkillManager::GetRequiredCharLevel(std::uint8_t level) {
  switch (GetMakeSkillGrade(static_cast<std::uint8_t>(level + 1))) {
    case 3:
      return 20;
    case 4:
      return 50;
    case 5:
      return 80;
    case 6:
      return 100;
    default:
      return 0;
  }
}

void cltSkillManager::CheckMakeSkillExpFull(std::uint8_t kind) const {
  if (services_.runMode != kClientRunMode || kind < 1 || kind > 49) return;
  if (!services_.getHeroMakeSkill || !services_.getLevelExp) return;
  std::uint8_t level = 0;
  std::int64_t experience = 0;
  if (!services_.getHeroMakeSkill(kind, &level, &experience)) return;
  const std::int64_t next = services_.getLevelExp(kMakeSkillLevelTable, level + 1);
  if (next == 0 || experience < next) return;
  MakeSkillExpFullLetter letter;
  letter.skill = kind;
  letter.level = level;
  letter.experience = experience;
  std::uint8_t record[MakeSkillExpFullLetter::kSize];
  letter.Write(record);
  if (services_.postLetter) services_.postLetter(cltLetterUnit(record, sizeof(record)));
}
