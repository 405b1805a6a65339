#include "game/kind/cltKindInfoSet.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "game/anim/AnimationCodeTable.h"
#include "game/attack/AttackTypeTables.h"
#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/common/GameText.h"
#include "game/item/cltItem.h"
#include "game/kind/KindAttributes.h"
#include "game/kind/KindListData.h"
#include "game/magic/CMagicAttribute.h"
#include "game/magic/MagicCodeTable.h"
#include "game/skill/cltSkillManager.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "support/FormatParamText.h"
#include "support/NDataTable.h"
#include "support/NameLookupCache.h"
#include "support/SafeFormat.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"

namespace {

constexpr int kClientRunMode = 2;
constexpr int kFramesPerSecond = 30;

// Truncation of a float from a data file to an int, clamped to the int
// range (NaN gives 0), so that no value can overflow the conversion.
int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::int16_t ClampToInt16(int value) {
  if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(value);
}

int ClampInt(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// A property text read as a decimal integer (the leading number, as atoi
// reads it) and divided by 100.
float PropertyHundredths(const char* text, float fallback) {
  if (text == nullptr) return fallback;
  const long long value = std::strtoll(text, nullptr, 10);
  return static_cast<float>(static_cast<double>(value) / 100.0);
}

struct RidingRow {
  int number;
  const char* code;
  std::uint8_t group;
  std::uint8_t flag;
};

constexpr RidingRow kRidingRows[] = {
    {1, "R_HORSE1", 1, 0},      {2, "R_HORSE2", 1, 0},      {3, "R_HORSE3", 1, 0},
    {4, "R_HEAVENRIDER", 1, 0}, {5, "R_SKULLRIDER", 1, 0},  {6, "R_INFERNALRIDER", 1, 0},
    {7, "R_ELEPHANT1", 2, 0},   {8, "R_ELEPHANT2", 2, 0},   {9, "R_RAPTOR1", 3, 0},
    {10, "R_RAPTOR2", 3, 0},    {11, "R_TIGER1", 4, 0},     {12, "R_TIGER2", 4, 0},
    {13, "R_TIGER3", 4, 0},     {14, "R_MERCURY1", 5, 0},   {15, "R_MERCURY2", 5, 0},
    {16, "R_GRIF1", 6, 1},      {17, "R_GRIF2", 6, 1},      {18, "R_MARS1", 7, 0},
    {19, "R_MARS2", 7, 0},      {20, "R_UNIC1", 8, 0},      {21, "R_UNIC2", 8, 0},
    {22, "R_HYDRA1", 9, 0},     {23, "R_HYDRA2", 9, 0},     {24, "R_BROOM1", 10, 0},
    {35, "R_BROOM2", 10, 0},    {25, "R_SHURIKEN1", 11, 0}, {26, "R_SHURIKEN2", 11, 0},
    {27, "R_SMILODON1", 12, 0}, {28, "R_SMILODON2", 12, 0}, {29, "R_APU1", 13, 0},
    {30, "R_APU2", 13, 0},      {31, "R_GOLEM1", 14, 0},    {32, "R_GOLEM2", 14, 0},
    {33, "R_BEAR1", 15, 0},     {34, "R_BEAR2", 15, 0},     {36, "R_BIKE1", 16, 0},
    {37, "R_BIKE2", 16, 0},     {38, "R_LION1", 17, 0},     {39, "R_LION2", 17, 0},
    {40, "R_ZBEAR1", 18, 0},    {41, "R_ZBEAR2", 18, 0},    {42, "R_CAR1", 19, 0},
    {43, "R_CAR2", 19, 0},      {44, "R_ENT1", 20, 0},      {45, "R_ENT2", 20, 0},
};

int FindDifficulty(const char16_t* name) {
  static constexpr const char16_t* kNames[5] = {u"VERYEASY", u"EASY", u"MEDIUM", u"HARD", u"VERYHARD"};
  for (int i = 0; i < 5; ++i) {
    if (WideEquals(kNames[i], name)) return i;
  }
  return 0;
}

}  // namespace

KindDataServices& cltKindInfoSet::DefaultServices() {
  static KindDataServices services;
  return services;
}

cltKindInfoSet::cltKindInfoSet() : cltKindInfoSet(DefaultServices()) {}

cltKindInfoSet::cltKindInfoSet(const KindDataServices& services)
    : services_(services), kindRecords_(static_cast<std::size_t>(kKindListRowCount)) {
  if (services_.loadModels) models_ = services_.loadModels(Path("NChar3D/n3dcdata.dat"));
  kindDefaultValue_ = kKindDefaultValue;
  RegisterKinds();
  RegisterRidingKinds();
  LoadCharAttackInfo(Path("CharInfo/CharAttackInfo.ndt"));
  ApplyCharacter3DSettings();
  LoadCharSoundEffectInfo(Path("CharInfo/CharSoundEffectInfo.ndt"));
  SetCharEtcInfo(Path("CharInfo/CharEtcInfo.ndt"));
  LoadCharItemInfo(Path("CharInfo/CharItemInfo.dat"));
  SetOneLevelSolInfoData(Path("CharInfo/OneLevelSolInfo.ndt"));
  LoadCharMonsterInfo(Path("CharInfo/CharMonsterInfo.ndt"));
}

cltKindInfoSet::~cltKindInfoSet() = default;

std::string cltKindInfoSet::Path(const char* relative) const {
  return JoinDataPath(services_.root, relative);
}

// ---------------------------------------------------------------------------
// Lookups

const cltKindInfo* cltKindInfoSet::GetKindInfo(int kind) const {
  return kind >= 1 && kind < kKindSlots ? kinds_[static_cast<std::size_t>(kind)] : nullptr;
}

cltKindInfo* cltKindInfoSet::GetKindInfo(int kind) {
  return kind >= 1 && kind < kKindSlots ? kinds_[static_cast<std::size_t>(kind)] : nullptr;
}

const char16_t* cltKindInfoSet::GetKindName(int kind) const {
  const cltKindInfo* info = GetKindInfo(kind);
  return info != nullptr ? info->GetDisplayName() : nullptr;
}

const char* cltKindInfoSet::GetKindCode(int kind) const {
  if (kind < 0 || kind >= kKindSlots || !kinds_[static_cast<std::size_t>(kind)]) return nullptr;
  return kinds_[static_cast<std::size_t>(kind)]->GetCode();
}

int cltKindInfoSet::FindKindByCode(const char* code) const {
  if (code == nullptr) return 0;
  const std::uint32_t hash = CodeHash(code);
  for (std::size_t place = hash % kCodeIndexSize;; place = (place + 1) % kCodeIndexSize) {
    const CodeEntry& entry = codeIndex_[place];
    if (entry.code == nullptr) return 0;
    if (entry.hash == hash && std::strcmp(entry.code, code) == 0) return entry.kind;
  }
}

std::uint32_t cltKindInfoSet::CodeHash(const char* code) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (; *code != 0; ++code) hash = (hash ^ static_cast<unsigned char>(*code)) * 16777619u;
  return hash;
}

void cltKindInfoSet::IndexCodes() {
  codeIndex_.fill(CodeEntry{});
  for (int kind = 0; kind < kKindSlots; ++kind) {
    const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
    if (info == nullptr) continue;
    const std::uint32_t hash = CodeHash(info->GetCode());
    std::size_t place = hash % kCodeIndexSize;
    while (codeIndex_[place].code != nullptr &&
           (codeIndex_[place].hash != hash || std::strcmp(codeIndex_[place].code, info->GetCode()) != 0)) {
      place = (place + 1) % kCodeIndexSize;
    }
    if (codeIndex_[place].code == nullptr) codeIndex_[place] = CodeEntry{info->GetCode(), kind, hash};
  }
}

int cltKindInfoSet::FindKindByName(const char16_t* name) const {
  if (name == nullptr) return 0;
  for (int kind = 0; kind < kKindSlots; ++kind) {
    const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
    if (info != nullptr && WideEqualsNoCase(info->GetDisplayName(), name)) return kind;
  }
  return 0;
}

bool cltKindInfoSet::IsSelectableKind(int kind) const {
  if (kind < 2 || kind >= kKindSlots) return false;
  const cltKindInfo* info = GetKindInfo(kind);
  if (info == nullptr || info->HasAttribute(kAttrMonster | kAttrSystemNpc)) return false;
  return kind != 2 && kind != 3 && kind != 4;
}

const cltRidingInfo* cltKindInfoSet::GetRidingInfo(int number) const {
  return number >= 1 && number < kRidingSlots ? ridings_[static_cast<std::size_t>(number)].get() : nullptr;
}

int cltKindInfoSet::GetRidingGroup(int number) const {
  const cltRidingInfo* info = GetRidingInfo(number);
  return info != nullptr ? info->GetGroup() : 0;
}

int cltKindInfoSet::Random() const {
  const int value = services_.random ? services_.random() : std::rand();
  return value < 0 ? 0 : value;
}

int cltKindInfoSet::PickRandomMonster(int group) const {
  std::vector<int> candidates;
  for (int kind = 0; kind < kKindSlots; ++kind) {
    const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
    if (info == nullptr || !info->HasAttribute(kAttrMonster) || info->groupNumber <= 0) continue;
    if (group <= 0 || info->groupNumber == group) candidates.push_back(kind);
  }
  if (candidates.empty()) return 0;
  return candidates[static_cast<std::size_t>(Random()) % candidates.size()];
}

int cltKindInfoSet::PickRandomMercenary() const {
  std::vector<int> candidates;
  for (int kind = 0; kind < kKindSlots; ++kind) {
    const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
    if (info != nullptr && info->HasAttribute(kAttrSol) && info->groupNumber != 0) candidates.push_back(kind);
  }
  if (candidates.empty()) return 0;
  return candidates[static_cast<std::size_t>(Random()) % candidates.size()];
}

bool cltKindInfoSet::GetMakeSkillTeachers(std::uint8_t skill, std::uint8_t level, char16_t* out) const {
  return GetTeachers(false, skill, level, out);
}

bool cltKindInfoSet::GetLifeSkillTeachers(std::uint8_t skill, std::uint8_t level, char16_t* out) const {
  return GetTeachers(true, skill, level, out);
}

bool cltKindInfoSet::GetTeachers(bool life, std::uint8_t skill, std::uint8_t level, char16_t* out) const {
  const char16_t* skillText =
      life ? cltSkillManager::GetLifeSkillText(skill) : cltSkillManager::GetMakeSkillText(skill);
  if (skillText == nullptr || out == nullptr) return false;
  constexpr std::size_t kWorkSize = 256;
  char16_t work[kWorkSize] = {};
  std::size_t length = 0;
  bool any = false;
  for (int kind = 0; kind < kKindSlots; ++kind) {
    const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
    if (info == nullptr || !info->HasAttribute(kAttrSystemNpc)) continue;
    const cltTeachList& list = life ? info->GetLifeSkillTeachList() : info->GetMakeSkillTeachList();
    const int position = list.Find(skill);
    if (position < 0) continue;
    const std::uint8_t limit = list.GetLimit(position);
    if (limit != 0 && limit <= level) continue;
    if (any && length + 1 < kWorkSize) work[length++] = u'/';
    for (const char16_t* p = info->GetDisplayName(); *p != 0 && length + 1 < kWorkSize; ++p)
      work[length++] = *p;
    work[length] = 0;
    any = true;
  }
  if (!any) return false;
  CopyWideText(out, 24, work);
  return true;
}

// ---------------------------------------------------------------------------
// Drop queries

int cltKindInfoSet::HeroGMLevel() const { return services_.getHeroGMLevel ? services_.getHeroGMLevel() : 0; }

void cltKindInfoSet::ChanceWord(int chance, char16_t* out, std::size_t capacity) const {
  int key = 437;
  if (chance >= 5000) {
    key = 433;
  } else if (chance >= 3000) {
    key = 434;
  } else if (chance >= 2000) {
    key = 425;
  } else if (chance >= 1000) {
    key = 436;
  }
  CopyWideText(out, capacity, GetInterfaceText(key));
}

bool cltKindInfoSet::GetKindDropRate(const cltKindInfo* kind, int unique, cltDropQuad* out) const {
  if (kind == nullptr || out == nullptr) return false;
  const cltKindItemTable& table = kind->GetItemTable();
  int how = -1;
  int groupPosition = -1;
  const cltDropQuad* found =
      table.FindDrop(unique, kind->level, services_.getItemGroup, &how, &groupPosition);
  if (found == nullptr) return false;
  const std::int64_t total = table.SumDropProbability() + table.SumGroupProbability();
  std::int64_t x = 0;
  if (how == cltKindItemTable::kFoundDirect) {
    x = total <= 10000 ? found->chance : static_cast<std::int64_t>(found->chance) * 10000 / total;
  } else {
    const cltGroupDrop* drop = table.GetGroupDrop(groupPosition);
    const cltItemGroup* group =
        drop != nullptr && services_.getItemGroup ? services_.getItemGroup(drop->group) : nullptr;
    const cltItemGroupBracket* bracket = group != nullptr ? group->FindBracket(kind->level) : nullptr;
    std::int64_t weight = bracket != nullptr ? bracket->GetTotalWeight() : 0;
    if (weight < 10000) weight = 10000;
    x = static_cast<std::int64_t>(found->chance) * (drop != nullptr ? drop->probability : 0) / weight;
    if (total > 10000) x = x * 10000 / total;
  }
  *out = *found;
  out->chance = static_cast<std::int32_t>(x);
  return true;
}

bool cltKindInfoSet::ListKindsDroppingItem(int unique, KindDropRow* rows, int* rowCount) const {
  if (rows == nullptr || rowCount == nullptr) return false;
  const int capacity = *rowCount;
  int written = 0;
  const bool numeric = HeroGMLevel() >= 100;
  for (int kind = 0; kind < kKindSlots && written < capacity; ++kind) {
    const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
    cltDropQuad rate;
    if (info == nullptr || !GetKindDropRate(info, unique, &rate)) continue;
    KindDropRow& row = rows[written++];
    row = KindDropRow{};
    CopyWideText(row.name, info->GetDisplayName());
    if (!numeric) {
      ChanceWord(rate.chance, row.chance, std::size(row.chance));
    } else {
      SafeFormat(row.count, std::size(row.count), GetInterfaceText(737),
                 {rate.minimum, rate.maximum, rate.chance / 100.0});
    }
  }
  *rowCount = written;
  return true;
}

bool cltKindInfoSet::ListKindDrops(int kind, KindDropRow* rows, int* rowCount) const {
  if (kind < 0 || kind >= kKindSlots || rows == nullptr || rowCount == nullptr) return false;
  const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
  if (info == nullptr) return false;
  const cltKindItemTable& table = info->GetItemTable();
  const int level = info->level;
  std::int64_t total = table.SumDropProbability() + table.SumGroupProbability();
  if (total < 10000) total = 10000;
  const bool numeric = HeroGMLevel() >= 100;
  int written = 0;

  auto AddRow = [&](const char16_t* name, const cltDropQuad& item, std::int64_t chance) {
    KindDropRow& row = rows[written++];
    row = KindDropRow{};
    CopyWideText(row.name, name);
    SafeFormat(row.count, std::size(row.count), GetInterfaceText(735), {item.minimum, item.maximum});
    if (numeric) {
      SafeFormat(row.chance, std::size(row.chance), u"%6.2f%%", {static_cast<double>(chance) / 100.0});
    } else {
      ChanceWord(static_cast<int>(chance), row.chance, std::size(row.chance));
    }
    return written >= kMaxDropRows;
  };
  auto ItemName = [this](int unique) -> const char16_t* {
    return services_.getItemName ? services_.getItemName(unique, 0) : nullptr;
  };

  for (int g = 0; g < cltKindItemTable::kGroupDropCount; ++g) {
    const cltGroupDrop* drop = table.GetGroupDrop(g);
    const cltItemGroup* group = services_.getItemGroup ? services_.getItemGroup(drop->group) : nullptr;
    const cltItemGroupBracket* bracket = group != nullptr ? group->FindBracket(level) : nullptr;
    if (bracket == nullptr) continue;
    std::int64_t weight = bracket->GetTotalWeight();
    if (weight < 10000) weight = 10000;
    for (const cltDropQuad& item : bracket->items) {
      const char16_t* name = ItemName(item.unique);
      if (name == nullptr) continue;
      std::int64_t chance = static_cast<std::int64_t>(item.chance) * drop->probability / weight;
      if (total > 10000) chance = chance * 10000 / total;
      if (AddRow(name, item, chance)) {
        *rowCount = written;
        return true;
      }
    }
  }
  for (int d = 0; d < cltKindItemTable::kDropCount; ++d) {
    const cltDropQuad& item = table.GetDrop(d);
    const char16_t* name = ItemName(item.unique);
    if (name == nullptr) continue;
    const std::int64_t chance =
        total > 10000 ? static_cast<std::int64_t>(item.chance) * 10000 / total : item.chance;
    if (AddRow(name, item, chance)) {
      *rowCount = written;
      return true;
    }
  }
  *rowCount = written;
  return true;
}

// ---------------------------------------------------------------------------
// Description

bool cltKindInfoSet::BuildKindDescription(int kind, char16_t* text) const {
  const cltKindInfo* info = GetKindInfo(kind);
  if (info == nullptr || text == nullptr) return false;
  constexpr std::size_t kTextSize = 1024;
  const char16_t* creature = GetCreatureTypeText(info->creatureType);
  char16_t skillName[64] = {};
  const int skill = services_.magic != nullptr ? services_.magic->GetFirstValue(info->magic) : 0;
  if (skill <= 0 || services_.skills == nullptr || !services_.skills->GetSkillName(skill, skillName)) {
    CopyWideText(skillName, GetTextMgrText(1287));
  }
  FormatParamText(text, kTextSize, GetInterfaceText(731), u"$level", static_cast<int>(info->level),
                  u"$mindamage", info->GetAttack().minDamage, u"$maxdamage", info->GetAttack().maxDamage,
                  u"$defexp", info->experience, u"synname", creature != nullptr ? creature : u"");
  std::u16string result(text);
  static constexpr struct {
    std::uint64_t attribute;
    int key;
  } kAttributeTexts[] = {{kAttrBoss, 1142},       {kAttrNoStern, 1141},    {kAttrCallGhost, 1561},
                         {kAttrCurseAztek, 1819}, {kAttrCurseSnake, 2977}, {kAttrCurseNature, 2649},
                         {kAttrCurseGhost, 2703}, {kAttrWillPower, 2834}};
  for (const auto& entry : kAttributeTexts) {
    if (info->HasAttribute(entry.attribute)) result += GetInterfaceText(entry.key);
  }
  char16_t skillLine[256];
  SafeFormat(skillLine, std::size(skillLine), GetInterfaceText(432),
             {static_cast<const char16_t*>(skillName)});
  result += skillLine;
  CopyWideText(text, kTextSize, result.c_str());
  return true;
}

// ---------------------------------------------------------------------------
// Mercenary set-up and tool lists

bool cltKindInfoSet::InitSolFromKind(int kind, KindSolRecord& record, bool withEquipment) const {
  const cltKindInfo* info = kind >= 1 ? GetKindInfo(kind) : nullptr;
  if (info == nullptr) return false;
  record.SetKind(kind);
  record.SetLevel(info->level);
  const int skill = services_.magic != nullptr ? services_.magic->GetFirstValue(info->magic) : 0;
  if (skill > 0) record.SetFirstSkill(skill, ClampInt(info->level / 2, 1, 25));
  if (withEquipment) {
    cltItem item;
    if (services_.getDefaultKindItem && services_.getDefaultKindItem(kind, info->level, &item)) {
      record.PutEquipItem(item);
    }
    for (int i = 0; i < cltKindItemTable::kEquipCount; ++i) {
      const cltDefaultEquip& equip = info->GetItemTable().GetDefaultEquip(i);
      if (equip.unique <= 0 || !services_.makeDefaultItem) continue;
      item.Clear();
      if (!services_.makeDefaultItem(equip.unique, equip.variant, 0, &item)) continue;
      if (services_.isPlainKind && services_.isPlainKind(item)) item.SetCount(1000);
      if (equip.slot >= 0 && equip.slot <= 24) record.SetItem(equip.slot, item);
    }
  }
  record.CalculateStats();
  return true;
}

void cltKindInfoSet::FillKindComboBox(KindComboTarget& target) const {
  target.Reset();
  for (int kind = 0; kind < kKindSlots; ++kind) {
    const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
    if (info != nullptr) target.Add(info->GetDisplayName(), kind);
  }
}

// ---------------------------------------------------------------------------
// Built-in kinds and riding kinds

void cltKindInfoSet::RegisterKinds() {
  const std::int32_t defaultValue = kindDefaultValue_;
  // Every kind of the list is made anew.
  kinds_.fill(nullptr);
  kindRecords_.Clear();
  for (const KindListRow& row : kKindListRows) {
    // A kind that cannot be allocated leaves its slot empty.
    kinds_[static_cast<std::size_t>(row.slot)] = kindRecords_.Make(
        row.code, row.moveSpeed, row.footprint, defaultValue, static_cast<std::int32_t>(row.secondAttributes),
        static_cast<std::int32_t>(row.secondAttributes >> 32), 0, row.modelFlag);
  }
  IndexCodes();
  for (const KindTeachRow& row : kKindTeachRows) {
    cltKindInfo* info = GetKindInfo(row.slot);
    if (info == nullptr) continue;
    cltTeachList& list = row.lifeSkill ? info->GetLifeSkillTeachList() : info->GetMakeSkillTeachList();
    list.Add(row.skill, row.levelLimit);
  }
}

void cltKindInfoSet::RegisterRidingKinds() {
  for (const RidingRow& row : kRidingRows) {
    ridings_[static_cast<std::size_t>(row.number)].reset(new (std::nothrow)
                                                             cltRidingInfo(row.group, row.code, row.flag));
  }
}

// ---------------------------------------------------------------------------
// Attack data file

std::uint64_t cltKindInfoSet::ParseAttributeNames(const char16_t* text) {
  if (text == nullptr) return 0;
  constexpr std::size_t kWorkSize = 128;
  char16_t name[kWorkSize];
  std::size_t length = 0;
  std::uint64_t result = 0;
  auto Finish = [&]() {
    name[length] = 0;
    std::uint64_t value = 0;
    if (FindKindAttribute(name, &value)) {
      result |= value;
    } else {
      ShowMessage(u"fdf3df", u"%s", name);
    }
    length = 0;
  };
  for (const char16_t* p = text; *p != 0; ++p) {
    if (*p == u' ') continue;
    if (*p == u'+') {
      Finish();
      continue;
    }
    // A name longer than the work buffer keeps its first 127 characters
    // (it cannot be a known name then).
    if (length + 1 < kWorkSize) name[length++] = *p;
  }
  Finish();
  return result;
}

void cltKindInfoSet::LoadCharAttackInfo(const std::string& path) {
  NDataTable table;
  if (!table.Open(path)) return;

  char code[32];
  char16_t unusedName[32];
  char16_t attackType[64];
  char16_t weaponType[64];
  char16_t escapeType[64];
  char16_t equipType[64];
  char16_t className[64];
  char16_t creature[64];
  char16_t magic[64];
  char16_t jobKind[32];
  char extraCode1[32];
  char extraCode2[32];
  char16_t effect1[32];
  char16_t effect2[32];
  char linkedCode[32];
  char16_t attributes[256];
  char16_t bfAttackType[64];
  std::int32_t v[73] = {};  // integer cells by column number

  NDataColumn columns[73];
  int n = 0;
  auto Int = [&](int column) { columns[n++] = {NDataColumn::kInt32, &v[column], 4}; };
  auto Wide = [&](char16_t* buffer, int bytes) { columns[n++] = {NDataColumn::kWString, buffer, bytes}; };
  auto Narrow = [&](char* buffer, int bytes) { columns[n++] = {NDataColumn::kString, buffer, bytes}; };
  Narrow(code, sizeof(code));
  Wide(unusedName, sizeof(unusedName));
  Int(3);
  Int(4);
  Wide(attackType, sizeof(attackType));
  Wide(weaponType, sizeof(weaponType));
  Wide(escapeType, sizeof(escapeType));
  Wide(equipType, sizeof(equipType));
  Wide(className, sizeof(className));
  Wide(creature, sizeof(creature));
  Wide(magic, sizeof(magic));
  for (int c = 12; c <= 32; ++c) Int(c);
  Wide(jobKind, sizeof(jobKind));
  for (int c = 34; c <= 48; ++c) Int(c);
  Narrow(extraCode1, sizeof(extraCode1));
  Narrow(extraCode2, sizeof(extraCode2));
  Wide(effect1, sizeof(effect1));
  Wide(effect2, sizeof(effect2));
  Narrow(linkedCode, sizeof(linkedCode));
  Wide(attributes, sizeof(attributes));
  for (int c = 55; c <= 59; ++c) Int(c);
  Wide(bfAttackType, sizeof(bfAttackType));
  for (int c = 61; c <= 72; ++c) Int(c);
  columns[n] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);

  const cltAttackTypeInfoManager* types = services_.attackTypes;
  NameLookupCache<int> jobKinds(FindJobKind);
  NameLookupCache<std::uint64_t> classMasks(FindClassMask);
  NameLookupCache<int> creatureTypes(FindCreatureType);
  NameLookupCache<int> attackTypes(FindAttackType);
  NameLookupCache<int> magicCodes(FindMagicCode);
  NameLookupCache<int> bfAttackTypes(FindBFAttackType);
  int rowNumber = 0;
  while (!table.IsEnd() && table.ReadRow()) {
    ++rowNumber;
    const int weapon = types != nullptr ? types->FindWpnType(weaponType) : 0;
    const int escape = types != nullptr ? types->FindEscapeRate(escapeType) : 0;
    const int equip = types != nullptr ? types->FindEquipType(equipType) : 0;
    const int job = jobKinds(jobKind);
    const std::uint64_t classMask = classMasks(className);
    const int creatureType = creatureTypes(creature);

    const int kind = FindKindByCode(code);
    const int linked = FindKindByCode(linkedCode);
    const std::uint64_t attributeMask = ParseAttributeNames(attributes);
    cltKindInfo* info = kind >= 1 ? GetKindInfo(kind) : nullptr;
    if (info == nullptr) {
      ShowMessage(u"vcnkkhd8", u"%d vc78:[%s]", rowNumber, NarrowToWide(code).c_str());
      continue;
    }

    info->SetDisplayName(GetCharInfoText(v[3]));
    info->value4 = v[4];

    const int type = attackTypes(attackType);
    if (type < 0) {
      ShowMessage(u"vc8vjd", u"vc8763n:[%s %s]", NarrowToWide(code).c_str(), attackType);
      continue;
    }

    cltKindAttack attack;
    attack.attackType = type;
    attack.value16 = v[16];
    attack.value17 = v[17];
    attack.minDamage = v[18];
    attack.maxDamage = v[19];
    attack.value24 = v[24];
    attack.weaponType = weapon;
    attack.equipType = equip;
    info->SetAttack(attack);
    info->SetBaseValues(&v[27]);
    const cltKindHome home{static_cast<std::int16_t>(v[35]), static_cast<std::int16_t>(v[36]),
                           static_cast<std::int16_t>(v[37])};
    info->SetHome(home);

    info->experience = v[31];
    info->value22 = v[22];
    info->value20 = v[20];
    info->value21 = v[21];
    info->value23 = v[23];
    info->value25 = v[25];
    info->value26 = v[26];
    for (int i = 0; i < cltKindInfo::kTailValueCount; ++i) info->tailValues[i] = v[63 + i];
    info->value13 = v[13];
    info->flag14 = v[14] > 0 ? 1 : 0;
    info->value15 = v[15];
    info->value42 = v[42];
    info->flag43 = v[43] > 0 ? 1 : 0;

    info->ClearExtraValues();
    for (int c = 44; c <= 48; ++c) {
      if (v[c] > 0) info->AddExtraValue(v[c]);
    }

    const int magicKind = magicCodes(magic);
    info->magic = magicKind < 1 ? 0 : magicKind;
    info->value12 = v[12];
    info->level = static_cast<std::int16_t>(v[32]);
    info->jobKind = job;
    info->escapeType = escape;
    info->classMask = classMask;
    info->creatureType = creatureType;

    if (v[34] > 5) ShowMessage(u"not Grade", u"Grade:[%d]", v[34]);
    info->SetGrade(static_cast<std::uint8_t>(v[34] & 0xFF));

    info->SetHome(home);
    info->value38 = v[38];
    info->value39 = v[39];
    info->value40 = v[40];
    info->groupNumber = v[41];
    info->SetFirstExtraCode(extraCode1);
    info->SetSecondExtraCode(extraCode2);
    if (services_.runMode == kClientRunMode) {
      const int first = services_.findEffectKind ? services_.findEffectKind(effect1) : -1;
      const int second = services_.findEffectKind ? services_.findEffectKind(effect2) : -1;
      info->SetEffectNumbers(services_.runMode, first, second);
    }
    info->linkedKind = linked;
    info->AddAttributes(attributeMask);

    info->value55 = v[55] < 0 ? 5 : v[55];
    info->value56 = v[56] < 0 ? 0 : v[56];
    info->value57 = v[57] < 0 ? 1 : v[57];
    info->value58 = v[58] < 0 ? 5 : v[58];
    info->value59 = v[59] < 0 ? 5 : v[59];

    const int bfType = bfAttackTypes(bfAttackType);
    if (bfType >= 0) info->bfAttackType = bfType;

    info->value61 = ClampInt(v[61], 1, 10);
    info->value62 = ClampInt(v[62], 1, 10);
  }
}

// ---------------------------------------------------------------------------
// 3D settings

void cltKindInfoSet::ApplyCharacter3DSettings() {
  platform::RemoveFile(platform::NativePath(Path("NChar3D/errorlog.txt")));
  if (models_) {
    std::vector<int> indices;
    for (int kind = 2; kind < kKindSlots; ++kind) {
      const cltKindInfo* info = kinds_[static_cast<std::size_t>(kind)];
      if (info == nullptr || info->Get3DKey()[0] == 0) continue;
      ApplyUIOffsets(false, kind);
      indices.clear();
      if (!models_->GetAnimations(info->Get3DKey(), indices)) continue;
      for (int index : indices) AddAnimationFrom3D(kind, index);
    }
    for (int number = 1; number < kRidingSlots; ++number) {
      const cltRidingInfo* riding = ridings_[static_cast<std::size_t>(number)].get();
      if (riding != nullptr && riding->GetCode()[0] != 0) ApplyUIOffsets(true, number);
    }
  }
  models_.reset();
}

void cltKindInfoSet::ApplyUIOffsets(bool riding, int number) {
  if (services_.runMode != kClientRunMode || !models_) return;
  const char* name = nullptr;
  if (riding) {
    const cltRidingInfo* info = GetRidingInfo(number);
    if (info != nullptr) name = info->GetCode();
  } else {
    const cltKindInfo* info = GetKindInfo(number);
    if (info != nullptr) name = info->Get3DKey();
  }
  if (name == nullptr || name[0] == 0) return;
  cltKindUIOffset offset;
  offset.scale = PropertyHundredths(models_->GetModelProperty(name, "UIDIFFSCALE"), 1.0f);
  offset.ui[0] = PropertyHundredths(models_->GetModelProperty(name, "UIDIFFXPOS"), 0.0f);
  offset.ui[1] = PropertyHundredths(models_->GetModelProperty(name, "UIDIFFYPOS"), 0.0f);
  offset.ui[2] = PropertyHundredths(models_->GetModelProperty(name, "UIDIFFZPOS"), 0.0f);
  offset.adjust[0] = PropertyHundredths(models_->GetModelProperty(name, "ADJUSTXPOS"), 0.0f);
  offset.adjust[1] = PropertyHundredths(models_->GetModelProperty(name, "ADJUSTYPOS"), 0.0f);
  offset.adjust[2] = PropertyHundredths(models_->GetModelProperty(name, "ADJUSTZPOS"), 0.0f);
  if (riding) {
    ridings_[static_cast<std::size_t>(number)]->SetUIOffset(offset);
  } else {
    kinds_[static_cast<std::size_t>(number)]->SetUIOffset(services_.runMode, offset);
  }
}

void cltKindInfoSet::AddAnimationFrom3D(int kind, int animationIndex) {
  cltKindInfo* info = GetKindInfo(kind);
  if (info == nullptr || info->Get3DKey()[0] == 0 || !models_) return;
  const int a = animationIndex;
  const int code = (a - 1) / 10 + 1;
  const int variant = (a - 1) % 10;
  if (kind <= 50 && !(a >= 1001 && a <= 10000) && variant != info->GetWeaponType()) {
    if (!(IsWeaponIndependentAnimation(code) && variant == 1)) return;
  }
  const char* key = info->Get3DKey();
  const KindModelSource::Animation* record = models_->GetAnimation(key, a);
  if (record == nullptr) return;
  const int rate = TruncToInt(static_cast<double>(record->rate) * 100.0);
  int length = TruncToInt(static_cast<double>(record->length) * kFramesPerSecond);
  if (length < 1) length = 1;
  const int third = TruncToInt(record->third);
  cltAniInstantList instants;
  for (int k = 0; k < kInstantKeyCount; ++k) {
    const float t = models_->GetEventTime(key, a, GetInstantKeyName(k));
    if (!(t > 0.0f)) continue;
    int frame = TruncToInt(static_cast<double>(t) * kFramesPerSecond);
    if (frame < 1) frame = 1;
    instants.Append(ClampToInt16(frame));
  }
  const bool trail = NarrowEquals(models_->GetAnimationProperty(key, a, "ENABLETRAIL"), "TRUE");
  info->AddAnimation(a, rate, length, third, instants, trail);
}

// ---------------------------------------------------------------------------
// Sound, extra, one-level and monster files

void cltKindInfoSet::LoadCharSoundEffectInfo(const std::string& path) {
  NDataTable table;
  if (!table.Open(path)) return;
  char code[128];
  char16_t names[cltKindInfo::kSoundCount][128];
  NDataColumn columns[cltKindInfo::kSoundCount + 2];
  int n = 0;
  columns[n++] = {NDataColumn::kString, code, sizeof(code)};
  for (auto& name : names) columns[n++] = {NDataColumn::kWString, name, sizeof(name)};
  columns[n] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd() && table.ReadRow()) {
    cltKindInfo* info = GetKindInfo(FindKindByCode(code));
    if (info == nullptr) continue;
    for (int i = 0; i < cltKindInfo::kSoundCount; ++i) {
      int number = 0;
      if (!WideEquals(names[i], u"NULL") && services_.findSoundEffect)
        number = services_.findSoundEffect(names[i]);
      info->sounds[i] = number > 0 ? number : 0;
    }
  }
}

void cltKindInfoSet::SetCharEtcInfo(const std::string& path) {
  NDataTable table;
  if (!table.Open(path)) {
    ShowMessage(u"SetWpnType()", u"cltKindInfoSet::SetCharEtcInfo");
    return;
  }
  char code[60];
  std::int32_t v[12] = {};
  char16_t flagText[32];
  NDataColumn columns[13];
  int n = 0;
  columns[n++] = {NDataColumn::kString, code, sizeof(code)};
  for (int c = 2; c <= 11; ++c) columns[n++] = {NDataColumn::kInt32, &v[c], 4};
  columns[n++] = {NDataColumn::kWString, flagText, sizeof(flagText)};
  columns[n] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd()) {
    code[0] = 0;
    v[2] = v[3] = v[4] = v[5] = 0;
    if (!table.ReadRow()) break;
    cltKindInfo* info = GetKindInfo(FindKindByCode(code));
    if (info == nullptr) {
      ShowMessage(u"not Kind", u"Kind:[%s]", NarrowToWide(code).c_str());
      continue;
    }
    info->SetEtcPair(v[2], v[3]);
    info->showFlagA = v[4] > 0 ? 1 : 0;
    info->showFlagB = v[5] > 0 ? 1 : 0;
    info->SetExplainText(services_.runMode, v[6]);
    for (int c = 7; c <= 11; ++c) {
      if (v[c] != 0) info->AddTalkText(services_.runMode, GetNPCText(v[c]));
    }
  }
}

void cltKindInfoSet::LoadCharItemInfo(const std::string& path) {
  platform::File file;
  if (!file.Open(platform::NativePath(path), platform::OpenMode::Read)) {
    ShowMessage(u"aa8vnv", u"dfj983jf");
    return;
  }
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kKindSlots) * kItemRecordSize, 0);
  std::size_t size = 0;
  while (size < buffer.size()) {
    const std::int64_t got = file.Read(buffer.data() + size, buffer.size() - size);
    if (got <= 0) break;
    size += static_cast<std::size_t>(got);
  }
  ApplyCharItemInfo(buffer.data(), size);
}

void cltKindInfoSet::ApplyCharItemInfo(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return;
  std::size_t records = size / kItemRecordSize;
  if (records > static_cast<std::size_t>(kKindSlots)) records = kKindSlots;
  for (std::size_t n = 1; n < records; ++n) {
    cltKindInfo* info = kinds_[n];
    const std::uint8_t* record = data + n * kItemRecordSize;
    if (info == nullptr || platform::le::ReadI32(record) <= 0) continue;
    cltKindItemTable& table = info->GetItemTable();
    table.Reset();
    for (int i = 0; i < cltKindItemTable::kDropCount; ++i) {
      const std::uint8_t* e = record + 4 + i * 16;
      const int unique = platform::le::ReadI32(e);
      if (unique > 0)
        table.AddDrop(unique, platform::le::ReadI32(e + 4), platform::le::ReadI32(e + 8),
                      platform::le::ReadI32(e + 12));
    }
    for (int i = 0; i < cltKindItemTable::kQuestDropCount; ++i) {
      const std::uint8_t* e = record + 116 + i * 24;
      const int unique = platform::le::ReadI32(e + 8);
      if (unique > 0) {
        table.AddQuestDrop(unique, platform::le::ReadI32(e + 12), platform::le::ReadI32(e + 16),
                           platform::le::ReadI32(e + 20), platform::le::ReadI32(e),
                           platform::le::ReadI32(e + 4));
      }
    }
    for (int i = 0; i < cltKindItemTable::kGroupDropCount; ++i) {
      const std::uint8_t* e = record + 284 + i * 8;
      table.AddGroupDrop(platform::le::ReadI32(e), platform::le::ReadI32(e + 4));
    }
    for (int i = 0; i < cltKindItemTable::kEquipCount; ++i) {
      const std::uint8_t* e = record + 340 + i * 12;
      table.AddDefaultEquip(platform::le::ReadI32(e), platform::le::ReadI32(e + 4),
                            platform::le::ReadI32(e + 8));
    }
  }
}

void cltKindInfoSet::SetOneLevelSolInfoData(const std::string& path) {
  NDataTable table;
  if (!table.Open(path)) {
    ShowMessage(u"SetWpnType()", u"cltKindInfoSet::SetOneLevelSolInfoData");
    return;
  }
  char code[32];
  std::int32_t v[9] = {};
  std::int64_t value64 = 0;
  char kindCodes[5][32];
  NDataColumn columns[14];
  int n = 0;
  columns[n++] = {NDataColumn::kString, code, sizeof(code)};
  for (int c = 2; c <= 6; ++c) columns[n++] = {NDataColumn::kInt32, &v[c], 4};
  columns[n++] = {NDataColumn::kInt64, &value64, 8};
  columns[n++] = {NDataColumn::kInt32, &v[8], 4};
  for (auto& kindCode : kindCodes) columns[n++] = {NDataColumn::kString, kindCode, sizeof(kindCode)};
  columns[n] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd()) {
    code[0] = 0;
    for (auto& kindCode : kindCodes) kindCode[0] = 0;
    if (!table.ReadRow()) break;
    const int kind = FindKindByCode(code);
    cltKindInfo* info = GetKindInfo(kind);
    const bool oneLevelKind = (kind >= 51 && kind <= 200) || (kind >= 1901 && kind <= 2000);
    if (!oneLevelKind || info == nullptr) {
      ShowMessage(u"not Kind", u"Kind:[%s]", NarrowToWide(code).c_str());
      continue;
    }
    cltOneLevelSolBlock block;
    block.values[0] = v[5];
    block.values[1] = v[6];
    block.value64 = value64;
    block.firstKind = FindKindByCode(kindCodes[0]);
    for (int i = 1; i < 5; ++i) {
      if (NarrowEquals(kindCodes[i], "NULL")) continue;
      const int other = FindKindByCode(kindCodes[i]);
      if (other <= 0) continue;
      for (std::int32_t& place : block.kinds) {
        if (place < 1) {
          place = other;
          break;
        }
      }
    }
    if (info->GetOneLevelSolInfo() != nullptr) block.grade = info->GetOneLevelSolInfo()->block.grade;
    const std::int32_t level = v[2] <= 0 ? 1 : v[2];
    if (!info->SetOneLevelSolInfo(1, v[3], 0, static_cast<std::int16_t>(v[4]), &block, level, v[8])) {
      ShowMessage(u"Kind SetError", u"Kind:[%s]", NarrowToWide(code).c_str());
    }
  }
}

void cltKindInfoSet::LoadCharMonsterInfo(const std::string& path) {
  NDataTable table;
  if (!table.Open(path)) return;
  char code[60];
  std::int32_t valueA = 0;
  std::int32_t party = 0;
  char16_t flagText[32];
  char16_t difficulty[32];
  const NDataColumn columns[] = {{NDataColumn::kString, code, sizeof(code)},
                                 {NDataColumn::kInt32, &valueA, 4},
                                 {NDataColumn::kInt32, &party, 4},
                                 {NDataColumn::kWString, flagText, sizeof(flagText)},
                                 {NDataColumn::kWString, difficulty, sizeof(difficulty)},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd() && table.ReadRow()) {
    const int kind = FindKindByCode(code);
    if (kind < 1 || kind >= kKindSlots) {
      ShowMessage(u"not Kind", u"Kind:[%s]", NarrowToWide(code).c_str());
      continue;
    }
    cltKindInfo* info = GetKindInfo(kind);
    if (info == nullptr || !info->HasAttribute(kAttrMonster)) continue;
    info->monsterValueA = valueA;
    info->partySize = party;
    if (party > 1) info->AddAttributes(kAttrPartyMonster);
    info->difficulty = static_cast<std::uint8_t>(FindDifficulty(difficulty));
  }
}
