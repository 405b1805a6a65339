#include "game/char/cltSolInfo.h"

#include <cstring>

#include "game/char/CharServices.h"
#include "game/char/LevelUpTables.h"
#include "game/time/cltGameDate.h"
#include "platform/LittleEndian.h"

void cltSolInfo::Init() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  level = 1;
  life = (5 * 13 / 10 + 3 * level) * (5 / 2 + level + 100) / 100 + 5;
  mana = (5 * 7 / 10 + 3 * level) * (5 / 2 + level + 100) / 100 + 5;
  for (cltSolSkill& s : skills) s = cltSolSkill{};
  for (cltItem& item : items) item.Clear();
  leasePeriod = cltPeriod{};
}

void cltSolInfo::SetName(const char16_t* text) {
  int n = 0;
  if (text != nullptr) {
    for (; n < kNameLength - 1 && text[n] != 0; ++n) name[n] = text[n];
  }
  for (; n < kNameLength; ++n) name[n] = 0;
}

void cltSolInfo::CopyFrom(const cltSolInfo& other) {
  if (&other == this) return;
  std::uint8_t keepBytes[6];
  std::memcpy(keepBytes, localBytes, sizeof(keepBytes));
  const std::int32_t keepValue = localValue;
  *this = other;
  SetName(other.name);
  std::memcpy(localBytes, keepBytes, sizeof(keepBytes));
  localValue = keepValue;
}

bool cltSolInfo::HasSkillUnique(int skillUnique) const { return FindPairValue5(skillUnique) >= 0; }

int cltSolInfo::FindPairValue5(int skillUnique) const {
  const auto wanted = static_cast<std::int16_t>(skillUnique);
  if (wanted <= 0) return -1;
  for (const cltSolSkill& s : skills) {
    if (static_cast<std::int16_t>(s.unique) == wanted) return s.level;
  }
  return -1;
}

int cltSolInfo::CountSkills() const {
  int n = 0;
  for (const cltSolSkill& s : skills) {
    if (static_cast<std::int16_t>(s.unique) > 0) ++n;
  }
  return n;
}

void cltSolInfo::SetExp(std::int64_t value) { exp = value < 0 ? 0 : value; }

int cltSolInfo::AddExp(std::int64_t gain) {
  if (gain <= 0) return 0;
  if (exp > kMaxExp - gain) {
    gain = kMaxExp - exp;
    if (gain <= 0) return 0;
  }
  SetExp(exp + gain);
  const CharServices& services = CurrentCharServices();
  const int table = services.levelTableOfKind != nullptr ? services.levelTableOfKind(kind) : 0;
  const std::int64_t next = GetLevelExp(table, level + 1);
  return exp >= next && level < services.maxLevel ? 1 : 0;
}

void cltSolInfo::AddExtraEffect(const cltSolExtraEffect& entry, int entryKind) {
  const int list = entryKind == 3 ? 0 : 1;
  if (entry.key <= 0) return;
  std::int32_t& count = extraCount[list];
  if (count < 0 || count >= kExtraEffects) return;
  for (int i = 0; i < count; ++i) {
    if (extraEffects[list][i].key == entry.key) return;
  }
  extraEffects[list][count] = entry;
  ++count;
}

bool cltSolInfo::IsUsable() const {
  const cltGameDate* date = CurrentCharServices().gameDate;
  if (date == nullptr) return false;
  return !(leaseState == 1 && leasePeriod.IsExpired(*date));
}

namespace {

constexpr std::uint64_t kAttrLevelBeyond = 1ULL << 1;
constexpr std::uint64_t kAttrHero = 1ULL << 41;

const cltSolKindFacts* FactsOf(int kind) {
  const CharServices& services = CurrentCharServices();
  if (kind < 1 || kind > 2199 || services.kindFacts == nullptr) return nullptr;
  return services.kindFacts(kind);
}

}  // namespace

int KindLevelCap(int kind, bool flag) {
  const cltSolKindFacts* facts = FactsOf(kind);
  if (facts == nullptr) return 0;
  if ((facts->attributes & kAttrHero) != 0) return 120;
  if ((facts->attributes & kAttrLevelBeyond) == 0) return 200;
  switch (facts->grade) {
    case 0:
      return 20;
    case 1:
      return 50;
    case 2:
      return 80;
    case 3:
      return 100;
    case 4:
      return flag && (facts->secondAttributes & 12) != 0 ? 100 : 120;
    case 5:
      return 120;
    default:
      return CurrentCharServices().maxLevel;
  }
}

int cltSolInfo::GetGrade() const {
  const cltSolKindFacts* facts = FactsOf(kind);
  if (facts == nullptr) return 0;
  if (blockType == 2) return 4;
  if ((facts->attributes & kAttrHero) != 0) {
    if (level < 20) return 0;
    if (level < 50) return 1;
    if (level < 80) return 2;
    if (level < 100) return 3;
  }
  return facts->grade;
}

int cltSolInfo::GetLevelCap(bool flag) const { return KindLevelCap(kind, flag); }

bool cltSolInfo::IsAtLevelCap(const cltSolInfo* other, bool flag) const {
  const int cap = GetLevelCap(flag);
  if (cap <= 0 || level < cap) return false;
  if (other == nullptr || cap < 120) return true;
  return other->GetGrade() >= 5;
}

void cltSolInfo::SetBasicMagic() {
  const cltSolKindFacts* facts = FactsOf(kind);
  const CharServices& services = CurrentCharServices();
  if (facts == nullptr || services.magicFirstValue == nullptr) return;
  const int first = services.magicFirstValue(facts->basicMagic);
  if (first == 0) return;
  skills[0].unique = static_cast<std::uint16_t>(first & 0xFFFF);
  skills[0].level = 1;
  bookAllowance = 0;
}

int cltSolInfo::GetSecondSlotCount() const {
  const cltSolKindFacts* facts = FactsOf(kind);
  if (facts == nullptr) return -1;
  static constexpr int kNoSecondSlot[] = {0,  1,  2,  6,  7,  8,  10, 12, 13, 14, 17, 19,
                                          20, 21, 22, 23, 26, 27, 29, 30, 31, 32, 33, 37};
  for (int bit : kNoSecondSlot) {
    if (facts->secondAttributes == (1ULL << bit)) return -1;
  }
  return items[1].count;
}

namespace {
namespace le = platform::le;
// The offsets of the wire layout.
constexpr std::size_t kNameAt = 12, kExpAt = 64, kLevelAt = 72, kPointsAt = 74, kAddedAt = 76, kLifeAt = 80,
                      kManaAt = 84, kSkillsAt = 88, kItemsAt = 108, kSlotByteAt = 1068, kDateAt = 1072,
                      kStatsAt = 1076, kLeaseAt = 1084, kLeaseStateAt = 1092, kValue8bAt = 1093,
                      kBonus16At = 1100, kBlockTypeAt = 1120, kTwoBytesAt = 1124, kVitAt = 1128,
                      kBonus32At = 1132, kPowerAt = 1160, kExtraCountAt = 1172, kExtraAt = 1180;
}  // namespace

void cltSolInfo::ReadWire(const std::uint8_t* in) {
  unique = le::ReadI64(in);
  kind = le::ReadI32(in + 8);
  for (int i = 0; i < kNameLength; ++i) name[i] = static_cast<char16_t>(le::ReadU16(in + kNameAt + 2 * i));
  name[kNameLength - 1] = 0;
  exp = le::ReadI64(in + kExpAt);
  level = le::ReadI16(in + kLevelAt);
  bookAllowance = le::ReadI16(in + kPointsAt);
  value8 = in[kAddedAt];
  life = le::ReadI32(in + kLifeAt);
  mana = le::ReadI32(in + kManaAt);
  for (int i = 0; i < kSkillCount; ++i) {
    skills[i].unique = le::ReadU16(in + kSkillsAt + 4 * i);
    skills[i].level = in[kSkillsAt + 4 * i + 2];
    skills[i].flag = in[kSkillsAt + 4 * i + 3];
  }
  for (int i = 0; i < kItemCount; ++i) items[i].Read(in + kItemsAt + cltItem::kRecordSize * i);
  slotByte = in[kSlotByteAt];
  date = le::ReadU32(in + kDateAt);
  std::memcpy(statBytes, in + kStatsAt, sizeof(statBytes));
  leasePeriod.start = le::ReadI32(in + kLeaseAt);
  leasePeriod.length = le::ReadI32(in + kLeaseAt + 4);
  leaseState = in[kLeaseStateAt];
  value8b = in[kValue8bAt];
  for (int i = 0; i < 9; ++i) bonus16[i] = le::ReadI16(in + kBonus16At + 2 * i);
  blockType = le::ReadI32(in + kBlockTypeAt);
  twoBytes[0] = in[kTwoBytesAt];
  twoBytes[1] = in[kTwoBytesAt + 1];
  vitBonus32 = le::ReadI32(in + kVitAt);
  for (int i = 0; i < 7; ++i) bonus32[i] = le::ReadI32(in + kBonus32At + 4 * i);
  for (int i = 0; i < 3; ++i) powerBonus32[i] = le::ReadI32(in + kPowerAt + 4 * i);
  for (int i = 0; i < 2; ++i) extraCount[i] = le::ReadI32(in + kExtraCountAt + 4 * i);
  for (int l = 0; l < 2; ++l) {
    for (int e = 0; e < kExtraEffects; ++e) {
      const std::uint8_t* p = in + kExtraAt + 20 * (l * kExtraEffects + e);
      extraEffects[l][e].key = le::ReadI32(p);
      std::memcpy(extraEffects[l][e].rest, p + 4, sizeof(extraEffects[l][e].rest));
    }
  }
}

void cltSolInfo::WriteWire(std::uint8_t* out) const {
  std::memset(out, 0, kWireSize);
  le::WriteI64(out, unique);
  le::WriteI32(out + 8, kind);
  for (int i = 0; i < kNameLength; ++i)
    le::WriteU16(out + kNameAt + 2 * i, static_cast<std::uint16_t>(name[i]));
  le::WriteI64(out + kExpAt, exp);
  le::WriteI16(out + kLevelAt, level);
  le::WriteI16(out + kPointsAt, bookAllowance);
  out[kAddedAt] = value8;
  le::WriteI32(out + kLifeAt, life);
  le::WriteI32(out + kManaAt, mana);
  for (int i = 0; i < kSkillCount; ++i) {
    le::WriteU16(out + kSkillsAt + 4 * i, skills[i].unique);
    out[kSkillsAt + 4 * i + 2] = skills[i].level;
    out[kSkillsAt + 4 * i + 3] = skills[i].flag;
  }
  for (int i = 0; i < kItemCount; ++i) items[i].Write(out + kItemsAt + cltItem::kRecordSize * i);
  out[kSlotByteAt] = slotByte;
  le::WriteU32(out + kDateAt, date);
  std::memcpy(out + kStatsAt, statBytes, sizeof(statBytes));
  le::WriteI32(out + kLeaseAt, leasePeriod.start);
  le::WriteI32(out + kLeaseAt + 4, leasePeriod.length);
  out[kLeaseStateAt] = leaseState;
  out[kValue8bAt] = value8b;
  for (int i = 0; i < 9; ++i) le::WriteI16(out + kBonus16At + 2 * i, bonus16[i]);
  le::WriteI32(out + kBlockTypeAt, blockType);
  out[kTwoBytesAt] = twoBytes[0];
  out[kTwoBytesAt + 1] = twoBytes[1];
  le::WriteI32(out + kVitAt, vitBonus32);
  for (int i = 0; i < 7; ++i) le::WriteI32(out + kBonus32At + 4 * i, bonus32[i]);
  for (int i = 0; i < 3; ++i) le::WriteI32(out + kPowerAt + 4 * i, powerBonus32[i]);
  for (int i = 0; i < 2; ++i) le::WriteI32(out + kExtraCountAt + 4 * i, extraCount[i]);
  for (int l = 0; l < 2; ++l) {
    for (int e = 0; e < kExtraEffects; ++e) {
      std::uint8_t* p = out + kExtraAt + 20 * (l * kExtraEffects + e);
      le::WriteI32(p, extraEffects[l][e].key);
      std::memcpy(p + 4, extraEffects[l][e].rest, sizeof(extraEffects[l][e].rest));
    }
  }
}
