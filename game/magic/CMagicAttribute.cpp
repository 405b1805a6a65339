#include "game/magic/CMagicAttribute.h"

#include "game/anim/AnimationCodeTable.h"
#include "game/attack/AttackTypeTables.h"
#include "game/common/GameText.h"
#include "platform/MessageBox.h"
#include "support/NDataTable.h"
#include "support/ShowMessage.h"

struct CMagicAttribute::Tables {
  MagicAttributeRecord records[kMagicKindCount][kGradeCount][kSlotCount];
};

namespace {

constexpr struct {
  const char16_t* name;
  int value;
} kTargetKinds[] = {
    {u"ENEMY", 1},
    {u"ENEMYGUN", 2},
    {u"ENEMYBOW", 3},
    {u"ENEMYCANNON", 4},
    {u"ENEMYSWORD", 5},
    {u"ENEMYSPEAR", 6},
    {u"ENEMYAXE", 7},
    {u"ENEMYSTAFF", 8},
    {u"ENEMYGTR", 9},
    {u"ENEMYSAW", 10},
    {u"ENEMYMELEE", 11},
    {u"ENEMYRANGE", 12},
    {u"ENEMYEXCEPTHERO", 13},
    {u"SELF", 14},
    {u"FRIENDLY", 15},
    {u"FRIENDLYRANGE", 16},
    {u"FRIENDLYMELEE", 17},
    {u"HEAL", 18},
    {u"ALL", 19},
    {u"DEADALLY", 20},
    {u"SYNCOPEALLY", 21},
};

int FindTargetKind(const char16_t* name) {
  for (const auto& row : kTargetKinds) {
    if (WideEquals(row.name, name)) return row.value;
  }
  return -1;
}

int ActivationOf(const char16_t* name) {
  if (WideEquals(name, u"PASSIVE")) return kMagicPassive;
  if (WideEquals(name, u"SUB")) return kMagicSub;
  if (WideEquals(name, u"SUB2")) return kMagicSub2;
  return kMagicActive;
}

int BurnModeOf(const char16_t* name) {
  if (WideEquals(name, u"BURNON")) return 1;
  if (WideEquals(name, u"BURNOFF")) return 2;
  return 0;
}

std::int16_t AttachOf(const char16_t* name) { return WideEquals(name, u"CENTER") ? 2 : 1; }

}  // namespace

CMagicAttribute::CMagicAttribute() : CMagicAttribute(Services{}) {}

CMagicAttribute::CMagicAttribute(Services services)
    : services_(std::move(services)),
      tables_(std::make_unique<Tables>()),
      infos_(std::make_unique<MagicInfo[]>(kMagicKindCount)) {}

CMagicAttribute::~CMagicAttribute() = default;

MagicAttributeRecord& CMagicAttribute::Record(int kind, int grade, int slot) {
  return tables_->records[kind][grade][slot];
}

const MagicAttributeRecord* CMagicAttribute::GetAttribute(int kind, int grade, int mode,
                                                          int battleField) const {
  if (grade < 0 || grade >= kGradeCount || kind < 0 || kind > kMagicKindMax) return nullptr;
  int slot = 0;
  if (mode == 1) {
    slot = 1;
  } else if (mode == 2) {
    slot = 1;
    grade = kGradeCount - 1;
  }
  if (battleField == 1) slot = 2;
  return &tables_->records[kind][grade][slot];
}

MagicInfo* CMagicAttribute::GetMagicInfo(int kind) {
  return kind >= 0 && kind <= kMagicKindMax ? &infos_[static_cast<std::size_t>(kind)] : nullptr;
}

const MagicInfo* CMagicAttribute::GetMagicInfo(int kind) const {
  return kind >= 0 && kind <= kMagicKindMax ? &infos_[static_cast<std::size_t>(kind)] : nullptr;
}

int CMagicAttribute::GetFirstValue(int kind) const {
  const MagicInfo* info = GetMagicInfo(kind);
  return info != nullptr ? info->skill : 0;
}

const MagicEffectSet* CMagicAttribute::GetEffectSet1(int kind) const {
  const MagicInfo* info = GetMagicInfo(kind);
  return info != nullptr ? &info->effectSet1 : nullptr;
}
const MagicEffectSet* CMagicAttribute::GetEffectSet2(int kind) const {
  const MagicInfo* info = GetMagicInfo(kind);
  return info != nullptr ? &info->effectSet2 : nullptr;
}
const MagicEffectSet* CMagicAttribute::GetEffectSet3(int kind) const {
  const MagicInfo* info = GetMagicInfo(kind);
  return info != nullptr ? &info->effectSet3 : nullptr;
}

bool CMagicAttribute::IsRangeMagic(int kind) const {
  const MagicInfo* info = GetMagicInfo(kind);
  return info != nullptr && info->range != 0;
}

cltStatusFlags* CMagicAttribute::GetStatusFlags(cltStatusFlags* out, int kind) const {
  if (out == nullptr) return nullptr;
  const MagicInfo* info = GetMagicInfo(kind);
  *out = info != nullptr ? info->status : cltStatusFlags{};
  return out;
}

int CMagicAttribute::GetStatusRate(int kind, const cltStatusFlags& status) const {
  const MagicInfo* info = GetMagicInfo(kind);
  if (info == nullptr) return 100;
  for (const MagicStatusRate& entry : info->statusRates) {
    if (entry.status.IsEmpty()) break;
    if (entry.status.Intersects(status)) return entry.rate;
  }
  return 100;
}

const MagicLink* CMagicAttribute::GetLink(int index) const {
  return index >= 0 && index < linkCount_ ? &links_[index] : nullptr;
}

int CMagicAttribute::EffectKind(const char16_t* name) const {
  return services_.findEffectKind ? services_.findEffectKind(name) : -1;
}

cltStatusFlags CMagicAttribute::Status(const char16_t* name) const {
  return services_.findStatus ? services_.findStatus(name) : cltStatusFlags{};
}

void CMagicAttribute::ReadAttribute(const std::string& path, int slot, bool overwrite) {
  if (slot < 0 || slot >= kSlotCount) return;
  NDataTable table;
  if (!table.Open(path)) {
    platform::ShowMessageBox(nullptr, u"LoadFail Magic.ndt()", u"CMagicAttribute::ReadAttribute",
                             platform::mb::Ok);
    return;
  }
  // Cells in file order: w = wide text (the size in bytes), i = integer.
  char16_t code[32];
  char16_t unused[64];
  char16_t activation[32];
  char16_t category[64];
  char16_t target[64];
  char16_t reach[64];
  char16_t grid[64];
  char16_t linked1[64];
  char16_t linked2[64];
  char16_t flag[32];
  char16_t burn[64];
  std::int32_t v[63] = {};  // integer cells by column number
  auto Int = [&v](int column) { return NDataColumn{NDataColumn::kInt32, &v[column], 4}; };
  auto Text = [](char16_t* buffer, int bytes) { return NDataColumn{NDataColumn::kWString, buffer, bytes}; };
  NDataColumn columns[64];
  int n = 0;
  columns[n++] = Text(code, sizeof(code));
  columns[n++] = Text(unused, sizeof(unused));
  for (int c = 3; c <= 7; ++c) columns[n++] = Int(c);
  columns[n++] = Text(activation, sizeof(activation));
  columns[n++] = Text(category, sizeof(category));
  columns[n++] = Text(target, sizeof(target));
  columns[n++] = Text(reach, sizeof(reach));
  columns[n++] = Text(grid, sizeof(grid));
  columns[n++] = Int(13);
  columns[n++] = Int(14);
  columns[n++] = Text(linked1, sizeof(linked1));
  for (int c = 16; c <= 51; ++c) columns[n++] = Int(c);
  columns[n++] = Text(linked2, sizeof(linked2));
  columns[n++] = Int(53);
  columns[n++] = Text(flag, sizeof(flag));
  for (int c = 55; c <= 57; ++c) columns[n++] = Int(c);
  columns[n++] = Text(burn, sizeof(burn));
  for (int c = 59; c <= 62; ++c) columns[n++] = Int(c);
  columns[n] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);

  while (!table.IsEnd() && table.ReadRow()) {
    const int kind = FindMagicCode(code);
    if (kind <= 0) {
      ShowMessage(u"Feesdaf", u"fsd5:%s", code);
      continue;
    }
    const int grade = v[4];
    if (grade < 0 || grade >= kGradeCount) {
      ShowMessage(u"sa222Feesdaf", u"fsd5:%s", code);
      break;
    }
    MagicAttributeRecord& r = Record(kind, grade, slot);
    if (!overwrite && r.magicKind > 0) {
      ShowMessage(u"dsssa222Feesdaf", u"fsd5:%s", code);
      break;
    }
    r.magicKind = kind;
    r.value3 = v[3];
    r.grade = grade;
    r.maxSkillLevel = v[5];
    r.value6 = v[6];
    r.value7 = v[7];
    if (WideEquals(flag, u"TRUE")) r.flags |= 1u;
    r.plain = {v[50], v[51]};
    r.category = FindAttackCategory(category);
    const int targetKind = FindTargetKind(target);
    if (targetKind < 0) {
      ShowMessage(u"vds3fdsfs", u"Fsdf3df:%s", target);
    } else {
      r.targetKind = targetKind;
    }
    const int reachValue = FindReachKeyword(reach);
    if (reachValue < 0) {
      ShowMessage(u"vd22s3fdsfs2", u"Fsdf3df:%s", reach);
    } else {
      r.reach = reachValue;
    }
    r.attackGrid = slot == 2 ? FindBFAttackArea(grid) : FindAttackArea(grid);
    if (r.attackGrid < 1) ShowMessage(u"Fdwf3dsf", u"222fds3ff:%s", grid);
    r.activation = ActivationOf(activation);
    r.pair1 = {v[13], v[14]};
    r.linkedMagic1 = FindMagicCode(linked1);
    r.value16 = v[16];
    r.statPair2 = {v[17], v[18]};
    r.flagA = v[19] > 0 ? 1 : 0;
    r.statPair3 = {v[20], v[21]};
    r.flagB = v[22] > 0 ? 1 : 0;
    for (int i = 0; i < 8; ++i) r.pairs4to11[i] = {v[23 + 2 * i], v[24 + 2 * i]};
    for (int i = 0; i < 7; ++i) r.block[i] = v[39 + i];
    for (int i = 0; i < 4; ++i) r.values46to49[i] = v[46 + i];
    r.linkedMagic2 = FindMagicCode(linked2);
    r.value53 = static_cast<std::int16_t>(v[53]);
    r.checkPair[0] = static_cast<std::int16_t>(v[55]);
    r.checkPair[1] = static_cast<std::int16_t>(v[56]);
    r.areaValue = v[57];
    r.burnMode = BurnModeOf(burn);
    r.countValue = v[59];
    r.value60 = v[60];
    r.value61 = v[61];
    r.value62 = static_cast<std::int16_t>(v[62]);
  }
  InheritGrades(slot);
}

void CMagicAttribute::InheritGrades(int slot) {
  for (int kind = 0; kind <= kMagicKindMax; ++kind) {
    if (Record(kind, 0, slot).magicKind == 0) continue;
    for (int grade = 1; grade < kGradeCount; ++grade) {
      if (Record(kind, grade, slot).magicKind <= 0) Record(kind, grade, slot) = Record(kind, grade - 1, slot);
    }
  }
}

void CMagicAttribute::ReadAnimation(const std::string& path) {
  NDataTable table;
  if (!table.Open(path)) {
    platform::ShowMessageBox(nullptr, u"LoadFail MagicAnimation.ndt", u"CMagicAttribute::ReadAnimation",
                             platform::mb::Ok);
    return;
  }
  char16_t code[32];
  std::int32_t number = 0;
  char16_t object[256];
  char16_t cells[18][32];  // columns 4..21
  NDataColumn columns[22];
  int n = 0;
  columns[n++] = {NDataColumn::kWString, code, sizeof(code)};
  columns[n++] = {NDataColumn::kInt32, &number, 4};
  columns[n++] = {NDataColumn::kWString, object, sizeof(object)};
  for (auto& cell : cells) columns[n++] = {NDataColumn::kWString, cell, sizeof(cell)};
  columns[n] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);
  auto Cell = [&cells](int column) -> const char16_t* { return cells[column - 4]; };

  while (!table.IsEnd() && table.ReadRow()) {
    const int kind = FindMagicCode(code);
    if (kind <= 0) {
      ShowMessage(u"2aaFeesdaf", u"fsd5:%s", code);
      continue;
    }
    MagicInfo& info = infos_[static_cast<std::size_t>(kind)];
    info.objectType = FindMagicObjectType(object[0] != 0 ? object : nullptr);

    MagicEffectSet set1;
    set1.motion = static_cast<std::int16_t>(FindAnimationCode(Cell(4)));
    set1.camera = WideEquals(Cell(5), u"TRUE") ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      set1.effects[i] = static_cast<std::int16_t>(EffectKind(Cell(6 + i)));
      set1.attach[i] = 1;
    }
    info.effectSet1 = set1;

    MagicEffectSet set2;
    set2.motion = static_cast<std::int16_t>(FindAnimationCode(Cell(9)));
    set2.camera = WideEquals(Cell(10), u"TRUE") ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      set2.effects[i] = static_cast<std::int16_t>(EffectKind(Cell(11 + 2 * i)));
      set2.attach[i] = AttachOf(Cell(12 + 2 * i));
    }
    info.effectSet2 = set2;

    info.range = WideEquals(Cell(17), u"RANGE") ? 1 : 0;
    info.status = Status(Cell(18));

    MagicEffectSet set3;
    for (int i = 0; i < 3; ++i) {
      set3.effects[i] = static_cast<std::int16_t>(EffectKind(Cell(19 + i)));
      set3.attach[i] = 1;
    }
    info.effectSet3 = set3;
  }
}

void CMagicAttribute::ReadEtcInfo(const std::string& path) {
  NDataTable table;
  if (!table.Open(path)) {
    platform::ShowMessageBox(nullptr, u"LoadFail MagicEtcInfo.ndt()", u"CMagicAttribute::ReadEtcInfo",
                             platform::mb::Ok);
    return;
  }
  linkCount_ = 0;
  for (MagicLink& link : links_) link = MagicLink{};

  char16_t code[32];
  char16_t attributes[1024];
  char16_t statusNames[5][32];
  std::int32_t rates[5] = {};
  char16_t magicA[32];
  char16_t magicB[32];
  NDataColumn columns[15];
  int n = 0;
  columns[n++] = {NDataColumn::kWString, code, sizeof(code)};
  columns[n++] = {NDataColumn::kWString, attributes, sizeof(attributes)};
  for (int i = 0; i < 5; ++i) {
    columns[n++] = {NDataColumn::kWString, statusNames[i], sizeof(statusNames[i])};
    columns[n++] = {NDataColumn::kInt32, &rates[i], 4};
  }
  columns[n++] = {NDataColumn::kWString, magicA, sizeof(magicA)};
  columns[n++] = {NDataColumn::kWString, magicB, sizeof(magicB)};
  columns[n] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);

  while (!table.IsEnd() && table.ReadRow()) {
    const int kind = FindMagicCode(code);
    if (kind <= 0) continue;
    MagicInfo& info = infos_[static_cast<std::size_t>(kind)];
    for (MagicStatusRate& entry : info.statusRates) entry = MagicStatusRate{};
    for (int i = 0; i < MagicInfo::kStatusRateCount; ++i) {
      const cltStatusFlags status = Status(statusNames[i]);
      if (status.IsEmpty()) break;
      info.statusRates[i] = {status, rates[i]};
    }
    const int a = FindMagicCode(magicA);
    const int b = FindMagicCode(magicB);
    if (a >= 1 && b >= 1 && linkCount_ < kMaxLinks) links_[linkCount_++] = {a, b, kind};
  }
}

void CMagicAttribute::Reset() {
  for (auto& grades : tables_->records) {
    for (auto& slots : grades) {
      for (MagicAttributeRecord& record : slots) record = MagicAttributeRecord{};
    }
  }
  for (int kind = 0; kind < kMagicKindCount; ++kind) {
    MagicInfo& info = infos_[static_cast<std::size_t>(kind)];
    const std::int32_t skill = info.skill;
    info = MagicInfo{};
    info.skill = skill;
  }
}
