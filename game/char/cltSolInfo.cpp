#include "game/char/cltSolInfo.h"

#include <cstring>

#include "game/char/CharServices.h"
#include "game/char/LevelUpTables.h"
#include "game/time/cltGameDate.h"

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
