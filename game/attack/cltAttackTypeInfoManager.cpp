#include "game/attack/cltAttackTypeInfoManager.h"

#include "game/attack/AttackTypeTables.h"
#include "game/common/GameText.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NDataTable.h"
#include "support/ShowMessage.h"

namespace {

constexpr int kNameCells = 128;  // characters of the name columns
constexpr int kShortCells = 64;  // characters of the attack-type keyword columns

template <typename Array>
auto* Slot(Array& array, int index) {
  return index >= 0 && index < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(index)].get()
                                                              : nullptr;
}

void OpenFailure(const char16_t* text, const char16_t* title) {
  platform::ShowMessageBox(nullptr, text, title, platform::mb::Ok);
}

}  // namespace

cltAttackTypeInfoManager::Environment& cltAttackTypeInfoManager::DefaultEnvironment() {
  static Environment environment;
  return environment;
}

cltAttackTypeInfoManager::cltAttackTypeInfoManager() : cltAttackTypeInfoManager(DefaultEnvironment()) {}

cltAttackTypeInfoManager::cltAttackTypeInfoManager(const Environment& environment)
    : environment_(environment) {
  // The attack-type tables name weapon types, so those come first.
  SetEscapeRate();
  SetWpnType();
  SetEquipType();
  SetAttackType();
  SetBFAttackType();
}

cltAttackTypeInfoManager::~cltAttackTypeInfoManager() = default;

std::string cltAttackTypeInfoManager::Path(const char* relative) const {
  return JoinDataPath(environment_.root, relative);
}

int cltAttackTypeInfoManager::FindProjectile(const char16_t* name) const {
  return environment_.findProjectileKind ? environment_.findProjectileKind(name) : 0;
}

void cltAttackTypeInfoManager::SetEscapeRate() {
  NDataTable table;
  if (!table.Open(Path("CharInfo\\EscapeRate.ndt"))) {
    OpenFailure(u"LoadFail EscapeRate.ndt", u"cltAttackTypeInfoManager::SetEscapeRate");
    return;
  }
  std::int32_t index = 0;
  std::int32_t value = 0;
  char16_t name[kNameCells];
  char16_t text[kNameCells];
  const NDataColumn columns[] = {{NDataColumn::kInt32, &index, 4},
                                 {NDataColumn::kWString, name, sizeof(name)},
                                 {NDataColumn::kInt32, &value, 4},
                                 {NDataColumn::kWString, text, sizeof(text)},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd() && table.ReadRow()) {
    if (index < 0 || index >= kEscapeRateSlots) {
      ShowMessage(u"x3Vdssd", u"desqa:%d", index);  // no such slot: reported as a taken one
      continue;
    }
    if (escapeRates_[static_cast<std::size_t>(index)]) {
      ShowMessage(u"x3Vdssd", u"desqa:%d", index);
      continue;
    }
    auto record = std::make_unique<cltEscapeRateInfo>();
    record->index = index;
    CopyWideText(record->name, name);
    record->value = value;
    CopyWideText(record->text, text);
    escapeRates_[static_cast<std::size_t>(index)] = std::move(record);
  }
}

void cltAttackTypeInfoManager::SetWpnType() {
  NDataTable table;
  const std::string path = "LANG/" + platform::Utf16ToUtf8(environment_.language) + "/CharInfo/WpnType.ndt";
  if (!table.Open(Path(path.c_str()))) {
    OpenFailure(u"LoadFail WpnType.ndt", u"cltAttackTypeInfoManager::SetWpnType");
    return;
  }
  std::int32_t index = 0;
  std::int32_t coefficients[4] = {};
  char16_t name[kNameCells];
  char16_t text[kNameCells];
  const NDataColumn columns[] = {{NDataColumn::kInt32, &index, 4},
                                 {NDataColumn::kWString, name, sizeof(name)},
                                 {NDataColumn::kWString, text, sizeof(text)},
                                 {NDataColumn::kInt32, &coefficients[0], 4},
                                 {NDataColumn::kInt32, &coefficients[1], 4},
                                 {NDataColumn::kInt32, &coefficients[2], 4},
                                 {NDataColumn::kInt32, &coefficients[3], 4},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd() && table.ReadRow()) {
    if (index < 0 || index >= kWpnTypeSlots) {
      ShowMessage(u"Vdssd", u"desqa:%d", index);  // no such slot: reported as a taken one
      continue;
    }
    if (wpnTypes_[static_cast<std::size_t>(index)]) {
      ShowMessage(u"Vdssd", u"desqa:%d", index);
      continue;
    }
    auto record = std::make_unique<cltWpnTypeInfo>();
    record->index = index;
    CopyWideText(record->name, name);
    CopyWideText(record->text, text);
    for (int i = 0; i < 4; ++i) record->coefficients[i] = coefficients[i];
    wpnTypes_[static_cast<std::size_t>(index)] = std::move(record);
  }
}

void cltAttackTypeInfoManager::SetEquipType() {
  NDataTable table;
  if (!table.Open(Path("CharInfo/EquipType.ndt"))) {
    OpenFailure(u"LoadFail EquipType.ndt", u"cltAttackTypeInfoManager::SetEquipType");
    return;
  }
  std::int32_t index = 0;
  char16_t texts[4][kNameCells];
  const NDataColumn columns[] = {{NDataColumn::kInt32, &index, 4},
                                 {NDataColumn::kWString, texts[0], sizeof(texts[0])},
                                 {NDataColumn::kWString, texts[1], sizeof(texts[1])},
                                 {NDataColumn::kWString, texts[2], sizeof(texts[2])},
                                 {NDataColumn::kWString, texts[3], sizeof(texts[3])},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd() && table.ReadRow()) {
    if (index < 0 || index >= kEquipTypeSlots) {
      ShowMessage(u"Vdsset", u"desqet:%d", index);  // no such slot: reported as a taken one
      continue;
    }
    if (equipTypes_[static_cast<std::size_t>(index)]) {
      ShowMessage(u"Vdsset", u"desqet:%d", index);
      continue;
    }
    auto record = std::make_unique<cltEquipTypeInfo>();
    record->index = index;
    CopyWideText(record->name, texts[0]);
    CopyWideText(record->displayName, texts[1]);
    CopyWideText(record->text1, texts[2]);
    CopyWideText(record->text2, texts[3]);
    equipTypes_[static_cast<std::size_t>(index)] = std::move(record);
  }
}

void cltAttackTypeInfoManager::SetAttackType() {
  NDataTable table;
  if (!table.Open(Path("CharInfo\\AttackType.ndt"))) {
    ShowMessage(u"SetWpnType()", u"cltAttackTypeInfoManager::SetAttackType");
    return;
  }
  char16_t name[kNameCells];
  char16_t projectile[kShortCells];
  char16_t range[kShortCells];
  char16_t reach[kShortCells];
  char16_t area[kShortCells];
  char16_t weapon[kShortCells];
  const NDataColumn columns[] = {{NDataColumn::kWString, name, sizeof(name)},
                                 {NDataColumn::kWString, projectile, sizeof(projectile)},
                                 {NDataColumn::kWString, range, sizeof(range)},
                                 {NDataColumn::kWString, reach, sizeof(reach)},
                                 {NDataColumn::kWString, area, sizeof(area)},
                                 {NDataColumn::kWString, weapon, sizeof(weapon)},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd()) {
    name[0] = projectile[0] = range[0] = reach[0] = area[0] = weapon[0] = 0;
    if (!table.ReadRow()) break;
    const int type = FindAttackType(name);
    if (type < 0) {
      ShowMessage(u"Fd3ff", u"Fdf:%s", name);
      continue;
    }
    if (attackTypes_[static_cast<std::size_t>(type)]) {
      ShowMessage(u"fd08724", u"D983:%d", type);
      continue;
    }
    auto record = std::make_unique<cltAttackTypeInfo>();
    record->attackType = type;
    const int rangeKind = FindRangeKeyword(range);
    if (rangeKind < 0) ShowMessage(u"Vd3fdf", u"dsefdf:%s", range);
    record->rangeKind = rangeKind < 0 ? 0 : rangeKind;
    record->weaponType = FindWpnType(weapon);
    if (record->weaponType == 0) ShowMessage(u"F2efdds", u"Few:%s", weapon);
    const int reachKind = FindReachKeyword(reach);
    if (reachKind < 0) ShowMessage(u"Vd3fsdf", u"Fsd3df:%s", reach);
    record->reach = reachKind < 0 ? 0 : reachKind;
    record->attackArea = FindAttackArea(area);
    if (record->attackArea < 0) ShowMessage(u"Fdwf3dsf", u"fds3ff:%s", area);
    if (!WideEquals(projectile, u"NULL")) {
      record->projectileKind = FindProjectile(projectile);
      if (record->projectileKind <= 0) {
        ShowMessage(u"Fdsf3fdfd", u"FSdfsd:%s", projectile);
        record->projectileKind = 0;
      }
    }
    attackTypes_[static_cast<std::size_t>(type)] = std::move(record);
  }
}

void cltAttackTypeInfoManager::SetBFAttackType() {
  NDataTable table;
  if (!table.Open(Path("CharInfo\\BF_AttackType.ndt"))) {
    ShowMessage(u"SetBFAttackType()", u"cltAttackTypeInfoManager::SetBFAttackType");
    return;
  }
  char16_t name[kNameCells];
  char16_t projectile[kShortCells];
  char16_t range[kShortCells];
  char16_t reach[kShortCells];
  char16_t area[kShortCells];
  std::int32_t value = 0;
  char16_t weapon[kShortCells];
  const NDataColumn columns[] = {{NDataColumn::kWString, name, sizeof(name)},
                                 {NDataColumn::kWString, projectile, sizeof(projectile)},
                                 {NDataColumn::kWString, range, sizeof(range)},
                                 {NDataColumn::kWString, reach, sizeof(reach)},
                                 {NDataColumn::kWString, area, sizeof(area)},
                                 {NDataColumn::kInt32, &value, 4},
                                 {NDataColumn::kWString, weapon, sizeof(weapon)},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd()) {
    name[0] = projectile[0] = range[0] = reach[0] = area[0] = weapon[0] = 0;
    value = 0;
    if (!table.ReadRow()) break;
    const int type = FindBFAttackType(name);
    if (type < 0) {
      ShowMessage(u"BF_AttackType Error", u"AttackType Error :%s", name);
      continue;
    }
    if (bfAttackTypes_[static_cast<std::size_t>(type)]) {
      ShowMessage(u"fd08724", u"D983:%d", type);
      continue;
    }
    auto record = std::make_unique<cltBFAttackTypeInfo>();
    record->attackType = type;
    const int rangeKind = FindRangeKeyword(range);
    if (rangeKind < 0) ShowMessage(u"Vd3fdf", u"dsefdf:%s", range);
    record->rangeKind = rangeKind < 0 ? 0 : rangeKind;
    record->weaponType = FindWpnType(weapon);
    if (record->weaponType == 0) ShowMessage(u"F2efdds", u"Few:%s", weapon);
    const int reachKind = FindReachKeyword(reach);
    if (reachKind < 0) ShowMessage(u"Vd3fsdf", u"Fsd3df:%s", reach);
    record->reach = reachKind < 0 ? 0 : reachKind;
    record->attackArea = FindBFAttackArea(area);
    if (record->attackArea < 0) ShowMessage(u"Fdwf3dsf", u"fds3ff:%s", area);
    record->value = value;
    if (!WideEquals(projectile, u"NULL")) {
      record->projectileKind = FindProjectile(projectile);
      if (record->projectileKind <= 0) {
        ShowMessage(u"Fdsf3fdfd", u"FSdfsd:%s", projectile);
        record->projectileKind = 0;
      }
    }
    bfAttackTypes_[static_cast<std::size_t>(type)] = std::move(record);
  }
}

namespace {

template <typename Array>
int FindByName(const Array& array, const char16_t* name) {
  if (name == nullptr || WideEquals(name, u"NULL")) return 0;
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (array[i] && WideEquals(array[i]->name, name)) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

int cltAttackTypeInfoManager::FindEscapeRate(const char16_t* name) const {
  return FindByName(escapeRates_, name);
}
int cltAttackTypeInfoManager::FindWpnType(const char16_t* name) const { return FindByName(wpnTypes_, name); }
int cltAttackTypeInfoManager::FindEquipType(const char16_t* name) const {
  return FindByName(equipTypes_, name);
}

const char16_t* cltAttackTypeInfoManager::GetWpnTypeText(int index) const {
  const cltWpnTypeInfo* record = GetWpnTypeInfo(index);
  return record != nullptr ? record->text : nullptr;
}

const cltWpnTypeInfo* cltAttackTypeInfoManager::GetWpnTypeInfo(int index) const {
  return Slot(wpnTypes_, index);
}
const cltEscapeRateInfo* cltAttackTypeInfoManager::GetEscapeRateInfo(int index) const {
  return Slot(escapeRates_, index);
}
const cltEquipTypeInfo* cltAttackTypeInfoManager::GetEquipTypeInfo(int index) const {
  return Slot(equipTypes_, index);
}
const cltAttackTypeInfo* cltAttackTypeInfoManager::GetAttackTypeInfo(int attackType) const {
  return Slot(attackTypes_, attackType);
}
const cltBFAttackTypeInfo* cltAttackTypeInfoManager::GetBFAttackTypeInfo(int attackType) const {
  return Slot(bfAttackTypes_, attackType);
}

int cltAttackTypeInfoManager::GetProjectileKind(int attackType) const {
  if (attackType < 1 || attackType > kAttackTypeCount) return 0;
  const cltAttackTypeInfo* record = GetAttackTypeInfo(attackType);
  return record != nullptr ? record->projectileKind : 0;
}
